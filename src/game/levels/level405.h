#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 20, hidden key 3. A drag of `z_her` up or down by more than 50 px (letting go
// before is the loss), then a spread anywhere on the scene, then a release tap over the spider
// `z_pauk`. A release tap over `z_pauk` in an earlier step is that step's loss, each with its
// own frame and sound.
class Level405 : public AllLevels {
  public:
    explicit Level405(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickHer(rt::PointerEvent& event);
    void clickPauk();
    void moving(rt::PointerEvent& event);
    void upping();
    void RAZDVIGAEV();

    bool _down = false;
    double _startY = 0;

    levels::Tap clickHer_{pieces_, zone("z_her"), [this](rt::PointerEvent& e) { clickHer(e); },
                          inStep(0)};
    levels::Tap clickPauk_{pieces_, zone("z_pauk"), [this] { clickPauk(); },
                           [this] { return isIdle(); }, levels::Tap::Edge::Release};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Spread razdvig_{pieces_, _sprite.get(), [this] { RAZDVIGAEV(); }, inStep(1)};
    levels::Drag drag_{_down, _startY, levels::Direction::Vertical, 50};

    // clang-format off
    levels::Cues cues_{{
        {240, [this] { endLoose(); }},                      // 240 (+140 from 100)
        {425, [this] { idle(); razdvig_.on(); }},           // 425 (+25 from 400)
        {625, [this] { idle(); }},                          // 625 (+25 from 600)
        {1000, [this] { endLoose(); }},                     // 1000 (+200 from 800)
        {1460, [this] { endLoose(); }},                     // 1460 (+260 from 1200)
        {1920, [this] { endWin(); }},                       // 1920 (+220 from 1700)
    }};
    // clang-format on
};

}  // namespace game
