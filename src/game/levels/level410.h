#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 34, an extra level: a fixed sequence of gestures on the whole scene (`z_all`).
// Steps 0 and 2 want a horizontal swipe, step 1 a vertical one, each either way; step 3 a burst
// of five presses, each of which may still become a vertical swipe (that leads to step 4, a dead
// end whose next press loses); steps 10 to 12 three single taps, the last of which wins.
class Level410 : public AllLevels {
  public:
    explicit Level410(rt::Container& container);

  private:
    // `SOST` after the burst: three taps, the frame being the new step minus 3.
    static constexpr int TAPS = 10;

    void clickAll(rt::PointerEvent& event);
    void clickBurst(rt::PointerEvent& event);
    void clickTap();
    void moving(rt::PointerEvent& event);
    void upping();

    bool _down = false;
    double _startKoord = 0;

    levels::Tap clickAll_{pieces_, zone("z_all"), [this](rt::PointerEvent& e) { clickAll(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Swipe swipe_{_down, _startKoord, levels::Direction::Horizontal};
    levels::Burst burst_{otchet, r1, 100};

    struct SwipeStep {
        int frame;
        int band;
        int hint;  // next step
    };
    // Steps 0 to 2: each swipe plays effect 38 + step.
    static constexpr SwipeStep SWIPES[] = {{2, 300, 1}, {3, 700, 0}, {4, 500, 2}};

    // clang-format off
    levels::Cues cues_{{
        {120, [this] { idle(); }},        // 120 (+20 from 100): the burst is broken
        {335, [this] { idle(); }},        // 335 (+35 from 300)
        {565, [this] { idle(); }},        // 565 (+65 from 500)
        {730, [this] { idle(); }},        // 730 (+30 from 700)
        {970, [this] { idle(); }},        // 970 (+70 from 900): only the losing press is left
        {1180, [this] { endLoose(); }},   // 1180 (+80 from 1100)
        {1440, [this] { idle(); }},       // 1440 (+40 from 1400)
        {1640, [this] { idle(); }},       // 1640 (+40 from 1600)
        {1840, [this] { idle(); }},       // 1840 (+40 from 1800)
        {2105, [this] { endWin(); }},     // 2105 (+105 from 2000)
    }};
    // clang-format on
};

}  // namespace game
