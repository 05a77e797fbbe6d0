// Cost of one slot on a busy stage: many nodes, playing clips and per-frame listeners.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/clip.h"
#include "runtime/context.h"

namespace {

// Objects that listen to the frame, each counting into frames.
std::vector<std::shared_ptr<rt::EventDispatcher>> frameListeners(int count, int& frames) {
    // Static because the listeners are still called after this function returns, and the address
    // passed as their owner has to stay valid. The callbacks hold frames by reference, so the
    // caller's counter must outlive the listeners too.
    static int owner = 0;
    std::vector<std::shared_ptr<rt::EventDispatcher>> listeners;
    for (int i = 0; i < count; ++i) {
        listeners.push_back(std::make_shared<rt::EventDispatcher>());
        listeners.back()->listen(rt::Event::FRAME, &owner, [&frames](rt::Event&) { ++frames; });
    }
    return listeners;
}

void BM_SlotOnABusyStage(benchmark::State& state) {
    rt::Context context;
    // The two children take turns: a has frames 1 to 15 and b has 16 to 30, so a playing walker
    // swaps them twice a loop, and b also moves at 20.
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
    // These come on top of the zones: an argument of 1000 gives 1000 zones, 100 playing clips and
    // 100 listeners, so the busy part grows with the stage.
    for (int i = 0; i < nodes / 10; ++i)
        layer->addChild(rt::Clip::create(context.clips(), "walker"));
    int frames = 0;
    // Declared after frames, so the listeners are destroyed before the counter their callbacks
    // refer to.
    auto listeners = frameListeners(nodes / 10, frames);
    for (auto _ : state)
        context.runSlot();
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_SlotOnABusyStage)->Arg(100)->Arg(1000)->Arg(10000);

// A stage of still nodes: nested layers of zones, pictures, texts and stopped clips; only a
// few clips play and a few objects listen to the frame. The cost should not grow with the
// still part.
void BM_SlotOnAStillStage(benchmark::State& state) {
    rt::Context context;
    context.assets().addJson(nlohmann::json::parse(R"({"symbols": {
        "still": {"frames": 5, "stop": "all", "children": [
            {"name": "a", "zone": [0, 0, 10, 10]}]},
        "walker": {"frames": 30, "loop": true, "children": [
            {"name": "a", "zone": [0, 0, 10, 10], "at": {"1": [0, 0], "15": [1, 1]}}]}}})"),
                             "bench");
    const int nodes = static_cast<int>(state.range(0));
    int made = 0;
    for (int group = 0; made < nodes; ++group) {
        auto layer = std::make_shared<rt::Container>();
        context.stage().addChild(layer);
        auto inner = std::make_shared<rt::Container>();
        layer->addChild(inner);
        made += 2;
        // The limit of 98 is on passes, while made counts nodes, and a clip counts twice. A full
        // group has 24 clips, so it adds 2 + 98 + 24 = 124 nodes; an argument of 1000 takes eight
        // full groups (992) and a ninth that stops at 1000.
        for (int i = 0; i < 98 && made < nodes; ++i, ++made) {
            // Even passes put zones and texts in the outer layer, odd ones put pictures and
            // stopped clips in the inner layer.
            rt::Container& into = i % 2 == 0 ? *layer : *inner;
            switch (i % 4) {
                case 0:
                    into.addChild(std::make_shared<rt::Zone>(rt::Rect{0, 0, 5, 5}));
                    break;
                case 1:
                    into.addChild(std::make_shared<rt::Picture>(rt::Rect{0, 0, 5, 5}, 0, "p"));
                    break;
                case 2:
                    into.addChild(std::make_shared<rt::TextField>(rt::Rect{0, 0, 5, 5}));
                    break;
                default:
                    into.addChild(
                        rt::Clip::create(context.clips(), "still"));  // the clip and its zone
                    ++made;
            }
        }
    }
    // Ten clips and ten listeners whatever the argument, so a difference in time between the
    // arguments comes from the still nodes.
    for (int i = 0; i < 10; ++i)
        context.stage().addChild(rt::Clip::create(context.clips(), "walker"));
    int frames = 0;
    auto listeners = frameListeners(10, frames);
    for (auto _ : state)
        context.runSlot();
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_SlotOnAStillStage)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
