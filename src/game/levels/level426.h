#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 29. Every move is on the figure `z_her`, but for the decoy `z_wc`, whose release
// tap loses until the spread. A spread over `z_her`; then a burst of five pokes on it, each poke
// before the 20th tick after the one before; the pokes of the broken series count over the whole
// attempt, and a series that breaks with three or more counted is the loss, ending in tap to
// lose. The burst brings back the zoom on `z_her` for a pinch; the pinch brings `z_her` back for
// a tap, and the tap after it plays the win.
class Level426 : public AllLevels {
  public:
    explicit Level426(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickWC();
    void clickHer();
    void razdvig(rt::ZoomEvent& event);
    void RAZDVIGAEM();
    void poke();

    // Pokes of the broken series, over the whole attempt; three lose when a series breaks.
    int num_clicks = 0;

    levels::Tap clickWC_{
        pieces_, zone("z_wc"), [this] { clickWC(); }, {}, levels::Tap::Edge::Release};
    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); }};
    levels::Zoom razdvig_{pieces_, zone("z_her"), [this](rt::ZoomEvent& e) { razdvig(e); }};
    levels::Burst burst_{otchet, r1, 600, 20};

    // clang-format off
    levels::Rows clickHerRows_{{
        {inStep(0), [this] { poke(); }},
        // step 1, any cue: the tap after the pinch
        {inStep(1), [this] { SOST = 2; nextStep(4); frame(6); effect(109); band(1200); }},
        // step 2, idle: the final tap
        {[this] { return SOST == 2 && isIdle(); }, [this] {
             DEL_LIS(); frame(7); once(426); band(1400); hintEnding(); }},
    }};

    levels::Cues cues_{{
        {225, [this] { endLoose(); }},                      // 225 (+125 from 100)
        {420, [this] { idle(); clickHer_.on(); }},          // 420 (+20 from 400)
        // 620 (+20 from 600): the series broke
        {620, [this] {
             burst_.restart();
             if (num_clicks >= 3) { DEL_LIS(); frame(11); hintEnding(); band(2200); }
             else idle(); }},
        {825, [this] { idle(); SOST = 1; razdvig_.on(); }}, // 825 (+25 from 800)
        {1020, [this] { clickHer_.on(); }},                 // 1020 (+20 from 1000), runs on
        {1235, [this] { idle(); }},                         // 1235 (+235 / +35 from 1200)
        {1610, [this] { frame(8); effect(110); }},          // 1610 (+210 from 1400)
        {1720, [this] { endWin(); }},                       // 1720 (+320 from 1400)
        {2215, [this] { loop(406); }},                      // 2215 (+15 from 2200)
        {2295, [this] { tapToFinish(false); }},             // 2295 (+95 from 2200): tap to lose
    }};
    // clang-format on
};

}  // namespace game
