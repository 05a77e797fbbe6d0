/*
 * Checks how achievements reach the game services package and how losses are counted. The tests
 * set the position and platform in PhisicConstants, call ALLScores, and read back the text that
 * the recording package and the recording ad service wrote down. Loss flags and the loss counter
 * live in PhisicConstants, not in the scores object, so the order of losses within a test matters.
 * The recorded calls pile up until a test clears them.
 */
#include "game/services/all_scores.h"

#include <algorithm>

#include "game/state/phisic_constants.h"
#include "game/state/state_fixture.h"
#include "recording_services.h"

namespace {

using game::ALLScores;
using PC = game::PhisicConstants;
using services_test::RecordingGameServices;

class AllScoresTest : public state_test::StateFixture {
  protected:
    AllScoresTest() {
        package = services_test::installGameServices(context());
        reklama = services_test::plugReklama();
    }

    // The achievements the package was asked to unlock, as indexes (Android form).
    std::vector<int> unlocked() const {
        // Keeps the order and the repeats of the calls. iOS calls are written as "steps ...", so
        // they match nothing here.
        std::vector<int> out;
        for (const std::string& call : package->calls)
            for (int i = 0; i < ALLScores::ACHIEVEMENTS; ++i)
                if (call == "unlock " + ALLScores::ACH_STRING_AND[i]) out.push_back(i);
        return out;
    }

    int milestones(const std::string& name) const {
        return static_cast<int>(
            std::count(reklama->calls.begin(), reklama->calls.end(), "milestone " + name));
    }

    void loseAt(int position) {
        // ACH_LOOSER takes no argument and reads the position from here, so it has to be set
        // first. Positions count from 1: a loss at 3 sets LOOSE_LEVEL[2].
        PC::CURRENT_LEVEL = position;
        scores.ACH_LOOSER();
    }

    std::shared_ptr<RecordingGameServices> package;
    std::shared_ptr<services_test::RecordingReklama> reklama;
    ALLScores scores;
};

TEST_F(AllScoresTest, IdentifiersAreDistinctAndOfTheirPlatformForm) {
    for (int i = 0; i < ALLScores::ACHIEVEMENTS; ++i) {
        EXPECT_EQ(ALLScores::ACH_STRING_IOS[i], "com.zqv.pxm2." + ALLScores::ACH_KEYS[i]);
        // 16 shared characters and 2 of its own, so only the last two tell the identifiers apart.
        EXPECT_EQ(ALLScores::ACH_STRING_AND[i].size(), 18u);
        EXPECT_EQ(ALLScores::ACH_STRING_AND[i].substr(0, 16), "CgkIq7zL5pUMEAIQ");
        for (int j = 0; j < i; ++j)
            EXPECT_NE(ALLScores::ACH_STRING_AND[i], ALLScores::ACH_STRING_AND[j]);
    }
}

TEST_F(AllScoresTest, AnAchievementGoesToThePlatformsOwnCallEveryTime) {
    PC::IS_IOS = false;
    scores.TAKE_ACHIVKA(12);
    scores.TAKE_ACHIVKA(12);
    PC::IS_IOS = true;
    scores.TAKE_ACHIVKA(12);
    // A repeat is passed on, not filtered out. iOS gets 100 steps where Android gets an unlock.
    EXPECT_EQ(package->calls, (std::vector<std::string>{
                                  "unlock " + ALLScores::ACH_STRING_AND[12],
                                  "unlock " + ALLScores::ACH_STRING_AND[12],
                                  "steps com.zqv.pxm2.shark 100",
                              }));
}

TEST_F(AllScoresTest, NothingIsAskedOfAnUnsupportedPackageOrForAnUnknownIndex) {
    // The package is still supported here, so these two are turned away for their index alone.
    scores.TAKE_ACHIVKA(-1);
    scores.TAKE_ACHIVKA(18);
    package->supported = false;
    scores.TAKE_ACHIVKA(3);
    EXPECT_TRUE(package->calls.empty());
}

TEST_F(AllScoresTest, LevelAchievementsFollowTheWonPosition) {
    struct Case {
        int position;
        std::vector<int> achievements;
    };
    // Besides position 1, only 8, 16, 24 and 32 give one; the neighbours 2, 31 and 33 give
    // nothing.
    const Case cases[] = {{1, {0}},  {2, {}},  {8, {1}},  {16, {2}},
                          {24, {3}}, {31, {}}, {32, {4}}, {33, {}}};
    for (const Case& c : cases) {
        package->calls.clear();
        PC::CURRENT_LEVEL = c.position;
        scores.ACH_LEVEL_COMPLETE();
        EXPECT_EQ(unlocked(), c.achievements) << "position " << c.position;
    }
}

TEST_F(AllScoresTest, LosingEveryMainPositionSetsTheFlagSendsTheMilestoneAndTheAchievementOnce) {
    for (int position = 1; position <= 31; ++position)
        loseAt(position);
    EXPECT_FALSE(PC::LOOSE_EVERY_LEVEL);
    EXPECT_EQ(milestones("LoseEveryLevel"), 0);

    // A loss at a position already lost, and at an extra position, sets nothing.
    loseAt(5);
    loseAt(34);
    EXPECT_FALSE(PC::LOOSE_EVERY_LEVEL);

    loseAt(32);
    EXPECT_TRUE(PC::LOOSE_EVERY_LEVEL);
    EXPECT_EQ(milestones("LoseEveryLevel"), 1);
    EXPECT_EQ(std::count(PC::LOOSE_LEVEL.begin(), PC::LOOSE_LEVEL.end(), 1), 32);
    auto got = unlocked();
    // Counts index 6 alone, since the same run also passes the tenth loss, which unlocks index 5.
    EXPECT_EQ(std::count(got.begin(), got.end(), 6), 1);

    // Once everything is lost, later losses record no flag and ask nothing more for it.
    PC::LOOSE_LEVEL[0] = 0;
    loseAt(1);
    EXPECT_EQ(PC::LOOSE_LEVEL[0], 0);
    EXPECT_EQ(milestones("LoseEveryLevel"), 1);
    got = unlocked();
    EXPECT_EQ(std::count(got.begin(), got.end(), 6), 1);
}

TEST_F(AllScoresTest, TheTenthLossInARowGivesItsAchievementAndOnlyTheTenth) {
    // Nine losses at an extra position raise the counter without setting a flag.
    for (int i = 1; i <= 9; ++i)
        loseAt(34);
    EXPECT_EQ(PC::LOST10Times, 9);
    EXPECT_TRUE(unlocked().empty());
    // Extra positions have no loss flag.
    EXPECT_EQ(std::count(PC::LOOSE_LEVEL.begin(), PC::LOOSE_LEVEL.end(), 1), 0);

    loseAt(3);
    EXPECT_EQ(unlocked(), std::vector<int>{5});
    EXPECT_EQ(PC::LOOSE_LEVEL[2], 1);
    loseAt(3);
    // The counter goes on to 11, but the achievement is tied to exactly ten.
    EXPECT_EQ(PC::LOST10Times, 11);
    EXPECT_EQ(unlocked(), std::vector<int>{5});
}

}  // namespace
