#include "app/media/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/media/window_sound.h"
#include "app/program.h"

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
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        (asked == nullptr || *asked == '\0')) {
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

double dragZoomFactor(double stageDistanceUp) {
    return std::clamp(std::pow(2.0, stageDistanceUp / 200), 0.25, 4.0);
}

bool graphicsDevicePresent(const std::filesystem::path& dev) {
    std::error_code ec;
    if (std::filesystem::exists(dev / "nvidia0", ec)) return true;
    std::filesystem::directory_iterator it(dev / "dri", ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with("renderD")) return true;
    return false;
}

bool cpuRasteriser(std::string_view glRenderer) {
    static constexpr std::string_view cpuNames[] = {"llvmpipe", "softpipe", "swrast",
                                                    "Software Rasterizer", "Basic Render Driver"};
    return std::any_of(std::begin(cpuNames), std::end(cpuNames), [&](std::string_view name) {
        return glRenderer.find(name) != std::string_view::npos;
    });
}

namespace {

// Whether an accelerated renderer's drawing runs on the CPU after all (OpenGL on a rasteriser).
bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
    std::string_view name = info.name;
    if (!name.starts_with("opengl") || SDL_GL_GetCurrentContext() == nullptr) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const unsigned char* text = getString(GL_RENDERER_NAME);
    return text != nullptr && cpuRasteriser(reinterpret_cast<const char*>(text));
}

// The accelerated renderer where a graphics device draws; SDL's software renderer where OpenGL
// would only be a rasteriser on the CPU, which costs more time and far more memory (its compiler)
// for the same picture. A driver named in SDL_RENDER_DRIVER is taken as it is.
RendererHandle makeRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool named = asked != nullptr && *asked != '\0';
    bool software = named ? SDL_strcasecmp(asked, "software") == 0 : !graphicsDevicePresent();
    if (!software) {
        RendererHandle accelerated(
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (accelerated && (named || !drawsOnTheCpu(accelerated.get()))) return accelerated;
    }
    // Its pictures go straight to the window, not through OpenGL either.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

struct Window::Native {
    explicit Native(rt::Context& context) : feed(context) {}

    // Declared so that each goes before what it was made from.
    WindowHandle window;
    RendererHandle renderer;
    CursorHandle arrow;
    CursorHandle hand;
    std::unique_ptr<FontBook> fonts;
    std::unique_ptr<Renderer> picture;
    rt::InputFeed feed;
    bool leaving = false;  // the back key left the app
};

Window::Window(rt::Context& context, const WindowSettings& settings)
    : context_(&context), native_(std::make_unique<Native>(context)) {
    Native& n = *native_;
    // The app leaves on the back key, as the phone would leave it: the window closes.
    n.feed.setLeaveHandler([&n] { n.leaving = true; });
    WindowSize size{settings.width, settings.height};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = fitWindow(size, {usable.w, usable.h});
    n.window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!n.window) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(n.window.get(), 160, 120);
    n.renderer = makeRenderer(n.window.get());
    if (!n.renderer) throw WindowError(std::string("cannot draw in the window: ") + SDL_GetError());
    n.arrow.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    n.hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    n.fonts = std::make_unique<FontBook>();
    n.picture = std::make_unique<Renderer>(n.renderer.get(), *n.fonts);
    lastCounter_ = SDL_GetPerformanceCounter();
}

Window::~Window() = default;
Window::Window(Window&&) noexcept = default;
Window& Window::operator=(Window&&) noexcept = default;

SDL_Window* Window::sdlWindow() const {
    return native_->window.get();
}

std::string Window::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(native_->renderer.get(), &info) != 0 || info.name == nullptr) return "";
    return info.name;
}

std::uint64_t Window::picturesDrawn() const {
    return native_->picture->picturesDrawn();
}

Letterbox Window::letterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(native_->window.get(), &w, &h);
    const rt::Stage& stage = context_->stage();
    return fitStage(stage.width(), stage.height(), w, h);
}

