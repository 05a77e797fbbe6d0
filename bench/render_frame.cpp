// Cost of drawing one frame of the main screen with the software renderer, the slowest way the
// window can draw (and the way the screenshot command does).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "app/driver.h"
#include "app/media/renderer.h"
#include "app/program.h"

namespace {

void BM_RenderMainScreen(benchmark::State& state) {
    setenv("PXM2_ASSETS", (app::executableDir().parent_path() / "assets").c_str(), 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::Options options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "pxm2-bench-render";
    options.seedGiven = true;
    options.age = 30;
    options.privacy = "accept";
    std::ostringstream out;
    app::Program program(options, &out);
    app::Driver driver(program, out);
    driver.execute("until menu_main.startgame");
    driver.execute("tick 30");
    if (driver.resolve("menu_main.startgame") == nullptr) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    const rt::Stage& stage = program.context().stage();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    {
        app::FontBook fonts;
        app::Renderer renderer(software, fonts);
        app::Letterbox box = app::fitStage(stage.width(), stage.height(), 1280, 720);
        for (auto _ : state) {
            renderer.draw(stage, box);
            benchmark::DoNotOptimize(surface->pixels);
        }
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(*options.dataDir);
}
BENCHMARK(BM_RenderMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace
