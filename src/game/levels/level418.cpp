#include "game/levels/level418.h"

namespace game {

Level418::Level418(rt::Container& container) : AllLevels(container, "lvl_418") {
    clickDed_.on();
    // The scene's zone takes presses from the start; its hand cursor comes with step 1.
    clickAll_.listen();
    moving_.on();
    upping_.on();
    render(cues_);
}

void Level418::clickDed() {
    clickDedRows_.run();
}

void Level418::clickAll(rt::PointerEvent& event) {
    if (!isIdle()) return;
    if (SOST == 1 || SOST == 2) {
        swipeRight_.press(event);  // followed: the press point kept for either swipe
    } else if (SOST == 3) {
        frame(6);
        effect(73);
        band(1000);
        clickDed_.setButtonMode(true);
        SOST = 4;
        nextStep(3);
    } else if (SOST == 4) {
        WIN_ANIM();
    }
}

void Level418::moving(rt::PointerEvent& event) {
    if (SOST == 1 && swipeRight_.move(event)) {
        frame(4);
        effect(71);
        band(500);
        SOST = 2;
        nextStep(2);
    } else if (SOST == 2 && swipeLeft_.move(event)) {
        frame(5);
        effect(72);
        moving_.off();
        upping_.off();
        band(700);
        SOST = 3;
        nextStep(3);
    }
}

// Every release ends the followed press; in the swipe-right step it was a plain tap.
void Level418::upping() {
    if (!swipeRight_.release() || SOST != 1) return;
    r1 += 1;
    frame(3);
    play("oret", 2);
    effect(70);
    if (r1 == 1) {
        band(300);
        return;
    }
    DEL_LIS();
    hintEnding();
    band(2000);
}

void Level418::WIN_ANIM() {
    DEL_LIS();
    frame(7);
    effect(74);
    band(1300);
    hintEnding();
}

}  // namespace game
