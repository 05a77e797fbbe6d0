/*
 * Records presses and releases as they come and leaves the outcome to render1, which runs the
 * cycleEnd_ rows on SOST and _down once r1 has counted 135 ticks.
 */
#include "game/levels/level406.h"

namespace game {

Level406::Level406(rt::Container& container) : AllLevels(container, "lvl_406") {
    clickAll_.on();
    upping_.on();
    play("gamplay", 2);
    once(406);
    render(&Level406::render1);
}

void Level406::clickAll() {
    if (SOST == 0) _down = true;
}

void Level406::upping() {
    if (SOST != 0 || !_down) return;
    _down = false;
    DEL_LIS();
    SOST = RELEASED;
    hintEnding();
}

void Level406::render1(rt::Event&) {
    cues_.tick(otchet);
    if (SOST < ENDING) {
        // The next-cycle row zeroes r1, which starts the count again.
        r1 += 1;
        if (r1 == CYCLE) cycleEnd_.run();
    }
}

void Level406::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
