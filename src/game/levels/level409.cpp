/*
 * Sends taps and pinches through row tables keyed on SOST; each row sets the band from which cues_
 * times what follows.
 */
#include "game/levels/level409.h"

namespace game {

Level409::Level409(rt::Container& container) : AllLevels(container, "lvl_409") {
    clickAll_.on();
    razdvig_.on();
    render(cues_);
}

void Level409::clickAll() {
    clickAllRows_.run();
}

void Level409::RAZDVIGAEM() {
    pinchRows_.run();
}

void Level409::clickWin() {
    clickWin_.off();
    frame(9);
    effect(37);
    band(1800);
    hintEnding();
}

}  // namespace game
