#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 30. A pinch first; then `z_but` is held for 50 ticks. Before the pinch `z_but`
// takes only release taps, and one is the loss; after it an early release of the hold is the
// other loss. Both loss animations turn the gag zones `z_lop1` and `z_lop2` on until "Loose".
class Level423 : public AllLevels {
  public:
    explicit Level423(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickBut();
    void click1();
    void click2();
    void RAZDVIGAEM();
    void upping();

    // The loss picture of the step, whose lop1 and lop2 the gag zones play.
    const char* pole() const { return SOST == 0 ? "pole1" : "pole2"; }
    void lossZonesOn();

    bool _down = false;

    levels::Tap clickButRelease_{pieces_, zone("z_but"), [this] { clickBut(); }, inStep(0),
                                 levels::Tap::Edge::Release};
    levels::Tap clickBut_{pieces_, zone("z_but"), [this] { clickBut(); }, inStep(1)};
    levels::Tap click1_{pieces_, zone("z_lop1"), [this] { click1(); }};
    levels::Tap click2_{pieces_, zone("z_lop2"), [this] { click2(); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Pinch razdvig_{pieces_, _sprite.get(), [this] { RAZDVIGAEM(); }, inStep(0)};
    levels::Hold hold_{otchet, _down, 600, 50};

    // clang-format off
    levels::Cues cues_{{
        {270, [this] { DEL_LIS(); endLoose(); }},           // 270 (+170 from 100)
        // 425 (+25 from 400): the hold may start
        {425, [this] { clickBut_.on(); idle(); upping_.on(); }},
        // 650 (+50 from 600): the hold is complete
        {650, [this] {
             hold_.complete(); DEL_LIS(); frame(5); once(422); band(1000); hintEnding(); }},
        {1025, [this] { musicOff(); }},                     // 1025 (+25 from 1000)
        {1205, [this] { endWin(); }},                       // 1205 (+205 from 1000)
        {1720, [this] { DEL_LIS(); endLoose(); }},          // 1720 (+220 from 1500)
    }};
    // clang-format on
};

}  // namespace game
