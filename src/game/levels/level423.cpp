/*
 * At step 0 a tap on the button loses; the spread sets step 1, where a press starts a hold and
 * letting go early loses. Both losses leave two zones live that play clips.
 */
#include "game/levels/level423.h"

#include <string>

namespace game {

Level423::Level423(rt::Container& container) : AllLevels(container, "lvl_423") {
    clickButRelease_.on();
    razdvig_.on();
    render(cues_);
}

void Level423::lossZonesOn() {
    click1_.on();
    click2_.on();
}

// Step 0, a release tap: the loss. Step 1, a press: the hold starts, or starts again.
void Level423::clickBut() {
    if (SOST == 0) {
        DEL_LIS();
        // Must follow DEL_LIS(), which switches input off and would otherwise take these two zones
        // with it.
        lossZonesOn();
        play("pole1", 2);
        frame(2);
        effect(93);
        band(100);
        hintEnding();
    } else {
        hold_.press();
    }
}

void Level423::upping() {
    // Without a hold to break off, a release changes nothing.
    if (!hold_.release()) return;
    DEL_LIS();
    lossZonesOn();
    play("pole2", 2);
    frame(4);
    once(421);
    band(1500);
    hintEnding();
}

// Sets neither band nor step, so tapping here does not delay the loss already running.
void Level423::click1() {
    play(std::string(pole()) + ".lop1", 2);
    effect(91);
}

void Level423::click2() {
    play(std::string(pole()) + ".lop2", 2);
    effect(91);
}

void Level423::RAZDVIGAEM() {
    DEL_LIS();
    SOST = 1;
    frame(3);
    effect(92);
    band(400);
    nextStep(1);
}

void Level423::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
