#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/options.h"
#include "app/media/renderer.h"
#include "app/media/window_clock.h"
#include "app/media/window_layout.h"
#include "runtime/context.h"
#include "runtime/input.h"

struct SDL_Window;
union SDL_Event;

namespace app {

// No display, or no way to draw on it.
class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The video side of SDL, started for as long as it lives.
class VideoSystem {
  public:
    // Throws WindowError when there is no display.
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

struct WindowSettings {
    int width = 1280;
    int height = 720;
    std::string title = "pxm2";
};

// The game in a desktop window: the stage scaled into it, mouse as touch, wheel and Ctrl+drag
// as zoom, Esc as the back key, focus as activation; slots of game time from a fixed-step
// clock. A picture is drawn only when it would differ from the one on screen, or the window was
// shown, uncovered or resized, so a screen that does not move costs next to nothing.
class Window {
  public:
    // Needs a VideoSystem. Throws WindowError, or FontError when the fonts are missing.
    Window(rt::Context& context, const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&&) noexcept;
    Window& operator=(Window&&) noexcept;

    // One turn: input, the slots that are due, a picture if it changed. False once the window
    // has closed.
    bool step();
    // Turns until the window closes (closed by the player, or the app left on the back key).
    void run();
    bool closed() const { return closed_; }

    // The stage's place in the window, in window coordinates (those of mouse events).
    Letterbox letterbox() const;
    SDL_Window* sdlWindow() const;
    // The SDL renderer it draws with: "software", "opengl", ...
    std::string rendererName() const;
    // Pictures drawn so far.
    std::uint64_t picturesDrawn() const;

    // What one input event does; step() feeds it every event.
    void handle(const SDL_Event& event);

  private:
    struct Native;

    void pointerDown(double x, double y, bool ctrl);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void wheel(double amount);
    void setActive(bool active);
    void updateCursor(double x, double y);
    void render();
    void waitForWork();

    rt::Context* context_;
    // The SDL objects, the renderer and the input feed, in one place that a move does not shift.
    std::unique_ptr<Native> native_;
    TickClock clock_;
    std::uint64_t lastCounter_ = 0;
    bool closed_ = false;
    bool dirty_ = true;  // a new picture is due, changed or not
    bool active_ = true;
    bool pressed_ = false;
    bool ctrlHeld_ = false;
    bool handShown_ = false;
    rt::Point lastPoint_;
    std::optional<rt::Point> zoomStart_;  // a Ctrl+drag in progress: where it began
    double zoomStartY_ = 0;
    double mouseX_ = 0;
    double mouseY_ = 0;
};

// Whether a graphics device that OpenGL could draw with is reachable under dev: a render node
// of the kernel's graphics drivers, or the NVIDIA driver's device.
bool graphicsDevicePresent(const std::filesystem::path& dev = "/dev");
// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool cpuRasteriser(std::string_view glRenderer);

// The zoom factor of a Ctrl+drag: up spreads, down pinches, by a factor two per 200 stage units.
double dragZoomFactor(double stageDistanceUp);
// The zoom factors of one wheel step up (spread) and down (pinch): past the scenes' thresholds.
inline constexpr double WHEEL_SPREAD = 1.25;
inline constexpr double WHEEL_PINCH = 0.8;

// The program with a window: builds the game and runs it until the window closes. Returns the
// exit status; problems with the display, fonts or assets print a message and give 2.
int runWindowed(const Options& options);

}  // namespace app
