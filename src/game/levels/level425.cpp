#include "game/levels/level425.h"

namespace game {

Level425::Level425(rt::Container& container) : AllLevels(container, "lvl_425") {
    clickHerRelease_.on();
    razdvig_.on();
    render(&Level425::render1);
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

void Level425::render1(rt::Event&) {
    cues_.tick(otchet);
}

void Level425::DEL_LIS() {
    levels::allOff({&clickHerRelease_, &clickHer_, &razdvig_});
    finalOff();
}

void Level425::cleanUpBeforeRemoving() {
    DEL_LIS();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
