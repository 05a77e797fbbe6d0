#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 15, hidden key 4: four taps on the scene (`z_all`), then a swipe up on it. The
// fourth tap starts the music and the washing loop and brings the release and move handlers; a
// press released there without the swipe loses, the loop playing on.
class Level412 : public AllLevels {
  public:
    explicit Level412(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    // `SOST` once the swipe is wanted.
    static constexpr int SWIPE = 4;

    void clickAll(rt::PointerEvent& event);
    void moving(rt::PointerEvent& event);
    void upping();

    bool _down = false;
    double _startY = 0;

    levels::Tap clickAll_{pieces_, zone("z_all"), [this](rt::PointerEvent& e) { clickAll(e); },
                          [this] { return isIdle(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Swipe swipe_{_down, _startY, levels::Direction::Up};

    // clang-format off
    levels::Cues cues_{{
        {160, [this] { idle(); }},                                     // 160 (+60 from 100)
        {350, [this] { idle(); }},                                     // 350 (+50 from 300)
        // 550 (+25 from 525): the scene stays on frame 5, music and loop going on
        {550, [this] { DEL_LIS(); hintEnding(); endLoose(); }},
        {865, [this] { musicOff(); }},                                 // 865 (+65 from 800)
        {1045, [this] { endWin(); }},                                  // 1045 (+245 from 800)
    }};
    // clang-format on
};

}  // namespace game
