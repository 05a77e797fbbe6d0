/*
 * Checks two tables of actions: Cues, whose rows fire when a counter reaches their number, and
 * Rows, which picks by guard alone. The counter belongs to the caller, and the actions capture it
 * by reference, so a row may move it to another band while it acts. Starting values are chosen so
 * that each expected tick follows by subtraction.
 */
#include "game/levels/cues.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Runs ticks and notes on which tick (counted from 1) each row acted.
struct TickRun {
    int otchet = 0;
    int tick = 0;
    std::vector<std::string> log;

    void ticks(const game::levels::Cues& cues, int n) {
        for (int i = 0; i < n; ++i) {
            // Advanced before the cues run, so a note made by an action carries the number of the
            // tick under way.
            ++tick;
            cues.tick(otchet);
        }
    }
    void note(const std::string& what) { log.push_back(what + "@" + std::to_string(tick)); }
};

TEST(Cues, ACueOfABandActsOnItsExactTickAfterTheBandStart) {
    TickRun run;
    game::levels::Cues cues({
        {120, [&] { run.note("120"); }},
        {500, [&] { run.note("500"); }},
    });
    run.otchet = 100;  // an input set band 100 between ticks 0 and 1
    run.ticks(cues, 19);
    EXPECT_TRUE(run.log.empty());
    run.ticks(cues, 1);
    // From 100 the counter reaches 120 on the 20th tick.
    EXPECT_EQ(run.log, (std::vector<std::string>{"120@20"}));
    run.ticks(cues, 400);  // the counter runs on past every cue that is not there
    EXPECT_EQ(run.otchet, 520);
    EXPECT_EQ(run.log, (std::vector<std::string>{"120@20", "500@400"}));
}

TEST(Cues, IdleStandsStillAndABandSetByARowCountsFromThatTick) {
    TickRun run;
    game::levels::Cues cues({
        {120,
         [&] {
             run.note("broken");
             run.otchet = 400;  // band 400, set inside render1
         }},
        {500,
         [&] {
             run.note("idle");
             run.otchet = 0;
         }},
    });
    // At 0 the counter is not advanced, so no row can ever come due until something sets a band.
    run.ticks(cues, 50);
    EXPECT_EQ(run.otchet, 0);
    EXPECT_TRUE(run.log.empty());
    run.otchet = 100;
    run.tick = 0;
    run.ticks(cues, 200);
    // The first row acts at tick 20 and sets 400; 500 is then 100 ticks away, which makes tick
    // 120.
    EXPECT_EQ(run.log, (std::vector<std::string>{"broken@20", "idle@120"}));
    EXPECT_EQ(run.otchet, 0);
}

TEST(Cues, OneRowActsPerTickTheFirstWhoseStepHolds) {
    int SOST = 0;
    std::vector<std::string> acted;
    game::levels::Cues cues({
        {120, [&] { return SOST == 0; },
         [&] {
             acted.push_back("step 0");
             SOST = 1;  // the next row now holds, but must wait for the next 120
         }},
        {120, [&] { return SOST == 1; }, [&] { acted.push_back("step 1"); }},
    });
    // tick() advances first and compares afterwards, so 119 makes the rows for 120 due.
    int otchet = 119;
    EXPECT_TRUE(cues.tick(otchet));
    EXPECT_EQ(acted, (std::vector<std::string>{"step 0"}));
    otchet = 119;
    cues.tick(otchet);
    EXPECT_EQ(acted, (std::vector<std::string>{"step 0", "step 1"}));
    // No guard holds for 7: the call returns false, yet the counter has still moved on to 120.
    SOST = 7;
    otchet = 119;
    EXPECT_FALSE(cues.tick(otchet));
    EXPECT_EQ(otchet, 120);
}

TEST(Cues, RunActsOnASecondCounterWithoutAdvancingIt) {
    int acted = 0;
    game::levels::Cues beat({{40, [&] { ++acted; }}});
    // run() compares the value as given; 39 would match 40 if it advanced first, as tick() does.
    EXPECT_FALSE(beat.run(39));
    EXPECT_TRUE(beat.run(40));
    EXPECT_EQ(acted, 1);
}

TEST(Rows, TheFirstRowWhoseGuardHoldsActsAndNoOther) {
    int SOST = 0;
    int otchet = 0;
    std::vector<std::string> acted;
    game::levels::Rows clickTv({
        {[&] { return SOST == 0; },
         [&] {
             acted.push_back("pocket");
             SOST = 1;
         }},
        {[&] { return SOST >= 1 && otchet == 0; }, [&] { acted.push_back("tv"); }},
    });
    EXPECT_TRUE(clickTv.run());
    EXPECT_EQ(acted, (std::vector<std::string>{"pocket"}));
    otchet = 300;
    EXPECT_FALSE(clickTv.run());  // outside every guard: ignored
    otchet = 0;
    EXPECT_TRUE(clickTv.run());
    EXPECT_EQ(acted, (std::vector<std::string>{"pocket", "tv"}));
    // An empty table has no row to act and answers false.
    EXPECT_FALSE(game::levels::Rows().run());
}

}  // namespace
