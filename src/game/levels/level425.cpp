/*
 * Runs a level where both tap listeners share one row table and SOST, first raised by the spread,
 * picks the row.
 */
#include "game/levels/level425.h"

namespace game {

Level425::Level425(rt::Container& container) : AllLevels(container, "lvl_425") {
    clickHerRelease_.on();
    razdvig_.on();
    render(cues_);
}

void Level425::clickHer() {
    clickHerRows_.run();
}

void Level425::RAZDVIGAEM() {
    DEL_LIS();
    SOST = 1;
    clickHer_.on();
    frame(3);
    effect(98);
    band(400);
    nextStep(1);
}

}  // namespace game
