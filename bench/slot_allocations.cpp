// Heap allocations a slot makes, counted by replacing the global allocator in this program only.
// A slot in which nothing is added to or removed from the stage should make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <nlohmann/json.hpp>

#include "bench_game.h"
#include "runtime/clip.h"
#include "runtime/context.h"

namespace {

std::atomic<long long> allocations{0};

void* allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Runs the slots and reports the allocations they made, per slot.
void countSlots(benchmark::State& state, rt::Context& context) {
    long long before = allocations.load();
    for (auto _ : state)
        context.runSlot();
    long long made = allocations.load() - before;
    state.counters["allocs/slot"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
}

// Clips that play and move their children on every frame, children that stay, and per-frame
// listeners: nothing joins or leaves the stage.
void BM_AllocationsPerSlotWhenNothingIsAdded(benchmark::State& state) {
    rt::Context context;
    context.assets().addJson(nlohmann::json::parse(R"({"symbols": {
        "spinner": {"frames": 20, "loop": true, "children": [
            {"name": "a", "zone": [0, 0, 10, 10], "at": {"1": [0, 0], "10": [5, 5]}},
            {"name": "b", "picture": [0, 0, 10, 10], "label": "b"}]}}})"),
                             "bench");
    auto layer = std::make_shared<rt::Container>("layer");
    context.stage().addChild(layer);
    for (int i = 0; i < 100; ++i)
        layer->addChild(rt::Clip::create(context.clips(), "spinner"));
    std::vector<std::shared_ptr<rt::EventDispatcher>> listeners;
    int owner = 0, frames = 0;
    for (int i = 0; i < 100; ++i) {
        listeners.push_back(std::make_shared<rt::EventDispatcher>());
        listeners.back()->listen(rt::Event::FRAME, &owner, [&frames](rt::Event&) { ++frames; });
    }
    context.runSlot();
    countSlots(state, context);
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_AllocationsPerSlotWhenNothingIsAdded)->Iterations(10000);

void BM_AllocationsPerSlotOnTheMainScreen(benchmark::State& state) {
    bench::BenchGame game("alloc-main");
    if (!game.run("live menu_main.startgame 400")) return state.SkipWithError("no main screen");
    game.run("tick 100");
    countSlots(state, game.context());
}
BENCHMARK(BM_AllocationsPerSlotOnTheMainScreen)->Iterations(10000);

// A scene at rest, waiting for the player (play position 11 shows the busiest stage).
void BM_AllocationsPerSlotInAScene(benchmark::State& state) {
    const int position = static_cast<int>(state.range(0));
    bench::BenchGame game("alloc-scene",
                          R"({"info": [)" + std::to_string(position) +
                              R"(, 0, false, false, false, 5, false, true, false, 0]})");
    game.run("live menu_main.startgame 400");
    game.run("tap menu_main.startgame");
    if (!game.run("wait event VyborUrovnia 100")) return state.SkipWithError("no scene");
    game.run("tick 300");
    countSlots(state, game.context());
}
BENCHMARK(BM_AllocationsPerSlotInAScene)->Arg(1)->Arg(11)->Iterations(10000);

}  // namespace
