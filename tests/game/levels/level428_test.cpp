/*
 * Checks scene 428, a row of four rooms, by pressing, holding and releasing zones at counted
 * ticks. Rooms 1 to 3 each want a hold of 35 ticks, and letting go earlier loses; room 4 wants
 * five quick taps, and there the long hold loses. The pictures follow the room number r: 2r - 1
 * while it is played, 2r when it is lost and 2r + 1 when it is won. Tests of a later room get
 * there through toRoom(), which plays the earlier ones properly, since a zone takes no presses
 * before its turn.
 */
#include "game/levels/level428.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;
using Ticks = std::vector<int>;

class Level428Test : public levels_test::LevelFixture {
  protected:
    // Allows several runs in one test: the previous scene leaves the layer before the next is
    // built, and the tick count and reports begin afresh, so expected ticks do not depend on
    // earlier cases.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level428>(*layer);
        watch(*scene);
        takeTrace();
    }
    std::string room(int n) const { return "lvl_428.z_room" + std::to_string(n); }
    // Pauses from a room's success to the next room's zone going live: rooms 1, 2, 3.
    static int pauseAfter(int n) { return n == 1 ? 235 : n == 2 ? 255 : 300; }
    // Rooms 1 to n - 1 held and done; the zone of room n is live.
    void toRoom(int n) {
        // With n = 1 nothing is played. With n = 4 the three holds and pauses take 3 * 35 + 235 +
        // 255 + 300 = 895 ticks.
        for (int r = 1; r < n; ++r) {
            press(room(r));
            // The hold succeeds on the 35th tick, so the release that follows comes too late to
            // count as an early one.
            tick(35);
            release(room(r));
            tick(pauseAfter(r));
        }
        takeTrace();
    }
    void taps(int count, int gap = 1) {
        // Press and release fall on the same tick, so no tap can grow into the 35-tick hold that
        // loses room 4.
        for (int i = 0; i < count; ++i) {
            if (i > 0) tick(gap);
            press(room(4));
            release(room(4));
        }
    }
    bool live(int n) const { return node(room(n))->listenerCount() > 0; }

    std::shared_ptr<game::Level428> scene;
};

TEST_F(Level428Test, ThreeHoldsAndFiveQuickTapsWinThroughAllFourRooms) {
    start();
    EXPECT_TRUE(live(1));
    for (int n = 2; n <= 4; ++n)
        EXPECT_FALSE(live(n));
    const char* wins[] = {"sound s428_r1win once", "sound s428_r2win once",
                          "sound s428_r3win once"};
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        press(room(r));
        int pressed = now;
        tick(34);
        // In room 2, for example, picture 3 stays through 34 ticks of holding and picture 5 comes
        // on the 35th.
        EXPECT_EQ(frameOf("lvl_428"), 2 * r - 1);
        tick(1);
        EXPECT_EQ(frameOf("lvl_428"), 2 * r + 1);
        EXPECT_EQ(sounds(), Sounds{wins[r - 1]});
        EXPECT_FALSE(live(r));
        // The achievement is reported with the success of room 3, on the very tick the hold
        // completes, and not for the rooms before it.
        EXPECT_EQ(ticksOf("AchInLevel"), r == 3 ? Ticks{pressed + 35} : Ticks{});
        release(room(r));  // after the 35th tick: nothing
        tick(pauseAfter(r) - 1);
        EXPECT_FALSE(live(r + 1));
        tick(1);
        EXPECT_TRUE(live(r + 1));
    }
    taps(4, 19);
    EXPECT_EQ(frameOf("lvl_428"), 7);
    tick(19);
    // The fifth tap wins on the press itself; it is left unreleased on purpose for the check
    // below.
    press(room(4));
    int fifth = now;
    EXPECT_EQ(frameOf("lvl_428"), 9);
    EXPECT_EQ(sounds(), Sounds{"sound s428_r4win fx"});
    EXPECT_FALSE(live(4));
    tick(104);  // still held: no hold loss in the win band
    EXPECT_TRUE(ticksOf("Win").empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), Ticks{fifth + 105});
    tick(1000);
    EXPECT_EQ(reports.size(), 2u);  // the achievement and the win
    EXPECT_EQ(frameOf("lvl_428"), 9);
}

TEST_F(Level428Test, AnEarlyReleaseInRoomsOneToThreeLosesWithTheRoomsPicture) {
    struct Case {
        int room;
        int frame;
        const char* sound;
        int looseAfter;  // ticks from the release
    };
    for (const Case c :
         {Case{1, 2, "sound s428_r1lose fx", 135}, Case{2, 4, "sound s428_r2lose fx", 120},
          Case{3, 6, "sound s428_r3lose fx", 120}}) {
        SCOPED_TRACE(c.room);
        start();
        toRoom(c.room);
        // The flag is set by hand, as when the hint button has been pressed, and the hint is
        // opened so that its later return to frame 1 shows that the loss hides it.
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        press(room(c.room));
        tick(34);
        release("lvl_428.back");  // anywhere over the scene
        int released = now;
        EXPECT_EQ(frameOf("lvl_428"), c.frame);
        EXPECT_EQ(sounds(), Sounds{c.sound});
        EXPECT_EQ(frameOf("lvl_428.hint"), 1);
        // The scene listens on the layer for releases; once lost, it must have let go of that
        // listener.
        EXPECT_EQ(layer->listenerCount(), 0);
        for (int n = 1; n <= 4; ++n)
            EXPECT_FALSE(live(n));
        tick(c.looseAfter - 1);
        EXPECT_TRUE(ticksOf("Loose").empty());
        tick(1);
        EXPECT_EQ(ticksOf("Loose"), Ticks{released + c.looseAfter});
        tick(3000);
        EXPECT_TRUE(ticksOf("Win").empty());
        EXPECT_EQ(ticksOf("Loose").size(), 1u);
        EXPECT_EQ(frameOf("lvl_428"), c.frame);
    }
}

