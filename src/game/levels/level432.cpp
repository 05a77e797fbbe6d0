#include "game/levels/level432.h"

namespace game {

Level432::Level432(rt::Container& container) : AllLevels(container, "lvl_432") {
    clickHer_.on();
    clickCrow_.on();
    render(&Level432::render1);
}

void Level432::clickCrow() {
    frame(3);
    play("voron.voron_m", 2);
    once(436);
    band(500);
    retarget(1);
}

void Level432::render1(rt::Event&) {
    cues_.tick(otchet);
    // The crow flies off for 110 ticks after the right move; then the last taps count.
    if (r1 >= OFF_AT) {
        r1 += 1;
        if (r1 == FLOWN) {
            r1 = 0;
            SOST = LAST_TAPS;
        }
    }
}

void Level432::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
