#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 24: the long hold. The player holds `z_pelko` for 100 ticks; then, after a
// pause, a tap on it wins. The first three presses on `z_pelko` released too early are gags, the
// fourth loses. `z_her` is live until the hold is done: its first tap is a gag, its second loses.
class Level421 : public AllLevels {
  public:
    explicit Level421(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    // `SOST` from the hold done on.
    static constexpr int LAST_TAP = 10;

    void clickHer();
    void clickPelko();
    void upping();

    bool _down = false;

    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); },
                          [this] { return isIdle(); }};
    levels::Tap clickPelko_{pieces_, zone("z_pelko"), [this] { clickPelko(); },
                            [this] { return isIdle(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Hold hold_{otchet, _down, 600, 100};

    // clang-format off
    levels::Cues cues_{{
        {155, [this] { idle(); }},                     // 155 (+55 from 100): the z_her gag is over
        {430, [this] { endLoose(); }},                 // 430 (+130 from 300)
        // 700 (+100 from 600): the hold is complete
        {700, [this] { clickHer_.off(); upping_.off(); SOST = LAST_TAP; frame(8); once(417); band(900); nextStep(1); }},
        {1040, [this] { idle(); }},                    // 1040 (+140 from 900)
        {1450, [this] { effect(142); }},               // 1450 (+150 from 1300)
        {1560, [this] { endWin(); }},                  // 1560 (+260)
        {1650, [this] { idle(); }},                    // 1650 (+50 from 1600): gags of the early releases
        {1875, [this] { idle(); }},                    // 1875 (+75 from 1800)
        {2100, [this] { idle(); }},                    // 2100 (+100 from 2000)
        {2305, [this] { endLoose(); }},                // 2305 (+105 from 2200)
    }};
    // clang-format on
};

}  // namespace game
