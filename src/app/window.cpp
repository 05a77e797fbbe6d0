/*
 * Runs the game in a desktop window, from starting SDL to the exit status. Window::step drains
 * SDL's events into handle, which turns mouse, wheel and keys into presses, moves, releases, zooms
 * and the back key on feed_; it then runs the game slots that the elapsed time has earned, draws
 * if dirty_ is set, and sleeps. pressed_ and zoomStart_ say which gesture is under way, and at
 * most one of them is set at a time. Mouse positions are converted with letterbox(), which works
 * in window units, while render fits the stage to the renderer's output in pixels.
 */
#include "app/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/program.h"
#include "app/window_sound.h"

namespace app {

VideoSystem::VideoSystem() {
    // The click that brings the window to the front is a touch too, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("no display (") + SDL_GetError() + ")");
    // Without a display SDL falls back to drawing into memory, where no player sees anything;
    // only someone who asks for that by name gets it.
    std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    // A driver named in the environment is accepted even if it shows nothing, so
    // SDL_VIDEODRIVER=dummy passes this check. An unset or empty variable counts as not asked.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        (asked == nullptr || *asked == '\0')) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here
        // first.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
        throw WindowError(
            "no display (neither X11 nor Wayland answers; DISPLAY and WAYLAND_DISPLAY are unset or "
            "dead)");
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
}

// Exponential, so equal distances multiply the zoom equally: 200 units up give 2, 200 down give
// 0.5. The clamp is reached at 400 units either way, with 4 or 0.25.
double dragZoomFactor(double stageDistanceUp) {
    return std::clamp(std::pow(2.0, stageDistanceUp / 200), 0.25, 4.0);
}

Window::Window(rt::Context& context, const WindowSettings& settings)
    : context_(context), feed_(context) {
    // The app leaves on the back key, as the phone would leave it: the window closes.
    feed_.setLeaveHandler([this] { leaving_ = true; });
    WindowSize size{settings.width, settings.height};
    SDL_Rect usable;
    // If SDL cannot tell the usable area of the first display, the size from the settings stands
    // as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = fitWindow(size, {usable.w, usable.h});
    window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr)
        throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 160, 120);
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the window still works with SDL's software one; only when
    // both fail does the constructor give up.
    if (sdlRenderer_ == nullptr)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdlRenderer_ == nullptr) {
        // The text is copied before the window is destroyed, since further SDL calls may overwrite
        // the error message. The window is freed by hand because ~Window does not run after a
        // throw here.
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw WindowError("cannot draw in the window: " + why);
    }
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, fonts_);
    // The first step measures its elapsed time from here; with the initial 0 it would count from
    // the counter's own origin.
    lastCounter_ = SDL_GetPerformanceCounter();
}

Window::~Window() {
    // Renderer keeps textures made on sdlRenderer_, so it has to go while that one still exists.
    // Member destruction would come too late, after this body.
    renderer_.reset();
    if (hand_ != nullptr) SDL_FreeCursor(hand_);
    if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
}

// Uses the window's size, not the renderer's output size, because mouse events come in window
// units. On a high-density screen a 1280x720 window may have a 2560x1440 output: for a 1280x720
// stage the scale is 1 here and 2 in render.
Letterbox Window::letterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const rt::Stage& stage = context_.stage();
    return fitStage(stage.width(), stage.height(), w, h);
}

bool Window::step() {
    SDL_Event event;
    // handle may set closed_ halfway through the queue; the events behind it are then left unread.
    while (!closed_ && SDL_PollEvent(&event))
        handle(event);
    if (closed_) return false;
    std::uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - lastCounter_) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    int due = clock_.advance(elapsed);
    // leaving_ is tested before each slot, so once the leave handler has set it the remaining due
    // slots are skipped. The window then closes in this same step, without another picture.
    for (int i = 0; i < due && !leaving_; ++i)
        context_.runSlot();
    if (leaving_) closed_ = true;
    if (closed_) return false;
    // Any slot may have changed the stage, so one that ran is reason enough to redraw. With no
    // slot due and no window event, the last picture stays.
    if (due > 0) dirty_ = true;
    if (dirty_) render();
    waitForWork();
    return true;
}

void Window::run() {
    while (step()) {
    }
}

void Window::render() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    const rt::Stage& stage = context_.stage();
    renderer_->draw(stage, fitStage(stage.width(), stage.height(), w, h));
    SDL_RenderPresent(sdlRenderer_);
    dirty_ = false;
}

void Window::waitForWork() {
    // Sleeps until the next slot is due or input arrives, whichever comes first.
    int ms = static_cast<int>(std::ceil(clock_.untilNextSlot() * 1000));
    // The null argument leaves the event in the queue for the next step to poll. The floor of 1 ms
    // keeps the loop from spinning when a slot is already due.
    SDL_WaitEventTimeout(nullptr, std::max(1, ms));
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    closed_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // A Ctrl press or release made while another window had the focus sent no key
                    // event here, so the state is read afresh.
                    ctrlHeld_ = (SDL_GetModState() & KMOD_CTRL) != 0;
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // Restoring often comes together with gaining focus; setActive ignores the
                    // second call.
                    setActive(true);
                    break;
                default:
                    break;
            }
            // Reached by each window event, the unhandled kinds too, so a resize or an uncovered
            // window is redrawn.
            dirty_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointerDown(event.button.x, event.button.y, ctrlHeld_);
            break;
        case SDL_MOUSEMOTION:
            pointerMove(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointerUp(event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL: {
            double amount = event.wheel.preciseY;
            // SDL reports reversed values under flipped scrolling; negating them makes positive
            // mean away from the user again.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
            wheel(amount);
            break;
        }
        case SDL_KEYUP:
            ctrlHeld_ = (event.key.keysym.mod & KMOD_CTRL) != 0;
            break;
        case SDL_KEYDOWN:
            // From the events in their order: the keyboard's state now may already be later
            // than a press still waiting in the queue.
            ctrlHeld_ = (event.key.keysym.mod & KMOD_CTRL) != 0;
            // Holding the key down sends repeats; only the first press counts as a back key.
            if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE ||
                                          event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                feed_.keyDown(rt::KeyEvent::BACK);
            break;
        default:
            break;
    }
}

