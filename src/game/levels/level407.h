#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 2: the slide. A swipe up that starts on the pool (`z_bas`) opens the puzzle; then
// a tap on the slide (`z_gorka`), then one on the pool wins. The slide before the swipe loses.
// A tap on the slide shows frame 2 x (step + 1) and plays effect 26 + step.
class Level407 : public AllLevels {
  public:
    explicit Level407(rt::Container& container);

  private:
    void clickGorka();
    void clickBas(rt::PointerEvent& event);
    void moving(rt::PointerEvent& event);
    void upping();

    bool _down = false;
    double _startY = 0;

    levels::Tap clickGorka_{pieces_, zone("z_gorka"), [this] { clickGorka(); },
                            [this] { return isIdle(); }};
    levels::Tap clickBas_{pieces_, zone("z_bas"), [this](rt::PointerEvent& e) { clickBas(e); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Swipe swipe_{_down, _startY, levels::Direction::Up};

    // clang-format off
    levels::Cues cues_{{
        {115, [this] { idle(); }},         // 115 (+15)
        {390, [this] { endLoose(); }},     // 390 (+90 from 300)
        {680, [this] { idle(); }},         // 680 (+80 from 600)
        {1060, [this] { endWin(); }},      // 1060 (+160 from 900)
    }};
    // clang-format on
};

}  // namespace game
