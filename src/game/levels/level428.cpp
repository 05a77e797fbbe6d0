#include "game/levels/level428.h"

namespace game {

Level428::Level428(rt::Container& container) : AllLevels(container, "lvl_428") {
    room1_.on();
    upping_.on();
    render(cues_);
}

// A press on the live room's zone, taken at any time while it is live.
void Level428::click1() {
    _down = true;
    if (SOST < LAST_ROOM) {
        holds_[SOST].press();
        return;
    }
    if (!burst_.tap()) return;
    DEL_LIS();
    frame(9);
    effect(114);
    band(3800);
    hintEnding();
}

void Level428::upping() {
    if (!_down) return;
    if (SOST < LAST_ROOM) {
        holds_[SOST].release();
        DEL_LIS();
        frame(2 * (SOST + 1));
        effect(111 + SOST);
        band(800 + 1000 * SOST);
        hintEnding();
        return;
    }
    _down = false;
    // A press held past the window but let go before it counted as a hold: the window ran out
    // with the pointer down, so the cue that restarts the count passed by. Taken as a broken
    // window rather than left to run into the loss band's last cue without its picture.
    if (otchet >= burst_.brokenCue()) {
        idle();
        burst_.restart();
    }
}

void Level428::roomDone() {
    holds_[SOST].complete();
    rooms_[SOST]->off();
}

void Level428::nextRoom() {
    SOST += 1;
    idle();
    rooms_[SOST]->on();
}

void Level428::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
