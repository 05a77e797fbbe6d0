/*
 * Each outcome sets its own band, and a later cue in cues_ either idles the scene for another try
 * or ends it. A press on the figure only arms drag_; moving() or upping() then settles it.
 */
#include "game/levels/level404.h"

namespace game {

Level404::Level404(rt::Container& container) : AllLevels(container, "lvl_404") {
    clickHer_.on();
    clickBaba_.on();
    clickHolod_.on();
    clickWc_.on();
    upping_.on();
    moving_.on();
    render(cues_);
    KEYS_START(2);
}

void Level404::clickHer(rt::PointerEvent& event) {
    drag_.press(event);
}

void Level404::moving(rt::PointerEvent& event) {
    if (!drag_.move(event)) return;
    DEL_LIS();
    hintEnding();
    frame(6);
    effect(22);
    band(1300);
}

// The press on the figure released before the drag.
void Level404::upping() {
    // The handler sits on the container, so releases that belong to no press on the figure must
    // drop out here.
    if (!drag_.release()) return;
    frame(2);
    play("her", 2);
    effect(20);
    band(1000);
}

void Level404::clickBaba() {
    // The hint is left alone because play goes on after cue 855.
    frame(3);
    play("baba", 2);
    effect(21);
    band(800);
}

void Level404::clickHolod() {
    DEL_LIS();
    hintEnding();
    frame(4);
    once(401);
    band(500);
}

void Level404::clickWc() {
    DEL_LIS();
    hintEnding();
    frame(5);
    once(402);
    band(100);
}

void Level404::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
