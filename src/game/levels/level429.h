#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 28, hidden key 7: hold, then a series. The player holds the scene (`z_all`) for
// 100 ticks. The first early release is forgiven: a gag and, after 130 ticks, a new try; the
// second loses. Once the hold is done the scene shows frame 4, and 85 ticks later a 220-tick
// window opens in which five taps win at once; a window closing with fewer loses at once, the
// scene keeping its picture.
class Level429 : public AllLevels {
  public:
    explicit Level429(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    // `SOST` while the window is open.
    static constexpr int WINDOW = 10;

    void clickAll();
    void upping();

    bool _down = false;

    levels::Tap clickAll_{pieces_, zone("z_all"), [this] { clickAll(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Hold hold_{otchet, _down, 100, 100};
    levels::Series series_{r1, 5};

    // clang-format off
    levels::Cues cues_{{
        {200, [this] { frame(4); effect(116); band(300); hold_.complete(); retarget(1); }},    // 200 (+100)
        {385, [this] { SOST = WINDOW; band(500); retarget(2); series_.open(); }},               // 385 (+85 from 300)
        // 720 (+220 from 500): the window closed short of five
        {720, inStep(WINDOW), [this] { series_.close(); DEL_LIS(); hintEnding(); endLoose(); }},
        {893, [this] { effect(152); }},                                                         // 893 (+93 from 800)
        {1035, [this] { endWin(); }},                                                           // 1035 (+235)
        {1430, [this] { idle(); }},                     // 1430 (+130 from 1300): the hold may be tried again
        {1920, [this] { DEL_LIS(); hintEnding(); endLoose(); }},                                // 1920 (+320 from 1600)
    }};
    // clang-format on
};

}  // namespace game
