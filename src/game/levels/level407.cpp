#include "game/levels/level407.h"

namespace game {

Level407::Level407(rt::Container& container) : AllLevels(container, "lvl_407") {
    clickGorka_.on();
    clickBas_.on();
    moving_.on();
    upping_.on();
    render(cues_);
}

void Level407::clickGorka() {
    frame(2 * (SOST + 1));
    effect(26 + SOST);
    if (SOST == 0) {
        DEL_LIS();
        band(300);
        hintEnding();
        return;
    }
    clickGorka_.off();
    band(600);
    SOST = 2;
    nextStep(2);
}

// Step 0: the swipe's start; step 1: nothing; step 2, idle: the win.
void Level407::clickBas(rt::PointerEvent& event) {
    if (SOST == 0) {
        swipe_.press(event);
    } else if (SOST == 2 && isIdle()) {
        DEL_LIS();
        frame(5);
        effect(28);
        musicOff();
        band(900);
        hintEnding();
    }
}

void Level407::moving(rt::PointerEvent& event) {
    if (!swipe_.move(event)) return;
    moving_.off();
    upping_.off();
    frame(3);
    effect(29);
    band(100);
    SOST = 1;
    nextStep(1);
}

// A press released short of the swipe is forgotten.
void Level407::upping() {
    swipe_.release();
}

}  // namespace game
