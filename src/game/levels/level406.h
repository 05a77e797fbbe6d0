#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 9: the cycle. An animation (`gamplay`) with its sound runs in a cycle of 135
// ticks from the start; the player must be pressing the scene (`z_all`) at the moment a cycle
// ends. A press and a release at any time is the wrong move: input goes off at once and the loss
// plays when the cycle ends. With nothing pressed at a cycle's end the next cycle begins. The win
// ends with a tap to finish.
class Level406 : public AllLevels {
  public:
    explicit Level406(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    static constexpr int CYCLE = 135;
    // Steps: 0 playing, 1 released (the loss waits for the cycle's end), 3 an ending runs.
    static constexpr int RELEASED = 1;
    static constexpr int ENDING = 3;

    void clickAll();
    void upping();
    void render1(rt::Event& event);

    bool _down = false;

    levels::Tap clickAll_{pieces_, zone("z_all"), [this] { clickAll(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};

    // The cycle's end, by the step and the press.
    // clang-format off
    levels::Rows cycleEnd_{{
        // step 0, held over the end: the win
        {[this] { return SOST == 0 && _down; },
         [this] { DEL_LIS(); nextStep(1); SOST = ENDING; frame(3); once(408); band(500); }},
        // step 0, nothing pressed: the next cycle
        {inStep(0), [this] { play("gamplay", 2); once(406); r1 = 0; }},
        // step 1, released before: the loss
        {inStep(RELEASED), [this] { frame(2); once(407); SOST = ENDING; band(100); }},
    }};

    levels::Cues cues_{{
        {220, [this] { musicOff(); }},                // 220 (+120 from 100)
        {280, [this] { endLoose(); }},                // 280 (+180)
        {640, [this] { frame(4); music(404); }},      // 640 (+140 from 500)
        {760, [this] { tapToFinish(); }},             // 760 (+260): clickWin on the scene
    }};
    // clang-format on
};

}  // namespace game
