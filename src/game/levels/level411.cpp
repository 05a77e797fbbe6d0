/*
 * Counts four swipes in SOST, then chains three taps. Each of the first two taps sets a band whose
 * cue turns on the next zone, so the order cannot be skipped.
 */
#include "game/levels/level411.h"

namespace game {

Level411::Level411(rt::Container& container) : AllLevels(container, "lvl_411") {
    clickHer_.on();
    moving_.on();
    upping_.on();
    render(cues_);
}

// Steps 0 to 3: a swipe's start; step 4: the first of the three taps.
void Level411::clickHer(rt::PointerEvent& event) {
    if (SOST < SWIPES) {
        swipe_.press(event);
        return;
    }
    frame(7);
    effect(46);
    clickHer_.off();
    band(700);
    nextStep(2);
}

void Level411::moving(rt::PointerEvent& event) {
    if (!swipe_.move(event)) return;
    effect(45);
    // Uses the step before it is raised, so the four swipes show frames 3, 4, 5 and 6.
    frame(3 + SOST);
    SOST += 1;
    if (SOST == SWIPES) {
        moving_.off();
        upping_.off();
        nextStep(1);
    } else {
        nextStep(0);
    }
    band(500);
}

// Only the release before the first swipe loses.
void Level411::upping() {
    // release() stands first so that the press is dropped at later steps too, where the SOST test
    // then returns.
    if (!swipe_.release() || SOST != 0) return;
    DEL_LIS();
    frame(2);
    once(410);
    band(100);
    hintEnding();
}

void Level411::clickPolic() {
    clickPolic_.off();
    frame(8);
    effect(47);
    band(1000);
    nextStep(3);
}

void Level411::clickVorot() {
    clickVorot_.off();
    frame(9);
    effect(48);
    band(1300);
    hintEnding();
}

void Level411::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
