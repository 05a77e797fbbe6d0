// Slots a second of the whole game, headless, on the screens a player rests on: the main screen,
// the level selection and each of the 35 scenes (by play position) once its opening has run.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"

namespace {

constexpr int kMainPositions = 32;  // positions the start button reaches; 33 to 35 are extras
constexpr int kMeasuredSlots = 50000;

// Every main position opened and lost once, all keys and a score sum that opens the extras.
std::string extrasSave() {
    std::string loose, scores;
    for (int i = 0; i < kMainPositions; ++i) {
        loose += i == 0 ? "1" : ",1";
        scores += i == 0 ? "9375" : ",9375";
    }
    scores += ",0,0,0,1,1,1,1,1,1,1,1,1,1";
    return R"({"friends": [0], "info": [32, 0, false, false, false, 5, true, true, false, 0],)"
           R"( "loose": [)" +
           loose + R"(], "scores": [)" + scores + "]}";
}

// Opened up to the position: the start button plays it.
std::string openedSave(int position) {
    return R"({"info": [)" + std::to_string(position) +
           R"(, 0, false, false, false, 5, false, true, false, 0]})";
}

// The name of the scene clip on the level layer.
std::string sceneName(bench::BenchGame& game) {
    auto* layer = dynamic_cast<rt::Container*>(game.driver().resolve("_camera"));
    if (layer == nullptr) return "";
    for (const auto& child : layer->children())
        if (child->name().rfind("lvl_", 0) == 0) return child->name();
    return "";
}

void measure(benchmark::State& state, bench::BenchGame& game) {
    rt::Context& context = game.context();
    for (auto _ : state)
        context.runSlot();
    state.counters["slots/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SlotOnTheMainScreen(benchmark::State& state) {
    bench::BenchGame game("main-screen");
    if (!game.run("live menu_main.startgame 400")) return state.SkipWithError("no main screen");
    game.run("tick 100");
    measure(state, game);
}
BENCHMARK(BM_SlotOnTheMainScreen)->Iterations(kMeasuredSlots);

void BM_SlotOnTheLevelSelection(benchmark::State& state) {
    bench::BenchGame game("level-selection", openedSave(20));
    game.run("live menu_main.selectlevel 400");
    game.run("tap menu_main.selectlevel");
    if (!game.run("live levels1.lev1 40")) return state.SkipWithError("no level selection");
    game.run("tick 100");
    measure(state, game);
}
BENCHMARK(BM_SlotOnTheLevelSelection)->Iterations(kMeasuredSlots);

void BM_SlotInAScene(benchmark::State& state) {
    const int position = static_cast<int>(state.range(0));
    const char* extras[] = {"level_ex3", "level_ex2", "level_ex4"};  // positions 33, 34, 35
    bool extra = position > kMainPositions;
    bench::BenchGame game("scene", extra ? extrasSave() : openedSave(position));
    if (extra) {
        std::string button = std::string("menu_selectlevel.") + extras[position - 33];
        game.run("live menu_main.selectlevel 400");
        game.run("tap menu_main.selectlevel");
        game.run("live " + button + " 40");
        game.run("tap " + button);
    } else {
        game.run("live menu_main.startgame 400");
        game.run("tap menu_main.startgame");
    }
    if (!game.run("wait event VyborUrovnia 100")) return state.SkipWithError("no scene");
    game.run("tick 100");
    state.SetLabel(sceneName(game));
    measure(state, game);
}
BENCHMARK(BM_SlotInAScene)->DenseRange(1, 35)->Iterations(kMeasuredSlots);

}  // namespace
