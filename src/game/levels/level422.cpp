/*
 * SOST is both the burst's tap count and the step, so z_atm plays its gag only at 0 and loses only
 * at DEAD_END.
 */
#include "game/levels/level422.h"

namespace game {

Level422::Level422(rt::Container& container) : AllLevels(container, "lvl_422") {
    clickAll_.on();
    clickAtm_.on();
    render(cues_);
}

// Taken whenever the zone is live, also while the gag runs.
void Level422::clickAll() {
    if (!burst_.tap()) return;
    DEL_LIS();
    frame(4);
    musicOff();
    once(420);
    band(1500);
    hintEnding();
}

void Level422::clickAtm() {
    if (SOST == 0) {
        play("kingsmeh", 2);
        effect(90);
        band(100);
    } else if (SOST == DEAD_END) {
        // No hintEnding() here: the cue that set DEAD_END has already called it.
        DEL_LIS();
        frame(3);
        once(419);
        band(500);
    }
}

void Level422::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
