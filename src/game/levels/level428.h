#pragma once

#include <array>

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"
#include "game/state/all_events.h"

namespace game {

// Play position 31: four rooms, only the current room's zone live. Rooms 1 to 3 each ask for a
// hold of 35 ticks: the room's success picture and sound follow, and after a pause the next
// room's zone goes live; a release before the 35th tick loses with the room's loss picture.
// Room 4 asks the opposite: five quick presses, each within 20 ticks of the one before, win at
// once; a window that runs out with the pointer up starts the count again; a press still held
// at the 35th tick loses. Room 3 done earns the level's achievement.
class Level428 : public AllLevels {
  public:
    explicit Level428(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    static constexpr int LAST_ROOM = 3;  // `SOST` of room 4

    void click1();
    void upping();
    // A hold of rooms 1 to 3 is complete: the press is spent and the room's zone goes off.
    void roomDone();
    // `SOST` + 1, idle, and the next room's zone on.
    void nextRoom();

    bool _down = false;

    levels::Tap room1_{pieces_, zone("z_room1"), [this] { click1(); }};
    levels::Tap room2_{pieces_, zone("z_room2"), [this] { click1(); }};
    levels::Tap room3_{pieces_, zone("z_room3"), [this] { click1(); }};
    levels::Tap room4_{pieces_, zone("z_room4"), [this] { click1(); }};
    std::array<levels::Tap*, 4> rooms_{&room1_, &room2_, &room3_, &room4_};
    levels::Release upping_{pieces_, container(), [this] { upping(); }};
    // Rooms 1 to 3: band 100 + 1000 x `SOST`, complete at its cue 35.
    std::array<levels::Hold, 3> holds_{
        {{otchet, _down, 100, 35}, {otchet, _down, 1100, 35}, {otchet, _down, 2100, 35}}};
    // Room 4: band 3100 per press, broken at cue 3120.
    levels::Burst burst_{otchet, r1, 3100, 20};

    // clang-format off
    levels::Cues cues_{{
        {135, [this] { roomDone(); frame(3); once(427); nextStep(1); band(400); }},    // 135 (+35)
        {635, [this] { nextRoom(); }},                                                 // 635 (+235)
        {935, [this] { endLoose(); }},                                                 // 935 (+135 from 800)
        {1135, [this] { roomDone(); frame(5); once(428); nextStep(2); band(1400); }},  // 1135 (+35)
        {1655, [this] { nextRoom(); }},                                                // 1655 (+255)
        {1920, [this] { endLoose(); }},                                                // 1920 (+120 from 1800)
        {2135, [this] { roomDone(); frame(7); once(429); nextStep(3); send(AllEvents::ACH_IN_LEVEL); band(2400); }},
        {2700, [this] { nextRoom(); }},                                                // 2700 (+300)
        {2920, [this] { endLoose(); }},                                                // 2920 (+120 from 2800)
        // 3120 (+20), the pointer up: the window ran out, the count starts from zero
        {3120, [this] { return !_down; }, [this] { idle(); burst_.restart(); }},
        // 3135 (+35), the pointer still down: the press was a hold
        {3135, [this] { return _down; }, [this] { DEL_LIS(); frame(8); once(430); band(3300); hintEnding(); }},
        {3560, [this] { endLoose(); }},                                                // 3560 (+260 from 3300)
        {3905, [this] { endWin(); }},                                                  // 3905 (+105 from 3800)
    }};
    // clang-format on
};

}  // namespace game
