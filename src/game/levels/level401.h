#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 3: hold twice, then tap. The player holds `z_baba` for 50 ticks, twice; a
// release before the 50th tick loses. The second hold earns the level's achievement, turns
// `z_baba` off and `z_pelko` live; a tap on it plays the win.
class Level401 : public AllLevels {
  public:
    explicit Level401(rt::Container& container);

  private:
    void clickBaba();
    void clickPelko();
    void upping();
    // Cue 150: a hold is complete; the step it leads to says what else it does.
    void holdDone();

    bool _down = false;

    levels::Tap clickBaba_{pieces_, zone("z_baba"), [this] { clickBaba(); },
                           [this] { return isIdle(); }};
    levels::Tap clickPelko_{pieces_, zone("z_pelko"), [this] { clickPelko(); },
                            [this] { return isIdle(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Hold hold_{otchet, _down, 100, 50};

    // clang-format off
    levels::Cues cues_{{
        {150, [this] { holdDone(); }},                      // 150 (+50)
        {250, inStep(1), [this] { idle(); }},               // 250 (+50 from 200)
        {270, inStep(2), [this] { idle(); }},               // 270 (+70 from 200)
        {590, [this] { endLoose(); }},                      // 590 (+90 from 500)
        {920, [this] { endLoose(); }},                      // 920 (+120 from 800)
        {1580, [this] { frame(7); effect(6); }},            // 1580 (+80 from 1500)
        {1690, [this] { frame(8); effect(7); }},            // 1690 (+190)
        {1830, [this] { endWin(); }},                       // 1830 (+330)
    }};
    // clang-format on
};

}  // namespace game
