// Cost of drawing one frame of the main screen with the software renderer, the slowest way the
// window can draw (and the way the screenshot command does), and of finding that the next frame
// would be the same picture (what a resting window pays every slot).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "app/driver.h"
#include "app/media/renderer.h"
#include "app/program.h"

namespace {

// The main screen after its arrival, drawn into a picture of the given pixel format.
class MainScreen {
  public:
    explicit MainScreen(Uint32 format) {
        setenv("PXM2_ASSETS", (app::executableDir().parent_path() / "assets").c_str(), 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        options_.headless = true;
        options_.dataDir = std::filesystem::temp_directory_path() / "pxm2-bench-render";
        options_.seedGiven = true;
        options_.age = 30;
        options_.privacy = "accept";
        program_ = std::make_unique<app::Program>(options_, &out_);
        app::Driver driver(*program_, out_);
        driver.execute("until menu_main.startgame");
        driver.execute("tick 30");
        opened_ = driver.resolve("menu_main.startgame") != nullptr;
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, format));
        software_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        renderer_ = std::make_unique<app::Renderer>(software_.get(), fonts_, surface_.get());
    }
    ~MainScreen() {
        renderer_.reset();
        software_.reset();
        program_.reset();
        std::filesystem::remove_all(*options_.dataDir);
    }

    bool opened() const { return opened_; }
    const rt::Stage& stage() { return program_->context().stage(); }
    app::Letterbox box() { return app::fitStage(stage().width(), stage().height(), 1280, 720); }
    app::Renderer& renderer() { return *renderer_; }
    void* pixels() { return surface_->pixels; }

  private:
    app::Options options_;
    std::ostringstream out_;
    std::unique_ptr<app::Program> program_;
    app::SurfaceHandle surface_;
    app::RendererHandle software_;
    app::FontBook fonts_;
    std::unique_ptr<app::Renderer> renderer_;
    bool opened_ = false;
};

// The picture's format: 0 the screenshot's (with alpha), 1 an X11 window's on a 24-bit display.
void BM_RenderMainScreen(benchmark::State& state) {
    MainScreen screen(state.range(0) == 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    if (!screen.opened()) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    app::Letterbox box = screen.box();
    for (auto _ : state) {
        screen.renderer().draw(screen.stage(), box);
        benchmark::DoNotOptimize(screen.pixels());
    }
}
BENCHMARK(BM_RenderMainScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MainScreenUnchanged(benchmark::State& state) {
    MainScreen screen(SDL_PIXELFORMAT_ARGB8888);
    if (!screen.opened()) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    app::Letterbox box = screen.box();
    screen.renderer().draw(screen.stage(), box);
    for (auto _ : state) {
        bool changed = screen.renderer().prepare(screen.stage(), box);
        benchmark::DoNotOptimize(changed);
        if (changed) {
            state.SkipWithError("an unchanged stage made a new picture");
            break;
        }
    }
}
BENCHMARK(BM_MainScreenUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
