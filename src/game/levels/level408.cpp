/*
 * Runs four frogs through one handler whose meaning depends on SOST. At step 0 the first tap
 * starts a series on _frNumber; a fifth tap in time picks that frog, otherwise the cues at 115 and
 * 120 flip its colour and compare all four. At step 1 only the picked frog answers, and only when
 * idle.
 */
#include "game/levels/level408.h"

#include <numeric>

#include "runtime/context.h"

namespace game {

namespace {

constexpr int COLOUR_1_FRAME = 20;
constexpr int POSE_PICKED = 3;
constexpr int POSE_LOSER = 4;

}  // namespace

Level408::Level408(rt::Container& container) : AllLevels(container, "lvl_408") {
    click1_.on();
    click2_.on();
    click3_.on();
    click4_.on();
    // Must agree with the 1s in _arrFrogs, from which figure() and the colour cue choose.
    at("frog2", COLOUR_1_FRAME);
    at("frog4", COLOUR_1_FRAME);
    render(cues_);
}

void Level408::CLICK_FROGS_FUNCTION(int frog) {
    if (SOST == 0) {
        if (isIdle()) {
            _frNumber = frog;
            r1 = 1;
            band(100);
        } else if (otchet < 115 && frog == _frNumber && series_.tap()) {
            DEL_FROGS();
            pose(_frNumber, POSE_PICKED);
            once(409);
            band(500);
            SOST = 1;
            nextStep(_frNumber + 1);
        }
        return;
    }
    if (frog != _frNumber || !isIdle()) return;
    DEL_LIS();
    for (int other = 0; other < FROGS; ++other)
        if (other != _frNumber) BLEV_ALL_FROGS(other);
    music(407);
    band(900);
    nextStep(5);
}

void Level408::BLEV_ALL_FROGS(int frog) {
    pose(frog, POSE_LOSER);
}

void Level408::DEL_FROGS() {
    levels::Tap* zones[FROGS] = {&click1_, &click2_, &click3_, &click4_};
    for (int frog = 0; frog < FROGS; ++frog)
        if (frog != _frNumber) zones[frog]->off();
}

bool Level408::TEST_FROGS_SAME_COLOR() const {
    // Colours are 0 or 1, so only sums 0 and 4 mean all alike: the opening 0, 1, 0, 1 gives 2.
    int sum = std::accumulate(_arrFrogs.begin(), _arrFrogs.end(), 0);
    return sum == 0 || sum == FROGS;
}

rt::Clip* Level408::figure(int frog) const {
    rt::Clip* clip = _arrAnimColor[frog];
    if (clip == nullptr) return nullptr;
    auto* shown = clip->find<rt::Clip>(_arrFrogs[frog] == 0 ? "fr1" : "fr2");
    if (shown == nullptr) {
        rt::Context::current().trace().error("missing figure of " + clip->name());
    }
    return shown;
}

void Level408::pose(int frog, int f) {
    if (rt::Clip* shown = figure(frog)) shown->gotoAndStop(f);
}

void Level408::cleanUpBeforeRemoving() {
    stopOnce();
    // figure() and the colour cue index these vectors unchecked, so neither may run after this.
    _arrFrogs.clear();
    _arrAnimColor.clear();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
