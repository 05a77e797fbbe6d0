#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 25. Two spreads on `z_all`, each followed by a tap on it; the second spread is
// made while a press on `z_all` is held, for a release in that step is the loss. A press on
// `z_her` is the loss at any time before the last wait. After the last tap's animation the scene
// waits for one more press on `z_all`, which sends "Win".
class Level417 : public AllLevels {
  public:
    explicit Level417(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickAll();
    void clickHer();
    void RAZDVIGAEM();
    void upping();

    bool _down = false;

    // clang-format off
    levels::Rows clickAllRows_{{
        {[this] { return SOST == 1 && isIdle(); }, [this] {
             frame(4); effect(67); band(700); nextStep(0); }},
        {inStep(2), [this] { _down = true; }},              // followed
        {[this] { return SOST == 3 && isIdle(); }, [this] {
             frame(6); loop(402); band(1400); nextStep(1); }},
        {inStep(4), [this] { endWin(); hintEnding(); }},
    }};
    levels::Rows spreadRows_{{
        {inStep(0), [this] { SOST = 1; frame(3); effect(66); band(500); nextStep(1); }},
        {inStep(2), [this] {
             SOST = 3; upping_.off(); frame(5); effect(68); band(1100); nextStep(1); }},
    }};

    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); },
                          [this] { return SOST <= 3; }};
    // Takes presses all over the scene, without the hand cursor.
    levels::Tap clickAll_{pieces_, zone("z_all"), [this] { clickAll(); }};
    levels::Spread razdvig_{pieces_, zone("z_all"), [this] { RAZDVIGAEM(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};

    levels::Cues cues_{{
        {245, [this] { hintEnding(); endLoose(); }},        // 245 (+145 from 100)
        {510, [this] { music(412); }},                      // 510 (+10 from 500)
        {530, [this] { idle(); }},                          // 530 (+30 from 500)
        {740, [this] { SOST = 2; idle(); upping_.on(); }},  // 740 (+40 from 700)
        // 900 (+35 from 865): the scene keeps frame 4
        {900, [this] { DEL_LIS(); hintEnding(); endLoose(); }},
        {1120, [this] { music(413); }},                     // 1120 (+20 from 1100)
        {1140, [this] { idle(); }},                         // 1140 (+40 from 1100)
        {1500, [this] { renderOff(); SOST = 4; }},          // 1500 (+100 from 1400)
    }};
    // clang-format on
};

}  // namespace game
