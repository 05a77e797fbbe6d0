/*
 * Starts a fixed countdown on the first tap and lets the swipe change only SOST, which verdict
 * reads when the cue at 200 fires.
 */
#include "game/levels/level414.h"

#include "game/state/phisic_constants.h"

namespace game {

Level414::Level414(rt::Container& container) : AllLevels(container, "lvl_414") {
    clickAll_.on();
    render(cues_);
}

void Level414::clickAll(rt::PointerEvent& event) {
    if (SOST == 1) {
        swipe_.press(event);
        return;
    }
    frame(2);
    effect(54);
    band(100);
    SOST = 1;
    upping_.on();
    moving_.on();
    retarget(1);
}

// The swipe only settles the verdict; the band runs on to it.
void Level414::moving(rt::PointerEvent& event) {
    if (!swipe_.move(event)) return;
    DEL_LIS();
    // At step 2 clickAll would take another press for a first tap and set SOST back to 1, hence
    // DEL_LIS beforehand.
    SOST = 2;
    nextStep(2);
}

void Level414::upping() {
    swipe_.release();
}

void Level414::verdict() {
    DEL_LIS();
    // Frame 3 without the swipe (SOST 1), frame 4 with it (SOST 2).
    frame(SOST + 2);
    if (SOST == 1) {
        play("her_toi", 2);
        effect(55);
        band(500);
        hintEnding();
        return;
    }
    effect(57);
    band(1000);
}

void Level414::caption() {
    play("her_toi.wasted", PhisicConstants::LANGUAGE_GAME == CAPTION_LANGUAGE ? 20 : 2);
}

}  // namespace game
