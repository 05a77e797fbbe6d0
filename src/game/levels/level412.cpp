/*
 * Counts taps in SOST up to 4, after which the same zone starts swipes instead, and the swipe or
 * its release decides the ending.
 */
#include "game/levels/level412.h"

namespace game {

Level412::Level412(rt::Container& container) : AllLevels(container, "lvl_412") {
    clickAll_.on();
    render(cues_);
    KEYS_START(4);
}

void Level412::clickAll(rt::PointerEvent& event) {
    if (SOST == SWIPE) {
        swipe_.press(event);
        return;
    }
    if (SOST < 3) {
        SOST += 1;
        // Taps one to three show frames 2 to 4; the fourth sets frame 5 below.
        frame(SOST + 1);
        effect(49);
        band(100);
        nextStep(0);
        return;
    }
    SOST = SWIPE;
    frame(5);
    music(4);
    loop(401);
    band(300);
    upping_.on();
    moving_.on();
    nextStep(1);
}

void Level412::moving(rt::PointerEvent& event) {
    if (!swipe_.move(event)) return;
    DEL_LIS();
    frame(6);
    stopLoop();
    once(411);
    band(800);
    hintEnding();
}

void Level412::upping() {
    if (!swipe_.release()) return;
    hintEnding();
    DEL_LIS();
    band(525);
}

void Level412::cleanUpBeforeRemoving() {
    stopOnce();
    // Needed after a loss, since upping leaves the loop running.
    stopLoop();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
