#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 26: drag the woman (`z_baba`) more than 50 px down; the first two taps on the
// man (`z_her`) are gags and the third loses. 100 ticks after the drag a window of 200 ticks
// opens in which the seventh tap on `z_baba` wins at once; a window that closes short loses.
class Level415 : public AllLevels {
  public:
    explicit Level415(rt::Container& container);

  private:
    // `SOST` after the drag, and while the window is open (10 + taps so far).
    static constexpr int DRAGGED = 5;
    static constexpr int WINDOW = 10;

    void clickHer();
    void clickBaba(rt::PointerEvent& event);
    void moving(rt::PointerEvent& event);
    void upping();

    bool _down = false;
    double _startY = 0;

    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); }};
    levels::Tap clickBaba_{pieces_, zone("z_baba"), [this](rt::PointerEvent& e) { clickBaba(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Drag drag_{_down, _startY, levels::Direction::Down, 50};
    levels::Series series_{r1, 7};

    // clang-format off
    levels::Cues cues_{{
        {160, [this] { idle(); }},                                        // 160 (+60 from 100)
        {390, [this] { endLoose(); }},                                    // 390 (+90 from 300)
        // 700 (+100 from 600): the window opens while the band runs on
        {700, [this] { SOST = WINDOW; series_.open(); }},
        // 900 (+300 from 600): the window closed short; the scene stays on frame 2
        {900, [this] { series_.close(); DEL_LIS(); hintEnding(); endLoose(); }},
        {1255, [this] { endWin(); }},                                     // 1255 (+155 from 1100)
    }};
    // clang-format on
};

}  // namespace game
