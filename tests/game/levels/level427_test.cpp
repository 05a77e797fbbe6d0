/*
 * Plays scene 427 with simulated presses and counted ticks and checks its picture, sounds and
 * reports. Five quick taps on z_skovor win; a first tap on z_lop or z_kast gives that up and opens
 * a chain that runs through the other one to z_her and the loss. The fixture's now holds the
 * current tick, so a result is checked on the tick before it is due and again on the tick itself.
 * A call to sounds() hands over what was played since the previous call, so the order of these
 * calls matters.
 */
#include "game/levels/level427.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;
using Sounds = std::vector<std::string>;

class Level427Test : public levels_test::LevelFixture {
  protected:
    // Can be called again within one test: the old scene is destroyed first so that it leaves the
    // shared layer, and reports and now are reset so that ticks count from zero. takeTrace() drops
    // what the set-up recorded.
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<game::Level427>(*layer);
        watch(*scene);
        takeTrace();
    }
    // The target is an absolute tick, not earlier than now. this-> is needed because the parameter
    // hides the method.
    void until(int tick) { this->tick(tick - now); }
    void tap(const std::string& zone, int count = 1, int gap = 1) {
        // Time passes between presses, not after the last: 4 taps with gap 19 advance now by 57
        // and end on the fourth press.
        for (int i = 0; i < count; ++i) {
            if (i > 0) tick(gap);
            press("lvl_427." + zone);
        }
    }
    bool live(const std::string& zone) const {
        rt::DisplayObject* z = node("lvl_427." + zone);
        return z->buttonMode && z->listenerCount() > 0;
    }

    std::shared_ptr<game::Level427> scene;
};

TEST_F(Level427Test, FiveQuickTapsOnThePanWin) {
    start();
    for (const char* zone : {"z_lop", "z_kast", "z_skovor"})
        EXPECT_TRUE(live(zone)) << zone;
    EXPECT_FALSE(live("z_her"));
    tap("z_skovor", 4, 19);
    // A pause of 19 ticks still keeps the burst alive; the next test breaks it with 20.
    tick(19);
    tap("z_skovor");
    int fifth = now;
    EXPECT_EQ(frameOf("lvl_427"), 7);
    EXPECT_EQ(sounds(), Sounds{"sound s427_final once"});
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    for (const char* zone : {"z_lop", "z_kast", "z_skovor", "z_her"})
        EXPECT_FALSE(live(zone)) << zone;
    until(fifth + 115);
    EXPECT_EQ(sounds(), Sounds{"sound s427_final2 fx"});
    until(fifth + 234);
    EXPECT_TRUE(reports.empty());
    tick(1);
    EXPECT_EQ(ticksOf("Win"), std::vector<int>{fifth + 235});
    tick(1000);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Level427Test, ABrokenBurstOnlyStartsTheCountAgain) {
    start();
    tap("z_skovor", 4);
    // The window runs out on the 20th tick, so the next four taps count as one to four and a fifth
    // is still needed.
    tick(20);
    tap("z_skovor", 4);
    EXPECT_EQ(frameOf("lvl_427"), 1);
    tick(1);
    tap("z_skovor");
    EXPECT_EQ(frameOf("lvl_427"), 7);
}

// Either first tap starts a chain that only the loss can end.
TEST_F(Level427Test, EachChainLeadsOnlyToTheLoss) {
    struct Case {
        const char* first;
        const char* firstSound;
        int firstFrame;
        int secondLiveAfter;  // ticks after the first tap
        const char* second;
        const char* secondSound;
        int secondFrame;
        int herLiveAfter;  // ticks after the second tap
    };
    const Case cases[] = {
        {"z_lop", "sound s427_fl1 fx", 4, 35, "z_kast", "sound s427_fl2 fx", 3, 25},
        {"z_kast", "sound s427_fl2 fx", 2, 25, "z_lop", "sound s427_fl1 fx", 5, 35},
    };
    for (const Case& c : cases) {
        for (bool duringBurst : {false, true}) {
            start();
            if (duringBurst) tap("z_skovor", 3);  // abandoned by the first tap
            // Empties the sound record, so the check below sees the first tap's sound alone.
            sounds();
            tap(c.first);
            int first = now;
            EXPECT_EQ(frameOf("lvl_427"), c.firstFrame) << c.first;
            EXPECT_EQ(sounds(), Sounds{c.firstSound});
            EXPECT_TRUE(PhisicConstants::HINTS_BOO);
            EXPECT_EQ(frameOf("lvl_427.hint"), 1);
            tap("z_skovor", 5);  // the burst is over for good
            // The five taps above used up 4 ticks, which the absolute target absorbs. With z_lop
            // first this stops at first + 34, one tick before z_kast goes live.
            until(first + c.secondLiveAfter - 1);
            for (const char* zone : {"z_lop", "z_kast", "z_skovor", "z_her"})
                EXPECT_FALSE(live(zone)) << c.first << " " << zone;
            tick(1);
            EXPECT_TRUE(live(c.second)) << c.first;
            EXPECT_FALSE(live(c.first));
            EXPECT_FALSE(live("z_skovor"));
            tick(300);  // the chain waits
            tap(c.second);
            int second = now;
            EXPECT_EQ(frameOf("lvl_427"), c.secondFrame) << c.first;
            EXPECT_EQ(sounds(), Sounds{c.secondSound});
            EXPECT_FALSE(live(c.second));
            until(second + c.herLiveAfter - 1);
            EXPECT_FALSE(live("z_her"));
            tick(1);
            EXPECT_TRUE(live("z_her"));
            tap("z_skovor", 5);
            tick(1000);
            EXPECT_TRUE(reports.empty());
            EXPECT_EQ(frameOf("lvl_427"), c.secondFrame);

            tap("z_her");
            int lost = now;
            EXPECT_EQ(frameOf("lvl_427"), 6);
            EXPECT_EQ(sounds(), Sounds{"sound s427_proigr fx"});
            EXPECT_FALSE(live("z_her"));
            until(lost + 154);
            EXPECT_TRUE(reports.empty());
            tick(1);
            EXPECT_EQ(ticksOf("Loose"), std::vector<int>{lost + 155}) << c.first;
            EXPECT_TRUE(ticksOf("Win").empty());
        }
    }
}

TEST_F(Level427Test, DestroyInTheChainLeavesNoHandler) {
    start();
    tap("z_kast");
    tick(25);
    tap("z_lop");
    tick(35);
    // Holding a shared pointer keeps the zone alive past destroy(), so its listeners can still be
    // counted.
    std::shared_ptr<rt::DisplayObject> her = node("lvl_427.z_her")->shared();
    // Without a listener here, the zero after destroy() would prove nothing.
    ASSERT_GT(her->listenerCount(), 0);
    scene->destroy();
    EXPECT_EQ(her->listenerCount(), 0);
    EXPECT_FALSE(her->buttonMode);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(context().frames().size(), 0);
}

}  // namespace
