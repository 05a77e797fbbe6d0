/*
 * Runs two drags in a fixed order through one shared drag_, so SOST tells moving() and upping()
 * which object is held. A wrong start leads to DEAD_END instead.
 */
#include "game/levels/level430.h"

namespace game {

Level430::Level430(rt::Container& container) : AllLevels(container, "lvl_430") {
    clickUtug_.on();
    clickKast_.on();
    upping_.on();
    moving_.on();
    render(cues_);
}

void Level430::clickKast(rt::PointerEvent& event) {
    if (SOST == 0) drag_.press(event);
}

void Level430::clickUtug(rt::PointerEvent& event) {
    switch (SOST) {
        case 0:
            CLICK_LOOSE_1();
            return;
        case DEAD_END:
            DEL_LIS();
            frame(3);
            effect(118);
            band(400);
            return;
        case IRON:
            drag_.press(event);
            return;
    }
}

void Level430::moving(rt::PointerEvent& event) {
    if (!drag_.move(event)) return;
    if (SOST == 0) {
        clickKast_.off();
        frame(4);
        effect(119);
        band(800);
        nextStep(1);
        SOST = IRON;
        return;
    }
    DEL_LIS();
    frame(6);
    effect(121);
    band(1400);
    nextStep(2);
}

void Level430::upping() {
    if (!drag_.release()) return;
    // In step 0 only the wardrobe's press starts a drag, so this release is the wardrobe let go
    // too early.
    if (SOST == 0) {
        CLICK_LOOSE_1();
        return;
    }
    DEL_LIS();
    frame(5);
    effect(120);
    band(1100);
    hintEnding();
}

// The wrong first move: only the iron stays live, and its press loses.
void Level430::CLICK_LOOSE_1() {
    SOST = DEAD_END;
    // The iron's listener stays on but takes a press only when idle, which cue 200 brings after
    // band 100.
    clickKast_.off();
    upping_.off();
    moving_.off();
    frame(2);
    effect(117);
    band(100);
    hintEnding();
}

void Level430::cleanUpBeforeRemoving() {
    // Cues 905 and 1420 start loops, so they are stopped before the base class cleans up.
    stopLoop();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
