// What a window costs while its main screen stands still: pictures drawn and processor time per
// second of wall time, with the renderer the window chooses itself, on an X server of its own.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

#include "app/driver.h"
#include "app/media/window.h"
#include "app/program.h"
#include "support/virtual_display.h"

namespace {

// User and system time of this process, all its threads together; a server running as another
// process is not in it.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Turns the window for that long of wall time.
void turn(app::Window& window, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The time is checked between steps, so a turn can overrun by part of a step, and it ends
    // early when step() returns false. Rates therefore need the measured wall time, not the
    // requested one.
    while (std::chrono::steady_clock::now() < until && window.step()) {
    }
}

void BM_IdleMainScreenInAWindow(benchmark::State& state) {
    std::string why;
    auto display = testing_support::VirtualDisplay::start(1400, 900, why);
    if (!display) {
        state.SkipWithError(("no X server: " + why).c_str());
        return;
    }
    // Set before the video system starts, and with 1 to replace the values of the user's session;
    // otherwise the window could open on the real desktop. The asset path uses 0 and keeps a value
    // already set.
    setenv("DISPLAY", display->name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("PXM2_ASSETS", (app::executableDir().parent_path() / "assets").c_str(), 0);
    app::Options options;
    options.dataDir = std::filesystem::temp_directory_path() / "pxm2-bench-window";
    options.seedGiven = true;
    options.age = 30;
    options.privacy = "accept";
    {
        // Order matters: locals are destroyed in reverse, so the window goes before the program
        // whose context it uses, and the video system goes last. The block closes before the data
        // directory is removed and while the virtual display still exists.
        app::VideoSystem video;
        std::ostringstream out;
        app::Program program(options, &out);
        app::Driver driver(program, out);
        app::Window window(program.context(), {1280, 720, "pxm2 bench"});
        state.SetLabel(window.rendererName());
        auto opened = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (driver.resolve("menu_main.startgame") == nullptr &&
               std::chrono::steady_clock::now() < opened && window.step()) {
        }
        turn(window, 2);  // the screen's arrival
        double pictures = 0, slots = 0, processor = 0, wall = 0;
        for (auto _ : state) {
            // Both counts are already running, so their values before the turn are subtracted to
            // leave out the opening and the arrival.
            std::uint64_t drawn = window.picturesDrawn(), ran = program.context().slots();
            double cpu = processorSeconds();
            auto start = std::chrono::steady_clock::now();
            turn(window, 1);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            processor += processorSeconds() - cpu;
            pictures += static_cast<double>(window.picturesDrawn() - drawn);
            slots += static_cast<double>(program.context().slots() - ran);
        }
        state.counters["pictures_per_s"] = pictures / wall;
        state.counters["slots_per_s"] = slots / wall;
        // Share of one core: 0.25 s of processor time over 5 s of wall time gives 5. Several
        // threads can take it past 100.
        state.counters["core_percent"] = 100 * processor / wall;
    }
    std::filesystem::remove_all(*options.dataDir);
}
// An iteration lasts about a second whatever the cost, so the result is in the counters, not in
// the iteration time.
BENCHMARK(BM_IdleMainScreenInAWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
