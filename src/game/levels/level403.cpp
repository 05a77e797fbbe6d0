#include "game/levels/level403.h"

#include <array>

namespace game {

namespace {

// The early kick, by the power: its band (its frame and effect count up from 2 and 15).
constexpr std::array<int, 3> EARLY_KICK_BAND = {100, 500, 800};

}  // namespace

Level403::Level403(rt::Container& container) : AllLevels(container, "lvl_403") {
    clickHer_.on();
    clickKick_.on();
    upping_.on();
    moving_.on();
    play("shkala", 2);
    _launchInt = 0;
    KEYS_START(1);
    render(&Level403::render1);
}

// Step 0 starts the drag; step 2, once idle, is the winning tap; step 1 does nothing.
void Level403::clickHer(rt::PointerEvent& event) {
    if (SOST == 0) {
        drag_.press(event);
    } else if (SOST == KICKED && isIdle()) {
        DEL_LIS();
        hintEnding();
        frame(8);
        effect(19);
        band(2000);
    }
}

void Level403::clickKick() {
    if (SOST == 0) {
        UDARILI();
    } else if (SOST == DRAGGED && _launchInt == 0) {
        SOST = KICKED;
        frame(6);
        effect(15);
        band(1200);
        DEL_LIS();
        hintEnding();
    } else if (SOST == DRAGGED) {
        SOST = KICKED;
        clickKick_.off();
        frame(7);
        effect(18);
        band(1500);
        nextStep(3);
    }
}

// A kick before the drag: the loss, pictured by the power at that moment.
void Level403::UDARILI() {
    DEL_LIS();
    SOST = KICKED_EARLY;
    hintEnding();
    frame(2 + _launchInt);
    effect(15 + _launchInt);
    band(EARLY_KICK_BAND[_launchInt]);
}

// A release before the drag fired only ends the press.
void Level403::upping() {
    if (SOST == 0) drag_.release();
}

void Level403::moving(rt::PointerEvent& event) {
    if (SOST != 0 || !drag_.move(event)) return;
    SOST = DRAGGED;
    upping_.off();
    moving_.off();
    frame(5);
    effect(14);
    // The hint follows the power: wait for it at 0, kick now above it (the gauge's own rule).
    nextStep(_launchInt == 0 ? 2 : 1);
}

void Level403::gaugeHint(int step) {
    if (SOST != DRAGGED) return;
    if (hintShown()) {
        retarget(step);
    } else {
        HINT = step;
    }
}

void Level403::render1(rt::Event&) {
    cues_.tick(otchet);
    // The gauge counts in steps 0 and 1 only: the kick stops it.
    if (SOST == 0 || SOST == DRAGGED) {
        r1 += 1;
        gauge_.run(r1);
    }
}

}  // namespace game
