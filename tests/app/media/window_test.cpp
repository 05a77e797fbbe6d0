/*
 * Opens real SDL windows on an X server of their own and checks what reaches the stage and the
 * application. The WindowTest fixture turns each pointer, zoom, key and focus event into a line of
 * text in log_, which tests compare as a whole. Input comes mostly from xdotool and arrives only
 * while the window is stepped, so a test acts, lets some slots pass and then reads the log. The
 * last tests check how a renderer is chosen, from its name, from a device folder and from a window
 * opened with no driver set.
 */
#include <SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <type_traits>

#include "app/media/window.h"
#include "runtime/input.h"
#include "support/runtime_fixture.h"
#include "support/temp_files.h"
#include "support/virtual_display.h"

namespace {

using testing_support::ChildProcess;
using testing_support::RuntimeFixture;
using testing_support::VirtualDisplay;

// Starts an X server of its own and points windows at it with the window tests' settings, less
// those named in `left`. Empty when it runs, else why not.
std::string useVirtualDisplay(std::unique_ptr<VirtualDisplay>& display, int width, int height,
                              const std::vector<std::string>& left = {}) {
    std::string why;
    display = VirtualDisplay::start(width, height, why);
    if (!display) return why;
    // This changes the test process's own environment, which SDL reads when its video starts, so
    // it must come before a VideoSystem is made.
    setenv("DISPLAY", display->name().c_str(), 1);
    for (const auto& setting : testing_support::windowTestEnvironment()) {
        auto eq = setting.find('=');
        std::string name = setting.substr(0, eq), value = setting.substr(eq + 1);
        // A setting with an empty value is removed, not set to an empty string, and so is one
        // named in `left`, so a value inherited from the shell cannot take its place. A name in
        // `left` that the settings do not list is ignored.
        if (value.empty() || std::find(left.begin(), left.end(), name) != left.end())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    return "";
}

// The window on an X server of its own, over a stage with one backdrop that notes every input.
// The window is made wider than the stage, so every point passes through the letterbox.
class WindowTest : public RuntimeFixture {
  protected:
    void SetUp() override {
        std::string why = useVirtualDisplay(display_, 2000, 1200);
        if (!why.empty()) {
            // FAIL returns from SetUp, so the skip is reached only where the display is optional.
            // Either way window_ is still null, which TearDown accepts.
            if (testing_support::virtualDisplayRequired()) FAIL() << why;
            GTEST_SKIP() << "no X server for the window test: " << why;
        }

        auto backdrop = std::make_shared<rt::Shape>(rt::Rect{0, 0, 1280, 720}, 0x446688);
        // A plain pointer, through which the redraw test changes the colour; it does not keep the
        // shape alive.
        backdrop_ = backdrop.get();
        for (const char* type :
             {rt::PointerEvent::DOWN, rt::PointerEvent::MOVE, rt::PointerEvent::UP})
            backdrop->listen(type, this, [this](rt::Event& e) {
                auto& p = static_cast<rt::PointerEvent&>(e);
                log_.push_back(p.type() + " " + rt::formatNumber(p.stageX) + " " +
                               rt::formatNumber(p.stageY));
            });
        backdrop->listen(rt::ZoomEvent::ZOOM, this, [this](rt::Event& e) {
            auto& z = static_cast<rt::ZoomEvent&>(e);
            log_.push_back("zoom " + rt::formatNumber(z.scaleX) + " " + rt::formatNumber(z.scaleY) +
                           " " + rt::formatNumber(z.stageX) + " " + rt::formatNumber(z.stageY));
        });
        stage().addChild(backdrop);
        rt::EventDispatcher& app = context().application();
        // preventBack_ is read when the key arrives, so a test can change it between two presses.
        app.listen(rt::KeyEvent::KEY_DOWN, this, [this](rt::Event& e) {
            log_.push_back("key " + std::to_string(static_cast<rt::KeyEvent&>(e).keyCode));
            if (preventBack_) e.preventDefault();
        });
        for (const char* type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE})
            app.listen(type, this, [this](rt::Event& e) { log_.push_back(e.type()); });

        video_ = std::make_unique<app::VideoSystem>();
        title_ = "pxm2 window test " + std::to_string(getpid());
        window_ = std::make_unique<app::Window>(context(), app::WindowSettings{1280, 720, title_});
        auto found = testing_support::runProgram({"xdotool", "search", "--sync", "--name", title_},
                                                 env(), 20);
        // The search may print several ids, one to a line; the first is taken.
        windowId_ = found.out.substr(0, found.out.find('\n'));
        ASSERT_FALSE(windowId_.empty()) << "xdotool did not find the window";
        // The stage is 1280 wide, so a window of 1600 by 720 has scale 1 and a bar of (1600 -
        // 1280) / 2 = 160 on each side. Tests count on this: window x 420 is stage x 260, and y is
        // unchanged.
        SDL_SetWindowSize(window_->sdlWindow(), 1600, 720);
        turnUntil([&] { return window_->letterbox().offsetX == 160; });
        ASSERT_EQ(window_->letterbox().offsetX, 160);
        ASSERT_EQ(window_->letterbox().scale, 1);
        // Tests send keys without naming a window, so they go to whichever has the focus. Getting
        // it may log an activation, hence the clearing below.
        testing_support::runProgram({"xdotool", "windowfocus", windowId_}, env(), 10);
        settle();
        log_.clear();
    }

    void TearDown() override {
        // The window must go while the video system it was made under still runs; the X server, a
        // member, outlives both.
        window_.reset();
        video_.reset();
    }

    std::vector<std::string> env() const { return {"DISPLAY=" + display_->name()}; }

    // Turns the window until the test holds (or a generous time has passed).
    void turnUntil(const std::function<bool()>& done) {
        // Ends when the test holds, after 15 seconds, or when step() returns false because the
        // window has closed. Returning therefore does not prove that the test held, and callers
        // check it again.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < deadline && window_->step()) {
        }
    }
    // A few more slots, so what is on its way has arrived.
    void settle() {
        auto until = context().slots() + 5;
        turnUntil([&] { return context().slots() >= until; });
    }
    // Runs xdotool with the arguments while the window keeps turning, then lets input arrive.
    void act(std::vector<std::string> args) {
        for (auto& arg : args)
            if (arg == "WIN") arg = windowId_;
        args.insert(args.begin(), "xdotool");
        // xdotool runs beside the window, not before it, so that events are handled as they come.
        // If the window closes first, turning stops early and wait() gives the tool time to
        // finish.
        ChildProcess tool(args, env());
        ASSERT_TRUE(tool.started());
        turnUntil([&] { return !tool.running(); });
        EXPECT_EQ(tool.wait(10), 0) << "xdotool failed";
        settle();
    }

    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<app::VideoSystem> video_;
    std::unique_ptr<app::Window> window_;
    std::string title_;
    std::string windowId_;
    std::vector<std::string> log_;
    bool preventBack_ = false;
    rt::Shape* backdrop_ = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(WindowTest, AClickIsATouchAtTheStagePoint) {
    act({"mousemove", "--window", "WIN", "420", "200", "click", "1"});
    EXPECT_EQ(log_, (Log{"pointerDown 260 200", "pointerUp 260 200"}));
}

TEST_F(WindowTest, ADragMovesTheTouchAndEndsWhereTheMouseIsLetGo) {
    act({"mousemove", "--window", "WIN", "400", "300", "mousedown", "1", "mousemove", "--window",
         "WIN", "450", "310", "mousemove", "--window", "WIN", "500", "320", "mouseup", "1"});
    // How many moves arrive is left open, so only the first and last lines are fixed and at least
    // one move must lie between them. Window x 400 and 500 are stage x 240 and 340.
    ASSERT_GE(log_.size(), 3u);
    EXPECT_EQ(log_.front(), "pointerDown 240 300");
    EXPECT_EQ(log_.back(), "pointerUp 340 320");
    for (std::size_t i = 1; i + 1 < log_.size(); ++i)
        EXPECT_EQ(log_[i].rfind("pointerMove ", 0), 0u) << log_[i];
}

TEST_F(WindowTest, HoveringAndClicksInTheBarsTouchNothing) {
    act({"mousemove", "--window", "WIN", "600", "300", "mousemove", "--window", "WIN", "700",
         "300"});
    // The stage spans window x 160 to 1440, so 50 lies in the left bar and 1550 in the right one.
    act({"mousemove", "--window", "WIN", "50", "300", "click", "1"});
    act({"mousemove", "--window", "WIN", "1550", "300", "click", "1"});
    EXPECT_EQ(log_, Log{});
}

TEST_F(WindowTest, TheWheelAndCtrlDragAreZoomGesturesWithoutATouch) {
    // X reports the wheel as buttons 4 (up) and 5 (down). The two steps, 1.25 and 0.8, undo each
    // other.
    act({"mousemove", "--window", "WIN", "800", "360", "click", "4", "click", "5"});
    // The drag goes up 200 pixels in two moves, yet logs a single zoom, placed where the drag
    // began (640 500), and no pointer line.
    act({"mousemove", "--window",  "WIN",       "800",       "500",      "keydown",
         "ctrl",      "mousedown", "1",         "mousemove", "--window", "WIN",
         "800",       "400",       "mousemove", "--window",  "WIN",      "800",
         "300",       "mouseup",   "1",         "keyup",     "ctrl"});
    EXPECT_EQ(log_, (Log{"zoom 1.25 1.25 640 360", "zoom 0.8 0.8 640 360", "zoom 2 2 640 500"}));
}

TEST_F(WindowTest, EscIsTheBackKeyAndLeavesTheAppUnlessTheGamePreventsIt) {
    preventBack_ = true;
    act({"mousemove", "--window", "WIN", "700", "300", "key", "Escape"});
    EXPECT_EQ(log_, (Log{"key 16777238"}));
    EXPECT_FALSE(window_->closed());

    preventBack_ = false;
    log_.clear();
    // The key event still comes first; with nobody preventing it, the window then closes and the
    // trace records a system back.
    act({"key", "Escape"});
    EXPECT_EQ(log_, (Log{"key 16777238"}));
    EXPECT_TRUE(window_->closed());
    EXPECT_NE(trace_.str().find("system back"), std::string::npos);
}

TEST_F(WindowTest, LosingFocusDeactivatesAndEndsAHeldTouch) {
    act({"mousemove", "--window", "WIN", "400", "300", "mousedown", "1"});
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The event is handed straight to the window, twice, and must give one deactivate. The held
    // touch ends before it, at its last point, so the real mouse release further down adds
    // nothing.
    window_->handle(lost);
    window_->handle(lost);  // once is enough
    settle();
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    window_->handle(gained);
    settle();
    act({"mouseup", "1"});
    EXPECT_EQ(log_, (Log{"pointerDown 240 300", "pointerUp 240 300", "deactivate", "activate"}));
}

TEST_F(WindowTest, AStageThatDoesNotChangeIsNotDrawnAgain) {
    std::uint64_t drawn = window_->picturesDrawn();
    settle();
    settle();
    EXPECT_EQ(window_->picturesDrawn(), drawn) << "slots ran, nothing changed";
    backdrop_->color = 0x884466;
    settle();
    EXPECT_EQ(window_->picturesDrawn(), drawn + 1) << "one change, one picture";
    SDL_SetWindowSize(window_->sdlWindow(), 1500, 720);
    // (1500 - 1280) / 2 = 110. The count is only compared as greater, since a resize may take more
    // than one picture.
    turnUntil([&] { return window_->letterbox().offsetX == 110; });
    settle();
    EXPECT_EQ(window_->letterbox().offsetX, 110);
    EXPECT_GT(window_->picturesDrawn(), drawn + 1) << "a resized window is drawn again";
}

TEST_F(WindowTest, AMovedWindowKeepsItsWindowAndItsInput) {
    static_assert(!std::is_copy_constructible_v<app::Window>);
    static_assert(std::is_nothrow_move_constructible_v<app::Window>);
    static_assert(std::is_nothrow_move_assignable_v<app::Window>);
    app::Window other(context(), app::WindowSettings{640, 360, title_ + " other"});
    SDL_Window* native = window_->sdlWindow();
    // The native window must change hands, not be made anew. The assignment closes the 640 by 360
    // window, and the next line destroys the emptied old object, which must leave the native
    // window open.
    other = std::move(*window_);  // the other window closes
    window_ = std::make_unique<app::Window>(std::move(other));
    EXPECT_EQ(window_->sdlWindow(), native);
    settle();
    log_.clear();
    act({"mousemove", "--window", "WIN", "420", "200", "click", "1"});
    EXPECT_EQ(log_, (Log{"pointerDown 260 200", "pointerUp 260 200"}));
    // The back key, left to the system, still closes the window that holds it now.
    act({"windowfocus", "WIN"});
    // Closing on the back key has to reach the object that holds the window after both moves, not
    // one of the emptied ones.
    act({"key", "Escape"});
    EXPECT_TRUE(window_->closed());
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
    // What the window manager's close button gives, when the last window closes.
    SDL_Event close{};
    close.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    // The condition never holds, so only closing or the 15 seconds end the turning; the check
    // after it tells which.
    turnUntil([] { return false; });
    EXPECT_TRUE(window_->closed());
    EXPECT_FALSE(window_->step());
}

// Which renderer a window takes: the accelerated one on a graphics device, SDL's software one
// where OpenGL would only be a rasteriser on the CPU.
TEST(WindowRendererTest, ARasteriserOnTheCpuIsToldFromAGraphicsDevice) {
    // The AMD name also contains LLVM, so that word alone must not count as a CPU rasteriser. An
    // empty name does not count either.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& [name, cpu] : cases)
        EXPECT_EQ(app::cpuRasteriser(name), cpu) << name;
}

TEST(WindowRendererTest, AGraphicsDeviceIsARenderNodeOrTheNvidiaDevice) {
    namespace fs = std::filesystem;
    testing_support::TempDir root("dev");
    const fs::path dev = root / "dev";
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{}, false},
        {{"dri/card0"}, false},  // a display without a renderer of its own
        {{"dri/card0", "dri/renderD128"}, true},
        {{"nvidia0"}, true},
    };
    for (const auto& [files, present] : cases) {
        // Each case starts from an empty folder, or the files of the one before would count. The
        // files are plain and empty, so a device has to be known by its name.
        fs::remove_all(dev);
        fs::create_directories(dev / "dri");
        for (const char* file : files)
            std::ofstream(dev / file) << "";
        EXPECT_EQ(app::graphicsDevicePresent(dev), present) << files.size();
    }
    fs::remove_all(dev);
    EXPECT_FALSE(app::graphicsDevicePresent(dev)) << "no such folder";
}

