#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 18, hidden key 2: drag the figure (`z_her`) down to win. A press on it released
// before the drag, and a press on the woman (`z_baba`), are gags that may be played any number of
// times; the fridge (`z_holod`) and the toilet (`z_wc`) lose. The step and the hint step stay 0.
class Level404 : public AllLevels {
  public:
    explicit Level404(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickHer(rt::PointerEvent& event);
    void clickBaba();
    void clickHolod();
    void clickWc();
    void moving(rt::PointerEvent& event);
    void upping();

    bool _down = false;
    double _startY = 0;

    levels::Guard idle_ = [this] { return isIdle(); };
    levels::Tap clickHer_{pieces_, zone("z_her"), [this](rt::PointerEvent& e) { clickHer(e); },
                          idle_};
    levels::Tap clickBaba_{pieces_, zone("z_baba"), [this] { clickBaba(); }, idle_};
    levels::Tap clickHolod_{pieces_, zone("z_holod"), [this] { clickHolod(); }, idle_};
    levels::Tap clickWc_{pieces_, zone("z_wc"), [this] { clickWc(); }, idle_};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Drag drag_{_down, _startY};

    // clang-format off
    levels::Cues cues_{{
        {210, [this] { effect(146); }},   // 210 (+110 from 100)
        {300, [this] { endLoose(); }},    // 300 (+200 from 100)
        {670, [this] { endLoose(); }},    // 670 (+170 from 500)
        {855, [this] { idle(); }},        // 855 (+55 from 800)
        {1055, [this] { idle(); }},       // 1055 (+55 from 1000)
        {1450, [this] { endWin(); }},     // 1450 (+150 from 1300)
    }};
    // clang-format on
};

}  // namespace game
