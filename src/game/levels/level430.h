#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 16: drag the wardrobe (`z_kast`) down first, then the iron (`z_utug`); a tap
// finishes. A wrong first move, a press on the iron or a press on the wardrobe released before
// its drag, leaves a dead end where the iron's next press loses; the iron released before its
// own drag loses too.
class Level430 : public AllLevels {
  public:
    explicit Level430(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    // `SOST` values: the dead end, and the iron's turn.
    static constexpr int DEAD_END = 1;
    static constexpr int IRON = 2;

    void clickKast(rt::PointerEvent& event);
    void clickUtug(rt::PointerEvent& event);
    void moving(rt::PointerEvent& event);
    void upping();
    void CLICK_LOOSE_1();

    double _startY = 0;
    bool _down = false;

    levels::Tap clickUtug_{pieces_, zone("z_utug"), [this](rt::PointerEvent& e) { clickUtug(e); },
                           [this] { return isIdle(); }};
    levels::Tap clickKast_{pieces_, zone("z_kast"), [this](rt::PointerEvent& e) { clickKast(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Drag drag_{_down, _startY};

    // clang-format off
    levels::Cues cues_{{
        {200, [this] { idle(); }},                    // 200 (+100 from 100): only the iron is left
        {540, [this] { endLoose(); }},                // 540 (+140 from 400)
        {885, [this] { effect(154); }},               // 885 (+85 from 800)
        {905, [this] { idle(); loop(403); }},         // 905 (+105 from 800)
        {1190, [this] { endLoose(); }},               // 1190 (+90 from 1100)
        {1420, [this] { loop(404); }},                // 1420 (+20 from 1400)
        {1490, [this] { tapToFinish(); }},            // 1490 (+90 from 1400)
    }};
    // clang-format on
};

}  // namespace game
