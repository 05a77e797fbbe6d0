/*
 * Runs the scene on the step SOST: a completed hold raises it, and frames, effects and loss bands
 * are computed from it.
 */
#include "game/levels/level401.h"

#include <array>

#include "game/state/all_events.h"

namespace game {

namespace {

// The loss band of an early release, by the step of the hold.
constexpr std::array<int, 2> LOSS_BAND = {500, 800};

}  // namespace

Level401::Level401(rt::Container& container) : AllLevels(container, "lvl_401") {
    clickBaba_.on();
    upping_.on();
    render(cues_);
}

void Level401::clickBaba() {
    hold_.press();
}

void Level401::upping() {
    if (!hold_.release()) return;
    DEL_LIS();
    hintEnding();
    frame(2 + 2 * SOST);
    effect(1 + SOST);
    // LOSS_BAND has entries for steps 0 and 1 only, so holdDone() turns upping_ off on reaching
    // step 2.
    band(LOSS_BAND[SOST]);
}

void Level401::holdDone() {
    hold_.complete();
    SOST += 1;
    if (SOST == 1) {
        nextStep(0);
    } else {
        clickBaba_.off();
        upping_.off();
        clickPelko_.on();
        nextStep(1);
        send(AllEvents::ACH_IN_LEVEL);
    }
    // SOST is already raised here: 1 gives frame 3, 2 gives frame 5.
    frame(1 + 2 * SOST);
    effect(2 + SOST);
    band(200);
}

void Level401::clickPelko() {
    DEL_LIS();
    hintEnding();
    frame(6);
    effect(5);
    band(1500);
}

}  // namespace game
