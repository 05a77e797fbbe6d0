#include "game/levels/level415.h"

namespace game {

Level415::Level415(rt::Container& container) : AllLevels(container, "lvl_415") {
    clickHer_.on();
    clickBaba_.on();
    upping_.on();
    moving_.on();
    render(cues_);
}

// Steps 0 to 2, idle.
void Level415::clickHer() {
    if (SOST > 2 || !isIdle()) return;
    SOST += 1;
    play("her", 2);
    effect(59);
    if (SOST < 3) {
        band(100);
        return;
    }
    DEL_LIS();
    band(300);
    hintEnding();
}

// Steps 0 to 2 while idle: the press that may become the drag. In the window: any press counts.
void Level415::clickBaba(rt::PointerEvent& event) {
    if (SOST <= 2) {
        if (isIdle()) drag_.press(event);
        return;
    }
    if (SOST < WINDOW) return;  // between the drag and the window
    bool seventh = series_.tap();
    SOST = WINDOW + r1;
    if (!seventh) return;
    DEL_LIS();
    frame(3);
    effect(61);
    band(1100);
    hintEnding();
}

void Level415::moving(rt::PointerEvent& event) {
    if (SOST > 2 || !drag_.move(event)) return;
    SOST = DRAGGED;
    clickHer_.off();
    upping_.off();
    moving_.off();
    frame(2);
    effect(60);
    band(600);
    retarget(1);
}

void Level415::upping() {
    drag_.release();
}

}  // namespace game
