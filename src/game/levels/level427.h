#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 33: the kitchen. Five quick taps on the pan (`z_skovor`, a burst with a 20-tick
// window) win; a broken burst only starts the count again. A first tap on the shovel (`z_lop`) or
// the cupboard (`z_kast`) switches all input off and blocks the hint button; after a pause the
// other of the two turns live, its tap makes `z_her` live, and the tap on `z_her` loses: a chain
// that can only end in the loss.
class Level427 : public AllLevels {
  public:
    explicit Level427(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    // The chains: the shovel first, or the cupboard first.
    static constexpr int SHOVEL_FIRST = 1;
    static constexpr int CUPBOARD_FIRST = 2;

    void clickLop();
    void clickKast();
    void clickSkovor();
    void clickHer();

    levels::Tap clickLop_{pieces_, zone("z_lop"), [this] { clickLop(); }};
    levels::Tap clickKast_{pieces_, zone("z_kast"), [this] { clickKast(); }};
    levels::Tap clickSkovor_{pieces_, zone("z_skovor"), [this] { clickSkovor(); }};
    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); }};
    levels::Burst burst_{otchet, r1, 1300, 20};

    levels::Cues cues_{{
        // 135 (+35 from 100): the cupboard turns live.
        {135,
         [this] {
             idle();
             clickKast_.on();
         }},
        // 325 (+25 from 300): the figure turns live.
        {325,
         [this] {
             idle();
             clickHer_.on();
         }},
        // 655 (+155 from 500): end Loose.
        {655, [this] { endLoose(); }},
        // 925 (+25 from 900): the shovel turns live.
        {925,
         [this] {
             idle();
             clickLop_.on();
         }},
        // 1135 (+35 from 1100): the figure turns live.
        {1135,
         [this] {
             idle();
             clickHer_.on();
         }},
        // 1320 (+20 from 1300): the burst broke; the count starts again.
        {1320,
         [this] {
             idle();
             burst_.restart();
         }},
        // 1615 (+115 from 1500): effect 139.
        {1615, [this] { effect(139); }},
        // 1735 (+235): end Win.
        {1735, [this] { endWin(); }},
    }};
};

}  // namespace game
