#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 7: the cook. A tap on the cook (`z_povar`) wakes him; 70 ticks later the figure
// `z_her` turns live as a trap and the cook takes a burst: five quick taps (a broken burst only
// starts the count again) keep him busy on a looping sound, and 100 ticks after that one more
// tap on him wins. A tap on `z_her` while the scene is idle loses.
class Level433 : public AllLevels {
  public:
    explicit Level433(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickPovar();
    void clickHer();

    levels::Tap clickPovar_{pieces_, zone("z_povar"), [this] { clickPovar(); }};
    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); },
                          [this] { return isIdle(); }};
    levels::Burst burst_{otchet, r1, 700, 20};

    levels::Cues cues_{{
        // 155 (+55 from 100): interface 379.
        {155, [this] { interfaceSound(379); }},
        // 170 (+70): the cook takes the burst, and the trap is live.
        {170,
         [this] {
             idle();
             SOST = 2;
             clickHer_.on();
         }},
        // 520 (+120 from 400): end Loose.
        {520, [this] { endLoose(); }},
        // 720 (+20 from 700): the burst broke; the count starts again.
        {720,
         [this] {
             idle();
             burst_.restart();
         }},
        // 900 (+100 from 800): idle; the last tap is taken.
        {900,
         [this] {
             idle();
             burst_.restart();
         }},
        // 1200 (+100 from 1100): end Win.
        {1200, [this] { endWin(); }},
    }};
};

}  // namespace game
