#include "game/levels/level435.h"

namespace game {

Level435::Level435(rt::Container& container) : AllLevels(container, "lvl_435") {
    her_.on();
    clickBaba_.on();
    upping_.on();
    render(cues_);
    KEYS_START(9);
    // The hint step starts at 1: the tap's hint.
    nextStep(1);
}

void Level435::firstTap() {
    frame(2);
    effect(135);
    SOST = 1;
    nextStep(0);
    band(1000);
}

void Level435::lastTap() {
    DEL_LIS();
    frame(6);
    once(440);
    band(1200);
    hintEnding();
}

// Steps 0 and 1, idle: frame 3 from step 0, 4 from step 1.
void Level435::clickBaba() {
    DEL_LIS();
    frame(SOST + 3);
    once(439);
    band(100);
    hintEnding();
}

void Level435::upping() {
    if (hold_.release()) idle();
}

void Level435::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
