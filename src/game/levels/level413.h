#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 14, hidden key 5: the snake. A swipe up that may start anywhere on the scene,
// then a swipe left of more than 50 px that must start on the snake (`z_snake`); there a release
// before the swipe loses. Five gag zones (`z_og1` to `z_og5`) each play their gag once.
class Level413 : public AllLevels {
  public:
    explicit Level413(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    static constexpr int GAGS = 5;

    void clickAll(rt::PointerEvent& event);
    void clickOG(int index);
    void clickSnake();
    void moving(rt::PointerEvent& event);
    void upping();

    bool _down = false;
    double _startKoord = 0;  // the press y in step 0, the press x in step 1
    // The five gag zones and the names of their clips, by number less one.
    std::vector<std::unique_ptr<levels::Tap>> _arrLis;
    std::vector<std::string> _arrMov;

    // Step 0: presses anywhere on the scene clip; from cue 390 the snake's zone takes the same
    // handler.
    levels::Handler clickScene_{pieces_, _sprite.get(), rt::PointerEvent::DOWN,
                                [this](rt::Event& e) {
                                    if (auto* p = dynamic_cast<rt::PointerEvent*>(&e)) clickAll(*p);
                                }};
    levels::Tap clickSnake_{pieces_, zone("z_snake"), [this](rt::PointerEvent& e) { clickAll(e); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Swipe swipeUp_{_down, _startKoord, levels::Direction::Up};
    levels::Swipe swipeLeft_{_down, _startKoord, levels::Direction::Left, 50};

    // clang-format off
    levels::Cues cues_{{
        {110, [this] { idle(); }},                                           // 110 (+10)
        {390, [this] { idle(); clickScene_.off(); clickSnake_.on(); }},      // 390 (+90 from 300)
        {810, [this] { endLoose(); }},                                       // 810 (+110 from 700)
        {1070, [this] { effect(147); }},                                     // 1070 (+70 from 1000)
        {1190, [this] { endWin(); }},                                        // 1190 (+190 from 1000)
    }};
    // clang-format on
};

}  // namespace game
