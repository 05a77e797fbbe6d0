#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 32, the last of the main sequence. Two stages, each passed by a pinch; in each
// stage release taps on `z_all` play gags and the third is the loss. The second pinch turns
// `z_all` into a press zone whose tap plays the win. Every pinch plays effect 36 first.
class Level409 : public AllLevels {
  public:
    explicit Level409(rt::Container& container);

  private:
    // Steps of the second stage.
    static constexpr int STAGE2 = 10;

    void clickAll();
    void clickWin();
    void RAZDVIGAEM();

    bool inStage1() const { return SOST <= 2; }
    bool inStage2() const { return SOST >= STAGE2 && SOST <= STAGE2 + 2; }

    // clang-format off
    levels::Rows clickAllRows_{{
        // steps 0 and 1: a gag
        {[this] { return SOST <= 1; }, [this] {
             SOST += 1; frame(2); play("her_gas", 2); effect(32); band(100); }},
        // step 2: the third gag is the loss
        {inStep(2), [this] {
             SOST = 3; frame(2); play("her_gas", 2); effect(32); DEL_LIS(); hintEnding();
             band(300); }},
        {inStep(STAGE2), [this] { SOST = 11; frame(5); effect(37); band(900); }},
        {inStep(STAGE2 + 1), [this] { SOST = 12; frame(6); effect(33); band(1100); }},
        {inStep(STAGE2 + 2), [this] {
             SOST = 13; frame(7); DEL_LIS(); hintEnding(); effect(35); band(1300); }},
    }};
    levels::Rows pinchRows_{{
        {[this] { return inStage1(); }, [this] {
             effect(36); SOST = STAGE2; frame(4); band(700); nextStep(0); }},
        {[this] { return inStage2(); }, [this] {
             effect(36); DEL_LIS(); frame(8); band(1600); nextStep(1); }},
    }};

    levels::Tap clickAll_{pieces_, zone("z_all"), [this] { clickAll(); },
                          [this] { return isIdle(); }, levels::Tap::Edge::Release};
    levels::Tap clickWin_{pieces_, zone("z_all"), [this] { clickWin(); }};
    levels::Pinch razdvig_{pieces_, _sprite.get(), [this] { RAZDVIGAEM(); },
                           [this] { return isIdle(); }};

    levels::Cues cues_{{
        {115, [this] { idle(); }},                          // 115 (+15 from 100)
        {350, [this] { frame(3); effect(34); }},            // 350 (+50 from 300)
        {430, [this] { endLoose(); }},                      // 430 (+130 from 300)
        {720, [this] { music(1); idle(); }},                // 720 (+20 from 700)
        {950, [this] { idle(); }},                          // 950 (+50 from 900)
        {1175, [this] { idle(); }},                         // 1175 (+75 from 1100)
        {1375, [this] { endLoose(); }},                     // 1375 (+75 from 1300)
        {1620, [this] { music(408); }},                     // 1620 (+20 from 1600)
        {1655, [this] { idle(); clickWin_.on(); }},         // 1655 (+55 from 1600)
        {1905, [this] { endWin(); }},                       // 1905 (+105 from 1800)
    }};
    // clang-format on
};

}  // namespace game