TEST_F(Level428Test, OnlyTheCurrentRoomTakesPresses) {
    start();
    press(room(2));
    // Forty ticks are more than a full hold, so a press that was wrongly taken would show as a
    // change of picture.
    tick(40);
    release(room(2));
    EXPECT_EQ(frameOf("lvl_428"), 1);
    // No new start() here: the same scene plays on from room 1, which the ignored press left
    // untouched.
    toRoom(2);
    press(room(1));
    tick(40);
    release(room(1));
    EXPECT_EQ(frameOf("lvl_428"), 3);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Level428Test, APressHeldToThe35thTickInRoomFourLoses) {
    start();
    toRoom(4);
    taps(2);
    // The third tap comes within the 20-tick window, so what loses is the length of the hold and
    // not a late tap.
    tick(5);
    press(room(4));
    int pressed = now;
    tick(34);
    EXPECT_EQ(frameOf("lvl_428"), 7);
    tick(1);
    EXPECT_EQ(frameOf("lvl_428"), 8);
    EXPECT_EQ(sounds(), Sounds{"sound s428_r4lose once"});
    EXPECT_FALSE(live(4));
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    release(room(4));
    tick(259);
    EXPECT_TRUE(ticksOf("Loose").empty());
    tick(1);
    // The loss takes two stretches: 35 ticks of holding, then 260 until the report.
    EXPECT_EQ(ticksOf("Loose"), Ticks{pressed + 35 + 260});
}

TEST_F(Level428Test, RoomFourStartsTheCountAgainWhenTheWindowRunsOut) {
    struct Case {
        const char* name;
        int heldFor;  // ticks the fourth tap is held; 0 let go at once
        int wait;     // ticks after its release before the next taps
    };
    // A press held past the window but let go before the 35th tick counts as a broken window.
    for (const Case c : {Case{"pointer up", 0, 20}, Case{"held past the window", 25, 1},
                         Case{"held to the 34th tick", 34, 1}}) {
        SCOPED_TRACE(c.name);
        start();
        toRoom(4);
        taps(3);
        tick(1);
        press(room(4));
        tick(c.heldFor);
        release(room(4));
        tick(c.wait);
        // If the count had survived, the first of these taps would be the fifth and win. Picture 7
        // after all four shows that it began again from zero.
        taps(4);
        EXPECT_EQ(frameOf("lvl_428"), 7);
        // The long wait also breaks the four taps just made, which is why the next line needs a
        // full five.
        tick(600);  // no loss of any kind while the count waits
        EXPECT_TRUE(ticksOf("Loose").empty());
        EXPECT_EQ(frameOf("lvl_428"), 7);
        taps(5);
        EXPECT_EQ(frameOf("lvl_428"), 9);
    }
}

TEST_F(Level428Test, TheHintFollowsTheRoomsAndEveryEndingHidesIt) {
    start();
    PhisicConstants::HINTS_BOO = true;
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_428.hint"), 2);
    // Asking again while the hint is open leaves it as it is.
    scene->START_HINT();
    EXPECT_EQ(frameOf("lvl_428.hint"), 2);
    for (int r = 1; r <= 3; ++r) {
        press(room(r));
        tick(35);
        // The success is a next step: the hint hides and the button is free again.
        EXPECT_EQ(frameOf("lvl_428.hint"), 1) << r;
        EXPECT_FALSE(PhisicConstants::HINTS_BOO) << r;
        PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
        // Hint frame 1 is the hidden one, so the hint for room n is on frame n + 1: after the
        // success of room 1 it is frame 3.
        EXPECT_EQ(frameOf("lvl_428.hint"), r + 2) << r;
        release(room(r));
        tick(pauseAfter(r));
    }
    taps(5);
    EXPECT_EQ(frameOf("lvl_428.hint"), 1);
    // Unlike a room's success, an ending leaves the flag set, so the hint button stays blocked.
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
}

TEST_F(Level428Test, DestroyStopsTheOnceChannelAndLeavesNothing) {
    start();
    press(room(1));
    tick(35);
    // Discards the success sound, so the next check sees just what destroy() does.
    sounds();
    scene->destroy();
    EXPECT_EQ(sounds(), Sounds{"stopsound once"});
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(layer->listenerCount(), 0);
    // Longer than any pause or report delay in these tests, so a timer left running would show up
    // in reports.
    tick(3000);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
