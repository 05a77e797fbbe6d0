#pragma once

#include <array>
#include <vector>

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 11, hidden key 0. Five items, each drawn alike on the board, on the still shark
// and on the shark of each of the three fish animations, toggle between their two frames on a
// tap. The pinch works only while all five board items show frame 1 (as at start), and 40 ticks
// later `z_final` takes the winning tap. The fish are decoys taken on release: each plays its
// animation, and the third fish of the attempt is the loss. All five items on frame 2 earn the
// level's achievement, again at every zoom gesture while they stay so.
class Level402 : public AllLevels {
  public:
    explicit Level402(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    static constexpr int ITEMS = 5;
    static constexpr int FISHES = 3;
    // The hint step of the pinch, after those of the five items.
    static constexpr int PINCH_STEP = 5;

    void CLICK_ALL_IT(int index);
    void click_all_fishes(int index);
    // Yes when all five board items show frame 1; all five on frame 2 sends "AchInLevel".
    bool TEST_1_KADR();
    void razdvig(rt::ZoomEvent& event);
    void RAZDVIGAEV();
    void clickFinal();

    // The lowest index whose board item shows frame 2 (ITEMS when none does).
    int firstOnSecond() const;

    // Items 0 to 4: on the board (the ones tested), in the still shark, in the three fish
    // animations' sharks.
    std::vector<rt::Clip*> _arr1, _arr2, _arr3, _arr4, _arr5;
    std::vector<rt::Clip*> _fishAnim;

    // clang-format off
    levels::Tap click1_{pieces_, zone("z_it1"), [this] { CLICK_ALL_IT(0); },
                        [this] { return isIdle(); }};
    levels::Tap click2_{pieces_, zone("z_it2"), [this] { CLICK_ALL_IT(1); },
                        [this] { return isIdle(); }};
    levels::Tap click3_{pieces_, zone("z_it3"), [this] { CLICK_ALL_IT(2); },
                        [this] { return isIdle(); }};
    levels::Tap click4_{pieces_, zone("z_it4"), [this] { CLICK_ALL_IT(3); },
                        [this] { return isIdle(); }};
    levels::Tap click5_{pieces_, zone("z_it5"), [this] { CLICK_ALL_IT(4); },
                        [this] { return isIdle(); }};
    levels::Tap clickFish1_{pieces_, zone("z_fish1"), [this] { click_all_fishes(0); },
                            [this] { return isIdle(); }, levels::Tap::Edge::Release};
    levels::Tap clickFish2_{pieces_, zone("z_fish2"), [this] { click_all_fishes(1); },
                            [this] { return isIdle(); }, levels::Tap::Edge::Release};
    levels::Tap clickFish3_{pieces_, zone("z_fish3"), [this] { click_all_fishes(2); },
                            [this] { return isIdle(); }, levels::Tap::Edge::Release};
    levels::Tap clickFinal_{pieces_, zone("z_final"), [this] { clickFinal(); }};
    levels::Zoom razdvig_{pieces_, _sprite.get(), [this](rt::ZoomEvent& e) { razdvig(e); }};

    levels::Cues cues_{{
        {170, [this] { idle(); }},                          // 170 (+70 from 100)
        {420, [this] { endLoose(); }},                      // 420 (+120 from 300)
        {610, [this] { idle(); }},                          // 610 (+10 from 600)
        {810, [this] { music(401); }},                      // 810 (+10 from 800)
        {840, [this] { idle(); clickFinal_.on(); }},        // 840 (+40 from 800)
        {1170, [this] { endWin(); }},                       // 1170 (+170 from 1000)
    }};
    // clang-format on
};

}  // namespace game
