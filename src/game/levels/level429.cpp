/*
 * Takes presses on the scene as a hold first and as counted taps later; SOST counts the early
 * releases until a cue sets it to WINDOW.
 */
#include "game/levels/level429.h"

namespace game {

Level429::Level429(rt::Container& container) : AllLevels(container, "lvl_429") {
    clickAll_.on();
    upping_.on();
    render(cues_);
    KEYS_START(7);
}

// Steps 0 and 1: the hold starts while idle; in the window each tap counts.
void Level429::clickAll() {
    if (SOST != WINDOW) {
        if (isIdle()) hold_.press();
        return;
    }
    if (!series_.tap()) return;
    DEL_LIS();
    frame(5);
    once(432);
    band(800);
    hintEnding();
}

void Level429::upping() {
    if (!hold_.release()) return;
    SOST += 1;
    // The first early release gives SOST 1 and frame 2, the second SOST 2 and frame 3.
    frame(SOST + 1);
    if (SOST == 1) {
        effect(115);
        band(1300);
        return;
    }
    DEL_LIS();
    hintEnding();
    once(431);
    band(1600);
}

void Level429::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
