#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 35: the birthday. A swipe right from the figure (`z_her`); a release before it
// loses. Then two taps on the figure, and a series of taps on it judged when its 80-tick window
// closes: at least five win, fewer lose.
class Level424 : public AllLevels {
  public:
    explicit Level424(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    static constexpr int SERIES = 3;  // the step of the quick taps

    void clickHer(rt::PointerEvent& event);
    void moving(rt::PointerEvent& event);
    void upping();
    // Cue 1180: the window closes and the count is judged.
    void judge();

    bool _down = false;
    double _startX = 0;

    levels::Tap clickHer_{pieces_, zone("z_her"), [this](rt::PointerEvent& e) { clickHer(e); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Swipe swipe_{_down, _startX, levels::Direction::Right};
    levels::Series series_{r1, 5};

    // clang-format off
    levels::Cues cues_{{
        {200, [this] { endLoose(); }},         // 200 (+100 from 100)
        {585, [this] { effect(149); }},        // 585 (+185 from 400)
        {590, [this] { idle(); }},             // 590 (+190)
        {900, [this] { idle(); }},             // 900 (+100 from 800)
        {1180, [this] { judge(); }},           // 1180 (+80 from 1100)
        {1535, [this] { endLoose(); }},        // 1535 (+135 from 1400)
        {1900, [this] { effect(150); }},       // 1900 (+200 from 1700)
        {1995, [this] { endWin(); }},          // 1995 (+295)
    }};
    // clang-format on
};

}  // namespace game
