#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 10: the crow. A tap on the crow (`z_crow`) opens a window from the 35th to the
// 100th tick after it; a tap on the figure (`z_her`) inside it is the right move: the crow flies
// off, and 110 ticks later the figure takes two more taps, the second of which wins. A missed
// window lets the crow be tapped again once the scene is idle. A tap on the figure while idle
// before the right move loses.
class Level432 : public AllLevels {
  public:
    explicit Level432(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    // r1: 1 while the window is open; from OFF_AT up to FLOWN while the crow flies off.
    static constexpr int WINDOW_OPEN = 1;
    static constexpr int OFF_AT = 100;
    static constexpr int FLOWN = 210;
    // Steps: 0 the crow sits, 1 it flies off, 2 and 3 the two last taps awaited.
    static constexpr int FLYING = 1;
    static constexpr int LAST_TAPS = 2;

    void clickCrow();
    void render1(rt::Event& event);

    // clang-format off
    levels::Rows clickHerRows_{{
        // step 0, idle: the loss
        {[this] { return SOST == 0 && isIdle(); },
         [this] { DEL_LIS(); frame(2); once(434); band(100); hintEnding(); }},
        // step 0, inside the window: the right move
        {[this] { return SOST == 0 && !isIdle() && r1 == WINDOW_OPEN; },
         [this] { SOST = FLYING; clickCrow_.off(); r1 = OFF_AT; play("voron", 2); effect(124);
                  nextStep(2); }},
        // step 2, idle: the first of the last taps
        {[this] { return SOST == LAST_TAPS && isIdle(); },
         [this] { SOST = 3; frame(4); effect(125); band(900); nextStep(2); }},
        // step 3, idle: the win
        {[this] { return SOST == 3 && isIdle(); },
         [this] { DEL_LIS(); frame(5); once(435); band(1200); hintEnding(); }},
    }};
    // clang-format on
    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHerRows_.run(); }};
    levels::Tap clickCrow_{pieces_, zone("z_crow"), [this] { clickCrow(); },
                           [this] { return SOST == 0 && isIdle(); }};

    // clang-format off
    levels::Cues cues_{{
        {330, [this] { endLoose(); }},                        // 330 (+230 from 100)
        {535, [this] { r1 = WINDOW_OPEN; }},                  // 535 (+35 from 500): the window opens
        {600, inStep(0), [this] { r1 = 0; nextStep(0); }},    // 600 (+100): the window was missed
        {705, [this] { effect(137); }},                       // 705 (+205)
        {730, [this] { idle(); }},                            // 730 (+230)
        {980, [this] { idle(); }},                            // 980 (+80 from 900)
        {1460, [this] { endWin(); }},                         // 1460 (+260 from 1200)
    }};
    // clang-format on
};

}  // namespace game
