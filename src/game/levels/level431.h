#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 1, hidden key 8. Five quick taps on the scene (`z_all`, a burst with a 20-tick
// window) win. The first broken burst is only a gag: frame 2, effect 122, input locked for 100
// ticks and the count from zero again. The second broken burst is the loss: frame 3, effect 123,
// "Loose" 135 ticks later. A completed burst, in either try, is the win: frame 4 and once 433,
// effect 138 after 75 ticks, "Win" 370 ticks after the fifth tap.
class Level431 : public AllLevels {
  public:
    explicit Level431(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickAll();

    // tap z_all, accepted while otchet is below 300: idle or inside the burst band 100 to 119;
    // taps during the lock and the endings are ignored.
    levels::Tap clickAll_{pieces_, zone("z_all"), [this] { clickAll(); },
                          [this] { return otchet < 300; }};
    // r1 + 1 and band 100 per tap; the fifth completes it; broken at cue 120.
    levels::Burst burst_{otchet, r1, 100, 20};

    // Cues of render1: cue (+ ticks after its band start), the step it holds in, its effects.
    // clang-format off
    levels::Cues cues_{{
        // 120 (+20), step 0: the window ran out: a gag, locked until cue 500
        {120, inStep(0), [this] { effect(122); frame(2); r1 = 0; SOST = 1; band(400); }},
        // 120 (+20), step 1: the window ran out again: the loss
        {120, inStep(1), [this] { effect(123); frame(3); DEL_LIS(); band(600); hintEnding(); }},
        {500, [this] { idle(); }},         // 500 (+100): taps are taken again, counting from zero
        {735, [this] { endLoose(); }},     // 735 (+135)
        {975, [this] { effect(138); }},    // 975 (+75 from 900)
        {1270, [this] { endWin(); }},      // 1270 (+370)
    }};
    // clang-format on
};

}  // namespace game
