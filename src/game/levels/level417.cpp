#include "game/levels/level417.h"

namespace game {

Level417::Level417(rt::Container& container) : AllLevels(container, "lvl_417") {
    clickHer_.on();
    clickAll_.listen();
    razdvig_.on();
    render(cues_);
}

void Level417::clickAll() {
    clickAllRows_.run();
}

void Level417::RAZDVIGAEM() {
    spreadRows_.run();
}

// Steps 0 to 3; in the last wait (step 4, `render1` off) the figure takes no press, so the
// attempt still ends with the press on z_all.
void Level417::clickHer() {
    DEL_LIS();
    frame(2);
    effect(65);
    band(100);
    hintEnding();
}

// Step 2: letting go of the press on z_all loses, without a new picture.
void Level417::upping() {
    if (!_down) return;
    _down = false;
    DEL_LIS();
    hintEnding();
    band(865);
}

void Level417::cleanUpBeforeRemoving() {
    stopLoop();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
