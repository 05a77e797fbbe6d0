#include "game/levels/level427.h"

namespace game {

Level427::Level427(rt::Container& container) : AllLevels(container, "lvl_427") {
    clickLop_.on();
    clickKast_.on();
    clickSkovor_.on();
    render(cues_);
}

// Taken at any time while the zone is live.
void Level427::clickSkovor() {
    if (!burst_.tap()) return;
    DEL_LIS();
    frame(7);
    once(425);
    band(1500);
    hintEnding();
}

// In step 0 it starts the shovel-first chain; in the cupboard-first chain it is the second link.
void Level427::clickLop() {
    effect(103);
    if (SOST == 0) {
        DEL_LIS();
        SOST = SHOVEL_FIRST;
        frame(4);
        band(100);
        hintEnding();
    } else {
        clickLop_.off();
        frame(5);
        band(1100);
    }
}

void Level427::clickKast() {
    effect(104);
    if (SOST == 0) {
        DEL_LIS();
        SOST = CUPBOARD_FIRST;
        frame(2);
        band(900);
        hintEnding();
    } else {
        clickKast_.off();
        frame(3);
        band(300);
    }
}

void Level427::clickHer() {
    DEL_LIS();
    frame(6);
    effect(105);
    band(500);
}

void Level427::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
