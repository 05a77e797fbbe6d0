#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"
#include "game/state/all_events.h"

namespace game {

// Play position 27, hidden key 6: the tools. Three tools lie on the scene (`z_inst1` to
// `z_inst3`); picking one switches all input off and, after its animation, makes the figure
// (`z_her`) live. After tool 1 or 2 the tap on the figure is the loss (a dead end; the loss after
// tool 2 also earns the level's achievement). After tool 3 the figure must be held for 50 ticks:
// a release before then loses, a completed hold wins.
class Level419 : public AllLevels {
  public:
    explicit Level419(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    // Steps: the tool picked, 1 to 3.
    static constexpr int TOOL_3 = 3;

    void click1();
    void click2();
    void click3();
    void clickHer();
    void upping();
    // The figure turns live once a tool's animation is over.
    void herLive();

    levels::Tap click1_{pieces_, zone("z_inst1"), [this] { click1(); }, inStep(0)};
    levels::Tap click2_{pieces_, zone("z_inst2"), [this] { click2(); }, inStep(0)};
    levels::Tap click3_{pieces_, zone("z_inst3"), [this] { click3(); }, inStep(0)};
    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};

    // clang-format off
    levels::Cues cues_{{
        {140, [this] { herLive(); }},                         // 140 (+40 from 100): after tool 1
        {385, [this] { effect(148); }},                       // 385 (+85 from 300)
        {575, [this] { endLoose(); }},                        // 575 (+275 from 300): after tool 1
        {870, [this] { herLive(); }},                         // 870 (+70 from 800): after tool 2
        // 1275 (+275 from 1000): after tool 2, with the level's achievement
        {1275, [this] { send(AllEvents::ACH_IN_LEVEL); endLoose(); }},
        {1570, [this] { herLive(); }},                        // 1570 (+70 from 1500): after tool 3
        // 1750 (+50 from 1700): the hold is done
        {1750, [this] { DEL_LIS(); frame(8); once(415); band(2500); hintEnding(); }},
        {2233, [this] { effect(143); }},                      // 2233 (+233 from 2000)
        {2315, [this] { endLoose(); }},                       // 2315 (+315 from 2000): let go early
        {2750, [this] { frame(9); effect(77); }},             // 2750 (+250 from 2500)
        {2860, [this] { endWin(); }},                         // 2860 (+360 from 2500)
    }};
    // clang-format on
};

}  // namespace game
