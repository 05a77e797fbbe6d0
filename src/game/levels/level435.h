#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 5, hidden key 9: tap, hold, tap. Tap the figure (`z_her`); then hold it for 100
// ticks (a release over the scene only cancels the hold, and the next press starts it again);
// then, after a pause, tap it once more to win. A tap on `z_baba`, live until the hold is done,
// loses.
class Level435 : public AllLevels {
  public:
    explicit Level435(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void firstTap();
    void lastTap();
    void clickBaba();
    void upping();

    bool _down = false;

    levels::Hold hold_{otchet, _down, 600, 100};
    // z_her: the first tap in step 0; in step 1 a press starts the hold at any time, also while
    // the first tap's pause runs; in step 2 the last tap, once idle.
    // clang-format off
    levels::Rows clickHer_{{
        {inStep(0), [this] { firstTap(); }},
        {inStep(1), [this] { hold_.press(); }},
        {[this] { return SOST == 2 && isIdle(); }, [this] { lastTap(); }},
    }};
    // clang-format on
    levels::Tap her_{pieces_, zone("z_her"), [this] { clickHer_.run(); }};
    levels::Tap clickBaba_{pieces_, zone("z_baba"), [this] { clickBaba(); },
                           [this] { return isIdle(); }};
    // The release counts over the scene clip only.
    levels::Release upping_{pieces_, _sprite.get(), [this] { upping(); }};

    // clang-format off
    levels::Cues cues_{{
        {300, [this] { effect(153); }},                 // 300 (+200 from 100)
        {380, [this] { endLoose(); }},                  // 380 (+280)
        // 700 (+100 from 600): the hold is complete
        {700, [this] { clickBaba_.off(); upping_.off(); SOST = 2; frame(5); effect(136); band(800); nextStep(1); }},
        {840, [this] { idle(); }},                      // 840 (+40 from 800)
        {1035, [this] { idle(); }},                     // 1035 (+35 from 1000)
        {1235, [this] { musicOff(); }},                 // 1235 (+35 from 1200)
        {1330, [this] { effect(151); }},                // 1330 (+130)
        {1410, [this] { endWin(); }},                   // 1410 (+210)
    }};
    // clang-format on
};

}  // namespace game
