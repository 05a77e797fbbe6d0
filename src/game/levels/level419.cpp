#include "game/levels/level419.h"

namespace game {

Level419::Level419(rt::Container& container) : AllLevels(container, "lvl_419") {
    click1_.on();
    click2_.on();
    click3_.on();
    render(cues_);
    KEYS_START(6);
}

void Level419::click1() {
    DEL_LIS();
    SOST = 1;
    frame(2);
    effect(75);
    band(100);
    hintEnding();
}

void Level419::click2() {
    DEL_LIS();
    hintEnding();
    SOST = 2;
    frame(4);
    effect(76);
    band(800);
}

void Level419::click3() {
    DEL_LIS();
    nextStep(1);
    SOST = TOOL_3;
    frame(6);
    effect(75);
    band(1500);
}

// After tool 1 or 2 the tap loses (frames 3 and 5, once 412 and 413, bands 300 and 1000); after
// tool 3 the press starts the hold.
void Level419::clickHer() {
    if (SOST == TOOL_3) {
        band(1700);
        return;
    }
    DEL_LIS();
    frame(1 + 2 * SOST);
    once(411 + SOST);
    band(700 * SOST - 400);
}

// A release while idle (no hold running) does nothing.
void Level419::upping() {
    if (SOST != TOOL_3 || isIdle()) return;
    DEL_LIS();
    frame(7);
    once(414);
    band(2000);
    hintEnding();
}

void Level419::herLive() {
    idle();
    clickHer_.on();
    upping_.on();
}

void Level419::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
