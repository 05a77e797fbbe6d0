/*
 * Plays a level in steps held in SOST: a swipe, two taps, then a timed series. Each handler moves
 * the timeline with band(), and the cue table ends the step, by reopening taps with idle() or by
 * calling judge().
 */
#include "game/levels/level424.h"

namespace game {

Level424::Level424(rt::Container& container) : AllLevels(container, "lvl_424") {
    clickHer_.on();
    moving_.on();
    upping_.on();
    render(cues_);
}

void Level424::clickHer(rt::PointerEvent& event) {
    if (SOST == 0) {
        swipe_.press(event);
    } else if (SOST == 1 && isIdle()) {
        SOST = 2;
        frame(4);
        effect(95);
        band(800);
        nextStep(1);
    } else if (SOST == 2 && isIdle()) {
        // Set with the tap itself, not at a cue, so the next taps count at once: band 1100 to cue
        // 1180 is the whole window.
        SOST = SERIES;
        frame(5);
        effect(96);
        band(1100);
        series_.open();
        // A player looking at the hint for the two taps sees the quick taps' at once.
        if (hintShown()) {
            retarget(2);
        } else {
            nextStep(2);
        }
    } else if (SOST == SERIES) {
        series_.tap();  // judged when the window closes, whatever the cue
    }
}

void Level424::moving(rt::PointerEvent& event) {
    if (SOST != 0 || !swipe_.move(event)) return;
    SOST = 1;
    // With the swipe made, lifting the pointer must no longer reach the loss in upping().
    moving_.off();
    upping_.off();
    musicOff();
    frame(3);
    once(423);
    band(400);
    nextStep(1);
}

void Level424::upping() {
    if (!swipe_.release()) return;
    DEL_LIS();
    frame(2);
    effect(94);
    band(100);
    hintEnding();
}

void Level424::judge() {
    DEL_LIS();
    hintEnding();
    // Fewer than five taps lead through band 1400 to the loss at cue 1535.
    if (!series_.close()) {
        frame(6);
        effect(97);
        band(1400);
    } else {
        frame(7);
        once(424);
        band(1700);
    }
}

void Level424::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
