#include "game/levels/level413.h"

namespace game {

Level413::Level413(rt::Container& container) : AllLevels(container, "lvl_413") {
    for (int i = 1; i <= GAGS; ++i) {
        std::string n = std::to_string(i);
        _arrLis.push_back(std::make_unique<levels::Tap>(
            pieces_, zone("z_og" + n), [this, i] { clickOG(i); }, [this] { return isIdle(); }));
        _arrMov.push_back("og" + n);
        _arrLis.back()->on();
    }
    clickScene_.on();
    moving_.on();
    upping_.on();
    render(cues_);
    KEYS_START(5);
}

// A gag zone lies inside the scene clip, so its own handler runs first and its band keeps this
// press from starting a swipe.
void Level413::clickAll(rt::PointerEvent& event) {
    if (!isIdle()) return;
    if (SOST == 0) {
        swipeUp_.press(event);
    } else if (SOST == 1) {
        swipeLeft_.press(event);
    }
}

void Level413::clickOG(int index) {
    _arrLis[index - 1]->off();
    play(_arrMov[index - 1], 2);
    effect(50);
    band(100);
}

void Level413::moving(rt::PointerEvent& event) {
    if (SOST == 0 && swipeUp_.move(event)) {
        SOST = 1;
        frame(2);
        effect(51);
        band(300);
        nextStep(1);
    } else if (SOST == 1 && swipeLeft_.move(event)) {
        SOST = 2;
        hintEnding();
        DEL_LIS();
        frame(4);
        effect(53);
        band(1000);
    }
}

void Level413::upping() {
    if (!swipeUp_.release()) return;
    if (SOST == 1) clickSnake();
}

// Let go of the snake before the swipe: the loss.
void Level413::clickSnake() {
    DEL_LIS();
    hintEnding();
    frame(3);
    effect(52);
    band(700);
}

void Level413::cleanUpBeforeRemoving() {
    _arrLis.clear();
    _arrMov.clear();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
