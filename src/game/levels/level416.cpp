#include "game/levels/level416.h"

#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"

namespace game {

Level416::Level416(rt::Container& container) : AllLevels(container, "lvl_416") {
    clickAll_.on();
    upping_.on();
    // The first beat falls 20 ticks later than the others.
    r1 = -20;
    render(&Level416::render1);
}

// An early release: the wrong move, shown at the next beat.
void Level416::upping() {
    if (SOST != 0 || !hold_.release()) return;
    idle();
    SOST = RELEASED;
    upping_.off();
    hintEnding();
}

// The losses of this level are counted over the whole run of the app.
void Level416::lost() {
    PhisicConstants::LEVEL_16_ACH += 1;
    if (PhisicConstants::LEVEL_16_ACH == LOSSES_FOR_ACHIEVEMENT) send(AllEvents::ACH_IN_LEVEL);
    endLoose();
}

void Level416::render1(rt::Event&) {
    cues_.tick(otchet);
    if (r1 > STILL_BELOW) {
        r1 += 1;
        if (r1 == BEAT) beat_.run();
    }
}

}  // namespace game
