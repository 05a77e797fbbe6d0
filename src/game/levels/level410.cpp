#include "game/levels/level410.h"

namespace game {

Level410::Level410(rt::Container& container) : AllLevels(container, "lvl_410") {
    clickAll_.on();
    upping_.on();
    moving_.on();
    render(cues_);
}

void Level410::clickAll(rt::PointerEvent& event) {
    if (SOST == 3) {
        clickBurst(event);
        return;
    }
    if (!isIdle()) return;
    if (SOST >= TAPS) {
        clickTap();
        return;
    }
    if (SOST == 4) {
        DEL_LIS();
        frame(6);
        effect(42);
        band(1100);
        return;
    }
    swipe_.setDirection(SOST == 1 ? levels::Direction::Vertical : levels::Direction::Horizontal);
    swipe_.press(event);
}

// Step 3: a press while idle begins the burst at one; a press while any band runs counts on
// (the band after the last swipe included). Each press below five may become a vertical swipe.
void Level410::clickBurst(rt::PointerEvent& event) {
    if (isIdle()) burst_.restart();
    if (!burst_.tap()) {
        swipe_.setDirection(levels::Direction::Vertical);
        swipe_.press(event);
        return;
    }
    upping_.off();
    moving_.off();
    frame(7);
    effect(43);
    band(1400);
    nextStep(3);
    SOST = TAPS;
}

// Steps 10 to 12.
void Level410::clickTap() {
    SOST += 1;
    frame(SOST - 3);
    if (SOST < TAPS + 3) {
        band(SOST == TAPS + 1 ? 1600 : 1800);
        effect(43);
        nextStep(3);
        return;
    }
    DEL_LIS();
    hintEnding();
    effect(44);
    band(2000);
}

void Level410::moving(rt::PointerEvent& event) {
    if (SOST > 3 || !swipe_.move(event)) return;
    if (SOST == 3) {
        hintEnding();
        frame(5);
        band(900);
        upping_.off();
        moving_.off();
        effect(41);
        SOST = 4;
        return;
    }
    const SwipeStep& s = SWIPES[SOST];
    frame(s.frame);
    band(s.band);
    nextStep(s.hint);
    effect(38 + SOST);
    SOST += 1;
}

void Level410::upping() {
    swipe_.release();
}

}  // namespace game
