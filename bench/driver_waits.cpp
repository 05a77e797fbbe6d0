// Cost a slot of the driver's waits on a stage of still nodes: "until" for a node that stays
// hidden and for one that never comes, "live" for a control that stays covered. The cost should
// not grow with the stage.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"
#include "runtime/input.h"

namespace {

constexpr int kSlotsPerWait = 20;

// Still zones in nested layers over the main screen, a hidden node deep inside them, and a
// wired control under a cover.
void fill(rt::Stage& stage, int nodes) {
    auto top = std::make_shared<rt::Container>("still");
    stage.addChild(top);
    std::shared_ptr<rt::Container> layer;
    for (int i = 0; i < nodes; ++i) {
        if (i % 100 == 0) {
            layer = std::make_shared<rt::Container>();
            top->addChild(layer);
        }
        double at = (i * 37) % 1000;
        layer->addChild(std::make_shared<rt::Zone>(rt::Rect{at, at / 2, 20, 20}));
    }
    auto hidden = std::make_shared<rt::Zone>(rt::Rect{0, 0, 10, 10}, "hidden");
    hidden->visible = false;
    layer->addChild(hidden);
    auto control = std::make_shared<rt::Zone>(rt::Rect{0, 0, 200, 200}, "control");
    int owner = 0;
    control->listen(rt::PointerEvent::DOWN, &owner, [](rt::Event&) {});
    stage.addChild(control);
    stage.addChild(std::make_shared<rt::Shape>(rt::Rect{0, 0, 300, 300}, 0, 1, "cover"));
}

void waitOnAStillStage(benchmark::State& state, const std::string& command) {
    bench::BenchGame game("waits");
    if (!game.run("live menu_main.startgame 400")) return state.SkipWithError("no main screen");
    fill(game.context().stage(), static_cast<int>(state.range(0)));
    const std::string line = command + " " + std::to_string(kSlotsPerWait);
    for (auto _ : state)
        game.run(line);
    state.counters["per slot"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSlotsPerWait,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UntilAHiddenNode(benchmark::State& state) {
    waitOnAStillStage(state, "until hidden");
}
BENCHMARK(BM_UntilAHiddenNode)->Arg(100)->Arg(1000)->Arg(10000);

void BM_UntilAMissingNode(benchmark::State& state) {
    waitOnAStillStage(state, "until missing");
}
BENCHMARK(BM_UntilAMissingNode)->Arg(100)->Arg(1000)->Arg(10000);

void BM_LiveOnACoveredControlEachSlot(benchmark::State& state) {
    waitOnAStillStage(state, "live control");
}
BENCHMARK(BM_LiveOnACoveredControlEachSlot)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
