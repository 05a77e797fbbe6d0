#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"
#include "game/state/all_events.h"

namespace game {

// Play position 13. A spread over `z_her` first; until then a release over `z_her` is the loss.
// The spread turns `z_her` into a press zone, and four taps on it play the figure's animation in
// parts; the fourth earns the level's achievement and leads to tap to finish.
class Level425 : public AllLevels {
  public:
    explicit Level425(rt::Container& container);

  private:
    void clickHer();
    void RAZDVIGAEM();

    // clang-format off
    levels::Rows clickHerRows_{{
        // step 0, a release tap: the loss
        {inStep(0), [this] { DEL_LIS(); frame(2); effect(99); band(100); hintEnding(); }},
        {inStep(1), [this] {
             SOST = 2; frame(4); play("her", 2); effect(100); band(600); nextStep(1); }},
        {inStep(2), [this] { SOST = 3; play("her", 90); effect(101); band(800); nextStep(1); }},
        {inStep(3), [this] { SOST = 4; play("her", 147); effect(102); band(1000); nextStep(1); }},
        {inStep(4), [this] {
             SOST = 5; DEL_LIS(); frame(5); send(AllEvents::ACH_IN_LEVEL); music(417);
             band(1500); nextStep(2); }},
    }};

    levels::Tap clickHerRelease_{pieces_, zone("z_her"), [this] { clickHer(); }, {},
                                 levels::Tap::Edge::Release};
    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); },
                          [this] { return isIdle(); }};
    levels::Spread razdvig_{pieces_, zone("z_her"), [this] { RAZDVIGAEM(); }};

    levels::Cues cues_{{
        {215, [this] { endLoose(); }},                      // 215 (+115 from 100)
        {420, [this] { idle(); }},                          // 420 (+20 from 400)
        {690, [this] { idle(); }},                          // 690 (+90 from 600)
        {860, [this] { idle(); }},                          // 860 (+60 from 800)
        {1100, [this] { idle(); }},                         // 1100 (+100 from 1000)
        {1560, [this] { effect(140); }},                    // 1560 (+60 from 1500)
        {1600, [this] { tapToFinish(); }},                  // 1600 (+100 from 1500)
    }};
    // clang-format on
};

}  // namespace game
