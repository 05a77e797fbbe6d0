#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"
#include "game/state/all_events.h"

namespace game {

// Play position 23: grandpa. A tap on grandpa (`z_ded`) wakes the scene; then a swipe right and a
// swipe left, each from a press anywhere on the scene (`z_all`); then a tap that earns the
// level's achievement 70 ticks later, and a last tap on grandpa or the scene that wins. In the
// swipe-right step a press released without the swipe is a plain tap: grandpa yells; the first
// costs a 70-tick pause, the second of the attempt loses.
class Level418 : public AllLevels {
  public:
    explicit Level418(rt::Container& container);

  private:
    void clickDed();
    void clickAll(rt::PointerEvent& event);
    void moving(rt::PointerEvent& event);
    void upping();
    void WIN_ANIM();

    bool _down = false;
    double _startX = 0;

    // clang-format off
    levels::Rows clickDedRows_{{
        // step 0: grandpa wakes; his zone keeps its handler without the hand cursor
        {inStep(0), [this] { frame(2); effect(69); band(100); clickDed_.setButtonMode(false);
                             clickAll_.setButtonMode(true); SOST = 1; nextStep(1); }},
        {[this] { return SOST == 4 && isIdle(); }, [this] { WIN_ANIM(); }},
    }};
    // clang-format on

    levels::Tap clickDed_{pieces_, zone("z_ded"), [this] { clickDed(); }};
    levels::Tap clickAll_{pieces_, zone("z_all"), [this](rt::PointerEvent& e) { clickAll(e); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    // Both swipes keep the press point in `_startX`; a press is followed by either.
    levels::Swipe swipeRight_{_down, _startX, levels::Direction::Right};
    levels::Swipe swipeLeft_{_down, _startX, levels::Direction::Left};

    // clang-format off
    levels::Cues cues_{{
        {145, [this] { effect(155); idle(); }},               // 145 (+45)
        {370, [this] { idle(); }},                            // 370 (+70 from 300): the pause is over
        {515, [this] { idle(); }},                            // 515 (+15 from 500)
        {730, [this] { idle(); }},                            // 730 (+30 from 700)
        {1070, [this] { send(AllEvents::ACH_IN_LEVEL); }},    // 1070 (+70 from 1000)
        {1075, [this] { idle(); }},                           // 1075 (+75)
        {1420, [this] { endWin(); }},                         // 1420 (+120 from 1300)
        {2100, [this] { endLoose(); }},                       // 2100 (+100 from 2000)
    }};
    // clang-format on
};

}  // namespace game
