#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 4: the guessing character. It asks three questions; the player may answer yes
// (`z_yes`) or no (`z_no`), but the third answer, in any mix, loses. Five quick taps on the
// character (`z_akin`, a burst with a 20-tick window) while a question is shown win; a broken
// burst only starts the count again. The scene opens with 90 ticks that take no input. The third
// press on `z_no`, whenever it comes, earns the level's achievement.
class Level420 : public AllLevels {
  public:
    explicit Level420(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickYes();
    void clickNo();
    // An answer, shown by its clip: the next question, or after the third the loss.
    void CLICK_VYBOR(const char* answerClip);
    void clickAkin();

    // Presses on z_no so far, taken as answers or not.
    int _noACH = 0;

    levels::Tap clickYes_{pieces_, zone("z_yes"), [this] { clickYes(); }};
    levels::Tap clickNo_{pieces_, zone("z_no"), [this] { clickNo(); }};
    // Idle, or inside the burst band after its first tick: two taps between the same two ticks
    // count once.
    levels::Tap clickAkin_{pieces_, zone("z_akin"), [this] { clickAkin(); },
                           [this] { return isIdle() || otchet > 800; }};
    levels::Burst burst_{otchet, r1, 800, 20};

    levels::Cues cues_{{
        // 60 (+30 from the opening band 30): the first question.
        {60,
         [this] {
             frame(2);
             effect(78);
         }},
        // 120 (+90): idle.
        {120, [this] { idle(); }},
        // 320 (+20 from 300): the second question on frame 3, the third on frame 4.
        {320,
         [this] {
             frame(SOST + 2);
             effect(78 + SOST);
         }},
        // 350 (+50): idle.
        {350, [this] { idle(); }},
        // 520 (+20 from 500): the third answer was one too many.
        {520,
         [this] {
             frame(5);
             once(416);
         }},
        // 700 (+200): end Loose.
        {700, [this] { endLoose(); }},
        // 820 (+20 from 800): the burst broke; the count starts again.
        {820,
         [this] {
             idle();
             burst_.restart();
         }},
        // 1165 (+165 from 1000): end Win.
        {1165, [this] { endWin(); }},
    }};
};

}  // namespace game
