// The game service's names against the identifiers the game submits to: an identifier the
// service cannot name would show raw on its screens.
#include <gtest/gtest.h>

#include "game/services/all_scores.h"
#include "game/state/phisic_constants.h"
#include "standins/gameservice/gameservice_names.h"

namespace {

namespace gs = standins::gameservice;

TEST(GameServiceNames, EveryAchievementOfTheGameIsNamedInTheGamesOrder) {
    struct Case {
        bool gameCenter;
        const std::array<std::string, game::ALLScores::ACHIEVEMENTS>& ids;
    };
    for (const Case& c : {Case{true, game::ALLScores::ACH_STRING_IOS},
                          Case{false, game::ALLScores::ACH_STRING_AND}}) {
        const auto& named = gs::achievementNames(c.gameCenter);
        // This must stop the test on a mismatch, because the loop indexes both lists up to the
        // game's count.
        ASSERT_EQ(named.size(), c.ids.size());
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(named[i].id, c.ids[i]) << i;
            EXPECT_FALSE(named[i].name.empty()) << c.ids[i];
            EXPECT_FALSE(named[i].earnedBy.empty()) << c.ids[i];
            // Compares addresses: the lookup has to return this very entry, so an identifier
            // listed twice would fail here for one of the two.
            EXPECT_EQ(gs::findAchievement(c.ids[i]), &named[i]);
        }
    }
}

TEST(GameServiceNames, EveryLeaderboardOfTheGameIsNamed) {
    // The two identifiers are read again after each TEST_OR_FINAL call, so both settings need
    // names for both services.
    for (bool test : {false, true}) {
        game::PhisicConstants::TEST_OR_FINAL(test);
        EXPECT_FALSE(gs::leaderboardName(*game::PhisicConstants::GOOGLE_HI).empty());
        EXPECT_FALSE(gs::leaderboardName(*game::PhisicConstants::APPLE_HI).empty());
    }
    // TEST_OR_FINAL changed static state that later tests share.
    game::PhisicConstants::reset();
}

}  // namespace