bool Window::step() {
    SDL_Event event;
    while (!closed_ && SDL_PollEvent(&event))
        handle(event);
    if (closed_) return false;
    std::uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - lastCounter_) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    int due = clock_.advance(elapsed);
    for (int i = 0; i < due && !native_->leaving; ++i)
        context_->runSlot();
    if (native_->leaving) closed_ = true;
    if (closed_) return false;
    if (due > 0 || dirty_) render();
    waitForWork();
    return true;
}

void Window::run() {
    while (step()) {
    }
}

void Window::render() {
    Native& n = *native_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(n.renderer.get(), &w, &h);
    const rt::Stage& stage = context_->stage();
    bool changed = n.picture->prepare(stage, fitStage(stage.width(), stage.height(), w, h));
    if (!changed && !dirty_) return;
    n.picture->drawPrepared();
    SDL_RenderPresent(n.renderer.get());
    dirty_ = false;
}

void Window::waitForWork() {
    // Sleeps until the next slot is due or input arrives, whichever comes first.
    int ms = static_cast<int>(std::ceil(clock_.untilNextSlot() * 1000));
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
                    ctrlHeld_ = (SDL_GetModState() & KMOD_CTRL) != 0;
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    setActive(true);
                    dirty_ = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // What was on screen may be gone or in the wrong place.
                    dirty_ = true;
                    break;
                default:
                    break;
            }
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
            if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE ||
                                          event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                native_->feed.keyDown(rt::KeyEvent::BACK);
            break;
        default:
            break;
    }
}

void Window::pointerDown(double x, double y, bool ctrl) {
    mouseX_ = x;
    mouseY_ = y;
    if (pressed_ || zoomStart_) return;
    // A press in the bars around the stage touches nothing.
    auto p = letterbox().stagePointInside(x, y);
    if (!p) return;
    if (ctrl) {
        zoomStart_ = p;
        zoomStartY_ = y;
        return;
    }
    pressed_ = true;
    lastPoint_ = *p;
    // Moves and the release reach us even when the pointer leaves the window meanwhile.
    SDL_CaptureMouse(SDL_TRUE);
    native_->feed.press(*p);
}

void Window::pointerMove(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    updateCursor(x, y);
    // A finger that is not on the glass does not move anything; neither does a zoom drag.
    if (!pressed_) return;
    rt::Point p = letterbox().stagePointClamped(x, y);
    if (p == lastPoint_) return;
    lastPoint_ = p;
    native_->feed.move(p);
}

void Window::pointerUp(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    if (zoomStart_) {
        double up = (zoomStartY_ - y) / letterbox().scale;
        double factor = dragZoomFactor(up);
        if (std::abs(factor - 1) > 0.01) native_->feed.zoom(factor, factor, *zoomStart_);
        zoomStart_.reset();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    SDL_CaptureMouse(SDL_FALSE);
    lastPoint_ = letterbox().stagePointClamped(x, y);
    native_->feed.release(lastPoint_);
}

void Window::wheel(double amount) {
    if (amount == 0 || pressed_ || zoomStart_) return;
    auto p = letterbox().stagePointInside(mouseX_, mouseY_);
    if (!p) return;
    double factor = amount > 0 ? WHEEL_SPREAD : WHEEL_PINCH;
    native_->feed.zoom(factor, factor, *p);
}

void Window::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (!active) {
        // A touch does not outlive the app going to the background.
        if (pressed_) {
            pressed_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            native_->feed.release(lastPoint_);
        }
        zoomStart_.reset();
        native_->feed.deactivate();
    } else {
        native_->feed.activate();
    }
}

void Window::updateCursor(double x, double y) {
    bool hand = false;
    if (auto p = letterbox().stagePointInside(x, y)) {
        for (const rt::DisplayObject* node = rt::hitTarget(context_->stage(), *p); node != nullptr;
             node = node->parent())
            if (node->buttonMode) {
                hand = true;
                break;
            }
    }
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? native_->hand.get() : native_->arrow.get());
}

int runWindowed(const Options& options) {
    try {
        VideoSystem video;
        Program program(options, &std::cout);
        std::string why;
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