void Window::pointerDown(double x, double y, bool ctrl) {
    // Stored even when the press is ignored below, because wheel() zooms at the last known mouse
    // position.
    mouseX_ = x;
    mouseY_ = y;
    if (pressed_ || zoomStart_) return;
    // A press in the bars around the stage touches nothing.
    auto p = letterbox().stagePointInside(x, y);
    if (!p) return;
    if (ctrl) {
        // A Ctrl press sends nothing to the game yet; the zoom goes out as a whole in pointerUp.
        zoomStart_ = p;
        zoomStartY_ = y;
        return;
    }
    pressed_ = true;
    lastPoint_ = *p;
    // Moves and the release reach us even when the pointer leaves the window meanwhile.
    SDL_CaptureMouse(SDL_TRUE);
    feed_.press(*p);
}

void Window::pointerMove(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    updateCursor(x, y);
    // A finger that is not on the glass does not move anything; neither does a zoom drag.
    if (!pressed_) return;
    rt::Point p = letterbox().stagePointClamped(x, y);
    // Beyond the stage's edge many mouse positions clamp to the same point, and only the first of
    // them is sent as a move.
    if (p == lastPoint_) return;
    lastPoint_ = p;
    feed_.move(p);
}

void Window::pointerUp(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    if (zoomStart_) {
        // Window y grows downwards, so start minus end is positive for an upward drag. Dividing by
        // the scale gives stage units: 100 window units up at scale 0.5 are 200 stage units, a
        // factor of 2.
        double up = (zoomStartY_ - y) / letterbox().scale;
        double factor = dragZoomFactor(up);
        // A Ctrl+click that hardly moves, by less than about 3 stage units, sends no zoom.
        if (std::abs(factor - 1) > 0.01) feed_.zoom(factor, factor, *zoomStart_);
        zoomStart_.reset();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    SDL_CaptureMouse(SDL_FALSE);
    lastPoint_ = letterbox().stagePointClamped(x, y);
    feed_.release(lastPoint_);
}

void Window::wheel(double amount) {
    if (amount == 0 || pressed_ || zoomStart_) return;
    auto p = letterbox().stagePointInside(mouseX_, mouseY_);
    if (!p) return;
    // Only the sign of the amount matters: each wheel event sends one fixed factor, however far
    // the wheel turned.
    double factor = amount > 0 ? WHEEL_SPREAD : WHEEL_PINCH;
    feed_.zoom(factor, factor, *p);
}

void Window::setActive(bool active) {
    // Minimizing can bring both a focus-lost and a minimized event; the game hears of the change
    // once.
    if (active == active_) return;
    active_ = active;
    if (!active) {
        // A touch does not outlive the app going to the background.
        if (pressed_) {
            pressed_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            // The release goes out before the deactivation, at the last point the game was told
            // of. A zoom drag in progress is dropped without sending anything.
            feed_.release(lastPoint_);
        }
        zoomStart_.reset();
        feed_.deactivate();
    } else {
        feed_.activate();
    }
}

void Window::updateCursor(double x, double y) {
    bool hand = false;
    if (auto p = letterbox().stagePointInside(x, y)) {
        // Climbs from the node under the pointer to the root, so a plain picture inside a button
        // shows the hand as well. Over the bars the arrow stays.
        for (const rt::DisplayObject* node = rt::hitTarget(context_.stage(), *p); node != nullptr;
             node = node->parent())
            if (node->buttonMode) {
                hand = true;
                break;
            }
    }
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_ : arrow_);
}

int runWindowed(const Options& options) {
    try {
        // Declared first and so destroyed last: the window and the program are torn down while SDL
        // is still running, also when an exception unwinds this block.
        VideoSystem video;
        Program program(options, &std::cout);
        std::string why;
        // Missing sound does not end the game: the reason is printed and a silent backend takes
        // the mixer's place.
        if (auto mixer = MixerSound::open(why)) {
            program.context().sound().setBackend(std::move(mixer));
        } else {
            std::cerr << "pxm2: no sound (" << why << "); playing silently\n";
            program.context().sound().setBackend(std::make_unique<SilentSound>());
        }
        Window window(program.context(), {options.screenWidth, options.screenHeight, "pxm2"});
        window.run();
        // The channels go quiet before the window and the sound device close.
        program.context().sound().stopAll();
        return 0;
    } catch (const WindowError& error) {
        std::cerr << "pxm2: cannot open a window: " << error.what()
                  << "\npxm2: run with --headless to play without a display\n";
    } catch (const FontError& error) {
        std::cerr << "pxm2: " << error.what() << '\n';
    } catch (const rt::AssetError& error) {
        std::cerr << "pxm2: asset library: " << error.what() << '\n';
    } catch (const std::exception& error) {
        // Whatever else stops the game ends it with a message, not an abort.
        std::cerr << "pxm2: " << error.what() << '\n';
    }
    return 2;
}

}  // namespace app
