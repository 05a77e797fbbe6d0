#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 6, hidden key 1: the power gauge. The figure (`z_her`) must be dragged down, then
// the kick zone (`z_kick`) tapped while the gauge (`shkala`) stands above 0, then the figure
// tapped. The gauge runs from the start in a cycle of 90 ticks through power 0, 1, 2, 1 and 0. A
// kick before the drag loses at once, with a picture chosen by the power at that moment; a kick
// after the drag at power 0 loses; at power 1 or 2 the gauge stops and, 120 ticks later, a tap on
// the figure wins.
class Level403 : public AllLevels {
  public:
    explicit Level403(rt::Container& container);

  private:
    // Steps: 0 before the drag, 1 dragged, 2 kicked, 10 kicked too early.
    static constexpr int DRAGGED = 1;
    static constexpr int KICKED = 2;
    static constexpr int KICKED_EARLY = 10;

    void clickHer(rt::PointerEvent& event);
    void clickKick();
    void UDARILI();
    void upping();
    void moving(rt::PointerEvent& event);
    // The gauge's row at this count (hint re-targeting only in step 1).
    void gaugeHint(int step);
    void render1(rt::Event& event);

    bool _down = false;
    double _startY = 0;
    int _launchInt = 0;

    levels::Tap clickHer_{pieces_, zone("z_her"), [this](rt::PointerEvent& e) { clickHer(e); }};
    levels::Tap clickKick_{pieces_, zone("z_kick"), [this] { clickKick(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Drag drag_{_down, _startY};

    // clang-format off
    levels::Cues cues_{{
        {230, [this] { endLoose(); }},    // 230 (+130 from 100): early kick at power 0
        {585, [this] { effect(145); }},   // 585 (+85 from 500)
        {660, [this] { endLoose(); }},    // 660 (+160 from 500): early kick at power 1
        {945, [this] { endLoose(); }},    // 945 (+145 from 800): early kick at power 2
        {1330, [this] { endLoose(); }},   // 1330 (+130 from 1200): kick at power 0
        {1620, [this] { idle(); }},       // 1620 (+120 from 1500): the figure takes the last tap
        {2170, [this] { endWin(); }},     // 2170 (+170 from 2000)
    }};

    // The gauge, by the count r1: `shkala` plays on, and the power from here.
    levels::Cues gauge_{{
        {15, [this] { play("shkala", 15); _launchInt = 1; gaugeHint(1); }},
        {30, [this] { play("shkala", 30); _launchInt = 2; }},
        {45, [this] { play("shkala", 45); _launchInt = 2; }},
        {60, [this] { play("shkala", 60); _launchInt = 1; }},
        {75, [this] { play("shkala", 75); _launchInt = 0; gaugeHint(2); }},
        {90, [this] { play("shkala", 2); r1 = 0; _launchInt = 0; }},
    }};
    // clang-format on
};

}  // namespace game
