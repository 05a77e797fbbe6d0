/*
 * Mistakes are counted apart, r1 for taps on z_her and SOST for early releases, so one kind does
 * not add to the other. The cue that completes the hold sets SOST to LAST_TAP, which turns the
 * next press on z_pelko into the win.
 */
#include "game/levels/level421.h"

#include <array>

namespace game {

namespace {

// The band of each early release by the step it leads to; the fourth loses.
constexpr std::array<int, 5> RELEASE_BAND = {0, 1600, 1800, 2000, 2200};
constexpr int LOSING_RELEASE = 4;

}  // namespace

Level421::Level421(rt::Container& container) : AllLevels(container, "lvl_421") {
    clickHer_.on();
    clickPelko_.on();
    upping_.on();
    render(cues_);
}

void Level421::clickPelko() {
    if (SOST < LAST_TAP) {
        hold_.press();
        return;
    }
    DEL_LIS();
    frame(9);
    once(418);
    band(1300);
    hintEnding();
}

void Level421::upping() {
    if (SOST >= LAST_TAP || !hold_.release()) return;
    // Raised before the lookup, so the index runs from 1 to 4: the first early release gives frame
    // 4, effect 85, band 1600.
    SOST += 1;
    frame(3 + SOST);
    effect(84 + SOST);
    band(RELEASE_BAND[SOST]);
    if (SOST == LOSING_RELEASE) {
        DEL_LIS();
        hintEnding();
    }
}

void Level421::clickHer() {
    r1 += 1;
    frame(r1 + 1);
    effect(82 + r1);
    if (r1 == 1) {
        band(100);
        return;
    }
    DEL_LIS();
    hintEnding();
    band(300);
}

void Level421::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
