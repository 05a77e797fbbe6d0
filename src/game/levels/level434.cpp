#include "game/levels/level434.h"

namespace game {

Level434::Level434(rt::Container& container) : AllLevels(container, "lvl_434") {
    clickKarman_.on();
    clickHer_.on();
    render(cues_);
}

void Level434::clickKarman() {
    clickKarman_.off();
    clickTV_.on();
    SOST = 1;
    frame(2);
    effect(129);
    band(100);
    nextStep(1);
}

// Steps 1 to 5: each tap shows the next picture (frame 2 + the new step) on a band of 300 times
// the new step; the new step says what else it does.
void Level434::clickTV() {
    SOST += 1;
    frame(2 + SOST);
    band(300 * SOST);
    nextStep(1);
    switch (SOST) {
        case 2:
            clickHer_.off();
            effect(131);
            break;
        case 3:
            effect(132);
            break;
        case 4:
            effect(133);
            break;
        case 5:
            once(437);
            break;
        default:
            DEL_LIS();
            hintEnding();
            once(438);
            break;
    }
}

void Level434::clickHer() {
    DEL_LIS();
    frame(3);
    play("her", 2);
    if (SOST == 1) at("her.karman", 2);
    effect(130);
    band(300);
    hintEnding();
}

void Level434::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
