#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 21: the whole scene. Five quick taps on the scene (`z_all`, a burst counted in
// the step) win. A broken burst is a dead end: frame 2, the whole-scene zone off, the hint button
// blocked, and only `z_atm` live, whose tap loses. Before that a tap on `z_atm` while idle is a
// harmless gag.
class Level422 : public AllLevels {
  public:
    explicit Level422(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    // The step after a broken burst: only the losing tap on z_atm is left.
    static constexpr int DEAD_END = 10;

    void clickAll();
    void clickAtm();

    levels::Tap clickAll_{pieces_, zone("z_all"), [this] { clickAll(); }};
    levels::Tap clickAtm_{pieces_, zone("z_atm"), [this] { clickAtm(); },
                          [this] { return isIdle(); }};
    levels::Burst burst_{otchet, SOST, 200, 20};

    levels::Cues cues_{{
        // 120 (+20 from 100): the end of the gag.
        {120, [this] { idle(); }},
        // 220 (+20 from 200): the burst broke: the dead end.
        {220,
         [this] {
             SOST = DEAD_END;
             hintEnding();
             frame(2);
             effect(89);
             band(300);
             clickAll_.off();
         }},
        // 345 (+45): idle; only z_atm is live.
        {345, [this] { idle(); }},
        // 830 (+330 from 500): end Loose.
        {830, [this] { endLoose(); }},
        // 1620 (+120 from 1500): effect 141.
        {1620, [this] { effect(141); }},
        // 1850 (+350): frame 5; effect 90.
        {1850,
         [this] {
             frame(5);
             effect(90);
         }},
        // 1950 (+450): end Win.
        {1950, [this] { endWin(); }},
    }};
};

}  // namespace game
