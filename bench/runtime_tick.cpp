// Cost of one slot on a busy stage: many nodes, playing clips and per-frame listeners.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "runtime/clip.h"
#include "runtime/context.h"

namespace {

void BM_SlotOnABusyStage(benchmark::State& state) {
    rt::Context context;
    context.assets().addJson(nlohmann::json::parse(R"({"symbols": {
        "walker": {"frames": 30, "loop": true, "children": [
            {"name": "a", "zone": [0, 0, 10, 10], "frames": [[1, 15]]},
            {"name": "b", "zone": [0, 0, 10, 10], "frames": [[16, 30]], "at": {"16": [1, 1], "20": [2, 2]}}]}}})"),
                             "bench");
    const int nodes = static_cast<int>(state.range(0));
    auto layer = std::make_shared<rt::Container>("layer");
    context.stage().addChild(layer);
    for (int i = 0; i < nodes; ++i)
        layer->addChild(std::make_shared<rt::Zone>(rt::Rect{0, 0, 5, 5}));
    for (int i = 0; i < nodes / 10; ++i)
        layer->addChild(rt::Clip::create("walker"));
    std::vector<std::shared_ptr<rt::EventDispatcher>> listeners;
    int owner = 0, frames = 0;
    for (int i = 0; i < nodes / 10; ++i) {
        listeners.push_back(std::make_shared<rt::EventDispatcher>());
        listeners.back()->listen(rt::Event::FRAME, &owner, [&frames](rt::Event&) { ++frames; });
    }
    for (auto _ : state)
        context.runSlot();
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_SlotOnABusyStage)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
