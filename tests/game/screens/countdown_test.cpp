/*
 * Drives a game::Countdown frame by frame and checks when its marks act. A test registers marks,
 * starts the counter above one of them, advances it with slots() and then compares the value with
 * what the callbacks recorded. The callbacks write to locals of the test body, so they must not
 * outlive it. The dispatcher passed to the constructor is also the key under which the last test
 * looks for the frame handler.
 */
#include "game/screens/countdown.h"

#include <gtest/gtest.h>

#include "support/runtime_fixture.h"

namespace {

class CountdownTest : public testing_support::RuntimeFixture {
  protected:
    std::shared_ptr<rt::EventDispatcher> screen = std::make_shared<rt::EventDispatcher>();
};

struct MarkCase {
    int start;
    int mark;
    int frames;  // frames until the mark acts
};

TEST_F(CountdownTest, ActsOnTheFrameThatLowersItToTheMark) {
    for (const MarkCase& c : {MarkCase{10, 0, 10}, MarkCase{210, 200, 10}, MarkCase{410, 400, 10},
                              MarkCase{1, 0, 1}, MarkCase{15, 0, 15}}) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.mark));
        game::Countdown countdown(*screen);
        int acted = 0;
        countdown.mark(c.mark, [&] { ++acted; });
        countdown.start(c.start);
        slots(c.frames - 1);
        // One frame early the value is mark + 1: from 210 towards 200, nine frames leave 201.
        EXPECT_EQ(acted, 0);
        EXPECT_EQ(countdown.value(), c.mark + 1);
        slots(1);
        EXPECT_EQ(acted, 1);
        EXPECT_FALSE(countdown.running());
        slots(20);
        EXPECT_EQ(acted, 1) << "a countdown stops at its mark";
        EXPECT_EQ(countdown.value(), c.mark);
    }
}

TEST_F(CountdownTest, OnlyTheMarkItReachesActs) {
    game::Countdown countdown(*screen);
    std::vector<int> reached;
    for (int mark : {0, 200, 400})
        countdown.mark(mark, [&reached, mark] { reached.push_back(mark); });
    countdown.start(410);
    slots(30);
    EXPECT_EQ(reached, std::vector<int>{400});
}

TEST_F(CountdownTest, StandsStillWhileTheFrameRateIsZero) {
    game::Countdown countdown(*screen);
    int acted = 0;
    countdown.mark(0, [&] { ++acted; });
    countdown.start(10);
    slots(4);
    stage().frameRate = 0;
    slots(50);
    // Four frames took 10 to 6; the fifty at rate zero take nothing, so six more still reach the
    // mark.
    EXPECT_EQ(countdown.value(), 6);
    stage().frameRate = 50;
    slots(6);
    EXPECT_EQ(acted, 1);
}

TEST_F(CountdownTest, AStartFromAMarkRunsAgainAndAStopHolds) {
    game::Countdown countdown(*screen);
    int arrived = 0, left = 0;
    countdown.mark(0, [&] {
        ++arrived;
        // Ten frames reach 0 and ten more go from 210 to 200, so the restart made inside the
        // callback must survive the halt at the mark.
        countdown.start(210);  // a departure straight after the arrival
    });
    countdown.mark(200, [&] { ++left; });
    countdown.start(10);
    slots(20);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(left, 1);

    countdown.start(10);
    slots(5);
    countdown.stop();
    slots(20);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(countdown.value(), 5);
}

TEST_F(CountdownTest, ADestroyedCountdownLeavesNoFrameHandler) {
    {
        game::Countdown countdown(*screen);
        countdown.mark(0, [] {});
        countdown.start(10);
        EXPECT_EQ(context().frames().count(screen.get()), 1);
    }
    EXPECT_EQ(context().frames().count(screen.get()), 0);
    slots(20);
}

}  // namespace
