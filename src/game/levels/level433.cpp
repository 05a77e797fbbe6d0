/*
 * Plays one scene as a step machine: taps move SOST on and jump the counter to a band, and the
 * cues in the header finish each step.
 */
#include "game/levels/level433.h"

namespace game {

Level433::Level433(rt::Container& container) : AllLevels(container, "lvl_433") {
    clickPovar_.on();
    render(cues_);
}

// Step 0 wakes the cook, step 2 is the burst, step 3 (from cue 900) the win; taps in step 1 are
// ignored.
void Level433::clickPovar() {
    switch (SOST) {
        case 0:
            frame(2);
            effect(126);
            band(100);
            SOST = 1;
            nextStep(1);
            return;
        case 2:
            // Taps one to four return here with the counter back at 700; the fifth goes on.
            if (!burst_.tap()) return;
            SOST = 3;
            clickHer_.off();
            frame(4);
            loop(405);
            band(800);
            nextStep(0);
            return;
        case 3:
            if (!isIdle()) return;
            DEL_LIS();
            stopLoop();
            frame(5);
            effect(128);
            band(1100);
            hintEnding();
            return;
        default:
            return;
    }
}

void Level433::clickHer() {
    DEL_LIS();
    frame(3);
    effect(127);
    band(400);
    hintEnding();
}

void Level433::cleanUpBeforeRemoving() {
    // The sound looped in step 2 otherwise stops only on the winning tap.
    stopLoop();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
