#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 22: the beat. Every 40 ticks a beat falls; the first after 60 ticks. Presses are
// taken only while the beat runs and the scene is idle. Holding the scene (`z_all`) for 50 ticks
// wins, shown at the next beat. A release before then is the wrong move: at the next beat frame 2
// shows, and the level waits in a dead end where the next two taps, each resolved at the
// following beat, lose. The third loss of this level since the app started earns its achievement.
class Level416 : public AllLevels {
  public:
    explicit Level416(rt::Container& container);

  private:
    static constexpr int BEAT = 40;
    // r1 while the beat stands still; it counts only above STILL_BELOW.
    static constexpr int STILL = -100;
    static constexpr int STILL_BELOW = -50;
    static constexpr int LOSSES_FOR_ACHIEVEMENT = 3;
    // Steps: 0 playing, 1 held, 2 released early, 3 and 5 the dead end's taps awaited, 4 and 6
    // those taps made.
    static constexpr int HELD = 1;
    static constexpr int RELEASED = 2;

    void upping();
    void lost();
    void render1(rt::Event& event);

    bool _down = false;

    // A press counts only while the beat runs and the scene is idle.
    // clang-format off
    levels::Rows clickAllRows_{{
        {inStep(0), [this] { hold_.press(); }},             // step 0: the hold starts, band 100
        {inStep(3), [this] { SOST = 4; }},                   // the dead end's first tap
        {inStep(5), [this] { SOST = 6; DEL_LIS(); }},        // and its second
    }};
    // clang-format on
    levels::Tap clickAll_{pieces_, zone("z_all"), [this] { clickAllRows_.run(); },
                          [this] { return r1 >= 0 && isIdle(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Hold hold_{otchet, _down, 100, 50};

    // clang-format off
    levels::Cues cues_{{
        // 150 (+50 from 100): the hold is done
        {150, inStep(0), [this] { hold_.complete(); DEL_LIS(); idle(); SOST = HELD; hintEnding(); }},
        {340, [this] { musicOff(); }},                        // 340 (+40 from 300)
        {425, [this] { endWin(); }},                          // 425 (+125 from 300)
        {670, [this] { idle(); SOST += 1; r1 = 0; }},         // 670 (+70 from 600): the beat again
        {965, [this] { musicOff(); }},                        // 965 (+65 from 900)
        {1065, [this] { lost(); }},                           // 1065 (+165 from 900)
    }};

    // What a beat brings, by the step at the beat.
    levels::Rows beat_{{
        {inStep(HELD),     [this] { r1 = STILL; frame(5); effect(64); band(300); }},
        {inStep(RELEASED), [this] { frame(2); effect(62); r1 = STILL; band(600); }},
        {inStep(4),        [this] { frame(3); effect(62); r1 = STILL; band(600); }},
        {inStep(6),        [this] { frame(4); effect(63); r1 = STILL; band(900); }},
        {{},               [this] { r1 = 0; }},              // nothing new: the next beat
    }};
    // clang-format on
};

}  // namespace game
