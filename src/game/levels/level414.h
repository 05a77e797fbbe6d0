#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 8: a first tap on the scene (`z_all`) opens a chance of 100 ticks to swipe up on
// it. The verdict falls when the time is over, whenever the swipe came: without it the figure
// (`her_toi`) falls with a caption in the player's language; with it the scene plays its ride on
// and a tap finishes. Neither press waits for idle.
class Level414 : public AllLevels {
  public:
    explicit Level414(rt::Container& container);

  private:
    // The language index whose caption starts at frame 20 of `wasted`.
    static constexpr int CAPTION_LANGUAGE = 11;

    void clickAll(rt::PointerEvent& event);
    void moving(rt::PointerEvent& event);
    void upping();
    void verdict();
    // The loss caption in the player's language.
    void caption();

    bool _down = false;
    double _startY = 0;

    levels::Tap clickAll_{pieces_, zone("z_all"), [this](rt::PointerEvent& e) { clickAll(e); }};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
    levels::Swipe swipe_{_down, _startY, levels::Direction::Up};

    // clang-format off
    levels::Cues cues_{{
        {200, [this] { verdict(); }},                                   // 200 (+100 from 100)
        {650, [this] { effect(56); caption(); }},                       // 650 (+150 from 500)
        {725, [this] { endLoose(); }},                                  // 725 (+225 from 500)
        {1100, [this] { _sprite->gotoAndPlay(5); }},                    // 1100 (+100 from 1000)
        {1110, [this] { music(411); }},                                 // 1110 (+110)
        {1160, [this] { play("her_fin.her", 2); effect(58); }},         // 1160 (+160)
        {1210, [this] { tapToFinish(); }},                              // 1210 (+210)
    }};
    // clang-format on
};

}  // namespace game
