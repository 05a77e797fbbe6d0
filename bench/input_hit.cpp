// Cost of finding what a press hits, and of the driver's wait for a control that stays covered
// (every slot searches a grid of points over it).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "app/driver.h"
#include "app/program.h"
#include "runtime/input.h"

namespace {

void fill(rt::Container& layer, int nodes) {
    for (int i = 0; i < nodes; ++i) {
        // 37 and 1000 share no factor, so the first 1000 nodes get different x values: node 27
        // lands at 999 and node 28 wraps to 36. With y at half of x, the zones lie along one
        // slanting line.
        double at = (i * 37) % 1000;
        layer.addChild(std::make_shared<rt::Zone>(rt::Rect{at, at / 2, 20, 20}));
    }
}

void BM_PressTarget(benchmark::State& state) {
    rt::Context context;
    auto layer = std::make_shared<rt::Container>("layer");
    fill(*layer, static_cast<int>(state.range(0)));
    context.stage().addChild(layer);
    double x = 0;
    for (auto _ : state) {
        // The press walks the line the zones lie on, 7 units a step; it reaches 1001 before it
        // starts again from 0.
        x = x >= 1000 ? 0 : x + 7;
        benchmark::DoNotOptimize(&rt::pressTarget(context.stage(), {x, x / 2}));
    }
}
BENCHMARK(BM_PressTarget)->Arg(100)->Arg(1000);

void BM_LiveOnACoveredControl(benchmark::State& state) {
    setenv("PXM2_ASSETS", (app::executableDir().parent_path() / "assets").c_str(), 0);
    app::Options options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "pxm2-bench-input";
    options.seedGiven = true;
    std::ostringstream out;
    app::Program program(options, &out);
    app::Driver driver(program, out);
    auto layer = std::make_shared<rt::Container>("layer");
    fill(*layer, static_cast<int>(state.range(0)));
    layer->addChild(std::make_shared<rt::Zone>(rt::Rect{0, 0, 200, 200}, "control"));
    // Added after the control so that it lies on top; its 300 by 300 area takes in the whole 200
    // by 200 control.
    layer->addChild(std::make_shared<rt::Shape>(rt::Rect{0, 0, 300, 300}, 0, 1, "cover"));
    program.context().stage().addChild(layer);
    for (auto _ : state) {
        // The wait uses up its 10 slots, so one iteration times ten slots, not one.
        driver.execute("live control 10");
        out.str("");
    }
    std::filesystem::remove_all(*options.dataDir);
}
BENCHMARK(BM_LiveOnACoveredControl)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
