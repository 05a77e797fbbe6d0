#include "game/screens/countdown.h"

namespace game {

void Countdown::start(int value) {
    otchet_ = value;
    running_ = true;
    screen_.listen(rt::Event::FRAME, this, &Countdown::render);
}

void Countdown::stop() {
    running_ = false;
    screen_.unlisten(rt::Event::FRAME, this, &Countdown::render);
}

void Countdown::render(rt::Event&) {
    --otchet_;
    for (const auto& [value, action] : marks_) {
        if (value != otchet_) continue;
        stop();
        // The action may start the countdown again or remove the screen; keep our own copy.
        Action act = action;
        act();
        return;
    }
}

}  // namespace game
