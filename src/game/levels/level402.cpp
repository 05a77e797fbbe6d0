/*
 * Keeps five drawings of the same items in step and lets the board's drawing decide what the
 * player may do. A tap flips one item everywhere, then TEST_1_KADR() sums the board's frames to
 * choose the hint and, on a zoom gesture, to allow the pinch. SOST counts only fish taps here.
 */
#include "game/levels/level402.h"

#include <string>

#include "game/state/all_events.h"

namespace game {

namespace {

// The five item clips `it1` to `it5` of one drawing of the items.
std::vector<rt::Clip*> items(rt::Clip* holder) {
    std::vector<rt::Clip*> clips;
    // A clip that is not found stays in the list as null, so an index means the same item in all
    // five lists.
    for (int i = 1; i <= 5; ++i)
        clips.push_back(holder ? holder->find<rt::Clip>("it" + std::to_string(i)) : nullptr);
    return clips;
}

}  // namespace

Level402::Level402(rt::Container& container) : AllLevels(container, "lvl_402") {
    _arr1 = items(child("plaha"));
    _arr2 = items(child("statak.akula"));
    _arr3 = items(child("anim1.akula"));
    _arr4 = items(child("anim2.akula"));
    _arr5 = items(child("anim3.akula"));
    _fishAnim = {child("anim1"), child("anim2"), child("anim3")};
    levels::Tap* zones[] = {&click1_, &click2_,     &click3_,     &click4_,
                            &click5_, &clickFish1_, &clickFish2_, &clickFish3_};
    for (levels::Tap* zone : zones)
        zone->on();
    razdvig_.on();
    render(cues_);
    // The items start on frame 1, where the pinch is allowed.
    nextStep(PINCH_STEP);
    KEYS_START(0);
}

int Level402::firstOnSecond() const {
    for (int i = 0; i < ITEMS; ++i)
        if (_arr1[i] && _arr1[i]->currentFrame() == 2) return i;
    return ITEMS;
}

bool Level402::TEST_1_KADR() {
    int sum = 0;
    for (rt::Clip* item : _arr1)
        sum += item ? item->currentFrame() : 1;
    if (sum == 2 * ITEMS) send(AllEvents::ACH_IN_LEVEL);
    return sum == ITEMS;
}

void Level402::CLICK_ALL_IT(int index) {
    // The board item alone picks the new frame, and the other drawings are set to it rather than
    // toggled, so they cannot drift apart.
    int to = _arr1[index] && _arr1[index]->currentFrame() == 1 ? 2 : 1;
    for (auto* arr : {&_arr1, &_arr2, &_arr3, &_arr4, &_arr5})
        if (rt::Clip* item = (*arr)[index]) item->gotoAndStop(to);
    effect(8);
    band(600);
    if (TEST_1_KADR()) {
        nextStep(PINCH_STEP);
        return;
    }
    // A shown hint of another item stays, and so does the hint step.
    rt::Clip* hint = child("hint");
    int shown = hint ? hint->currentFrame() : 1;
    // Item hints use frame index + 2: with frame 4 shown, a tap on index 2 moves the hint on,
    // while a tap on index 0 leaves it.
    if (shown == 1 || shown == PINCH_STEP + 2 || shown - 2 == index) nextStep(firstOnSecond());
}

void Level402::click_all_fishes(int index) {
    SOST += 1;
    frame(index + 2);
    effect(9 + index);
    if (rt::Clip* fish = _fishAnim[index]) fish->gotoAndPlay(2);
    // The first two fish go back to idle at cue 170; the third runs to the loss at 420.
    if (SOST < FISHES) {
        band(100);
    } else {
        DEL_LIS();
        band(300);
        hintEnding();
    }
}

void Level402::razdvig(rt::ZoomEvent& event) {
    // Called before the other tests because it also sends the achievement, which must not depend
    // on the gesture being a pinch or the scene being idle.
    bool allFirst = TEST_1_KADR();
    if (allFirst && levels::isPinch(event.scaleX, event.scaleY) && isIdle()) RAZDVIGAEV();
}

void Level402::RAZDVIGAEV() {
    DEL_LIS();
    frame(5);
    effect(12);
    band(800);
    nextStep(6);
}

void Level402::clickFinal() {
    DEL_LIS();
    frame(6);
    effect(13);
    band(1000);
    hintEnding();
}

void Level402::cleanUpBeforeRemoving() {
    _fishAnim.clear();
    for (auto* arr : {&_arr1, &_arr2, &_arr3, &_arr4, &_arr5})
        arr->clear();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
