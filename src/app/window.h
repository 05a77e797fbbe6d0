#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/options.h"
#include "app/renderer.h"
#include "app/window_clock.h"
#include "app/window_layout.h"
#include "runtime/context.h"
#include "runtime/input.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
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
// clock, a fresh picture whenever something changed.
class Window {
  public:
    // Needs a VideoSystem. Throws WindowError, or FontError when the fonts are missing.
    Window(rt::Context& context, const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One turn: input, the slots that are due, a picture. False once the window has closed.
    bool step();
    // Turns until the window closes (closed by the player, or the app left on the back key).
    void run();
    bool closed() const { return closed_; }

    // The stage's place in the window, in window coordinates (those of mouse events).
    Letterbox letterbox() const;
    SDL_Window* sdlWindow() const { return window_; }

    // What one input event does; step() feeds it every event.
    void handle(const SDL_Event& event);

  private:
    void pointerDown(double x, double y, bool ctrl);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void wheel(double amount);
    void setActive(bool active);
    void updateCursor(double x, double y);
    void render();
    void waitForWork();

    rt::Context& context_;
    rt::InputFeed feed_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    FontBook fonts_;
    std::unique_ptr<Renderer> renderer_;
    TickClock clock_;
    std::uint64_t lastCounter_ = 0;
    bool closed_ = false;
    bool leaving_ = false;  // the back key left the app
    bool dirty_ = true;     // a new picture is due
    bool active_ = true;
    bool pressed_ = false;
    bool ctrlHeld_ = false;
    rt::Point lastPoint_;
    std::optional<rt::Point> zoomStart_;  // a Ctrl+drag in progress: where it began
    double zoomStartY_ = 0;
    double mouseX_ = 0;
    double mouseY_ = 0;
};

// The zoom factor of a Ctrl+drag: up spreads, down pinches, by a factor two per 200 stage units.
double dragZoomFactor(double stageDistanceUp);
// The zoom factors of one wheel step up (spread) and down (pinch): past the scenes' thresholds.
inline constexpr double WHEEL_SPREAD = 1.25;
inline constexpr double WHEEL_PINCH = 0.8;

// The program with a window: builds the game and runs it until the window closes. Returns the
// exit status; problems with the display, fonts or assets print a message and give 2.
int runWindowed(const Options& options);

}  // namespace app
