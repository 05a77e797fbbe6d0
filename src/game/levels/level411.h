#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 12: four swipes right, each from a press on the figure (`z_her`); a release
// before the first one loses, later ones only drop the swipe being tried. Then three taps: the
// figure, the policeman (`z_polic`, live 100 ticks later), the gate (`z_vorot`, live 100 ticks
// after that), which wins.
class Level411 : public AllLevels {
  public:
    explicit Level411(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    static constexpr int SWIPES = 4;

    void clickHer(rt::PointerEvent& event);
    void clickPolic();
    void clickVorot();
    void moving(rt::PointerEvent& event);
    void upping();

    bool _down = false;
    double _startX = 0;

    levels::Tap clickHer_{pieces_, zone("z_her"), [this](rt::PointerEvent& e) { clickHer(e); },
                          [this] { return isIdle(); }};
    levels::Tap clickPolic_{pieces_, zone("z_polic"), [this] { clickPolic(); }};
    levels::Tap clickVorot_{pieces_, zone("z_vorot"), [this] { clickVorot(); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Swipe swipe_{_down, _startX, levels::Direction::Right};

    // clang-format off
    levels::Cues cues_{{
        {300, [this] { endLoose(); }},                        // 300 (+200 from 100)
        {510, [this] { idle(); }},                            // 510 (+10 from 500)
        {800, [this] { idle(); clickPolic_.on(); }},          // 800 (+100 from 700)
        {1100, [this] { idle(); clickVorot_.on(); }},         // 1100 (+100 from 1000)
        {1430, [this] { endWin(); }},                         // 1430 (+130 from 1300)
    }};
    // clang-format on
};

}  // namespace game