// The renderer as the window chooses it, with no driver named in the environment.
class WindowRendererChoiceTest : public RuntimeFixture {
  protected:
    void SetUp() override {
        std::string why = useVirtualDisplay(display_, 1400, 800,
                                            {"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"});
        if (!why.empty()) {
            if (testing_support::virtualDisplayRequired()) FAIL() << why;
            GTEST_SKIP() << "no X server for the window test: " << why;
        }
    }
    std::unique_ptr<VirtualDisplay> display_;
};

TEST_F(WindowRendererChoiceTest, WithoutAGraphicsDeviceTheSoftwareRendererDrawsWithoutOpenGl) {
    if (app::graphicsDevicePresent()) GTEST_SKIP() << "this machine has a graphics device";
    // Declared before the window so that it is destroyed after it.
    app::VideoSystem video;
    app::Window window(context(), app::WindowSettings{1280, 720, "pxm2 renderer choice"});
    for (int i = 0; i < 5; ++i)
        window.step();
    EXPECT_EQ(window.rendererName(), "software");
    EXPECT_GT(window.picturesDrawn(), 0u);
    // Lists every file mapped into this process, so a library still mapped from an earlier test
    // would show up as well.
    std::ifstream maps("/proc/self/maps");
    std::string mapped(std::istreambuf_iterator<char>(maps), {});
    EXPECT_EQ(mapped.find("libGLX"), std::string::npos) << "OpenGL was loaded";
}

}  // namespace
