#include "game/levels/level431.h"

namespace game {

Level431::Level431(rt::Container& container) : AllLevels(container, "lvl_431") {
    clickAll_.on();
    render(cues_);
    KEYS_START(8);
}

// Step 0 or 1, a tap on z_all: r1 + 1 and band 100 while r1 + 1 is below 5; the fifth tap wins.
void Level431::clickAll() {
    if (!burst_.tap()) return;
    DEL_LIS();
    frame(4);
    once(433);
    band(900);
    hintEnding();
}

void Level431::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
