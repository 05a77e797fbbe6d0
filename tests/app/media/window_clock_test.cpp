/*
 * Feeds wall-clock frame times to a TickClock and checks how many fixed slots each call runs. Time
 * short of a slot carries over to the next call, so calls on one clock depend on each other and
 * every case starts with a new clock.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/media/window_clock.h"

namespace {

struct ClockCase {
    const char* what;
    std::vector<double> frames;  // wall-clock seconds of each display frame
    std::vector<int> slots;      // slots run after each
};

// With slots of 0.02 s, a frame of 0.07 runs 3 and leaves 0.01, so the next 0.01 completes
// another. After 1.5 s only 5 run and the rest is dropped; otherwise the following frame would run
// slots too.
const ClockCase cases[] = {
    {"a 50 Hz display runs one slot a frame", {0.02, 0.02, 0.02, 0.02}, {1, 1, 1, 1}},
    {"a 60 Hz display skips a slot now and then",
     {1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60},
     {0, 1, 1, 1, 1, 1}},
    {"a 100 Hz display runs a slot every other frame", {0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
    {"a slow frame is caught up", {0.07, 0.01}, {3, 1}},
    {"a frame slower than the catch-up drops the rest", {1.5, 0.01, 0.02}, {5, 0, 1}},
    {"exactly the catch-up limit is run whole", {0.1, 0.02}, {5, 1}},
    {"a clock that steps back adds nothing", {-0.5, 0.02}, {0, 1}},
    {"a nonsense time adds nothing", {std::numeric_limits<double>::quiet_NaN(), 0.02}, {0, 1}},
};

TEST(TickClockTest, TurnsWallTimeIntoSlots) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The argument is the catch-up limit, the most slots one call may run.
        app::TickClock clock(5);
        std::vector<int> got;
        for (double seconds : c.frames)
            got.push_back(clock.advance(seconds));
        EXPECT_EQ(got, c.slots);
    }
}

TEST(TickClockTest, GameTimeFollowsWallTimeOverManyFrames) {
    app::TickClock clock;
    long slots = 0;
    for (int i = 0; i < 6000; ++i)
        slots += clock.advance(1.0 / 60);  // 100 s at 60 Hz
    // 100 s hold 5000 slots of 0.02 s; rounding may put the last one on either side of the end.
    EXPECT_NEAR(slots, 5000, 1);
    EXPECT_GT(clock.untilNextSlot(), 0);
    EXPECT_LE(clock.untilNextSlot(), app::TickClock::SLOT_SECONDS);
}

}  // namespace
