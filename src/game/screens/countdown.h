#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "runtime/event.h"
#include "runtime/event_dispatcher.h"

namespace game {

// A screen's one countdown. It is set to a mark plus the fade length and lowered once a frame
// before it is compared with the marks; reaching a mark stops it and runs that mark's action,
// so a departure started at mark + 10 acts exactly ten frames later. The frames come through
// the screen object that owns the countdown.
class Countdown {
  public:
    using Action = std::function<void()>;

    explicit Countdown(rt::EventDispatcher& screen) : screen_(screen) {}
    ~Countdown() { stop(); }
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    // What happens when the count comes down to `value`.
    void mark(int value, Action action) { marks_.emplace_back(value, std::move(action)); }
    // Sets the count and starts the per-frame handler (again, if it ran).
    void start(int value);
    void stop();

    bool running() const { return running_; }
    int value() const { return otchet_; }

  private:
    void render(rt::Event& event);

    rt::EventDispatcher& screen_;
    std::vector<std::pair<int, Action>> marks_;
    int otchet_ = 0;
    bool running_ = false;
};

}  // namespace game
