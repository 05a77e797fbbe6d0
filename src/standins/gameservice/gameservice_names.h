#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standins::gameservice {

// What the service's console holds for this game: the names of its leaderboards and
// achievements, which the service's own screens show in place of the identifiers.
struct AchievementName {
    std::string id;
    std::string name;
    std::string earnedBy;  // what the player does to unlock it
};

// The game's achievements on Game Center or on Google Play Games, in the service's order.
const std::vector<AchievementName>& achievementNames(bool gameCenter);
// The achievement of either service with that identifier, or null.
const AchievementName* findAchievement(std::string_view id);
// The name of a leaderboard of either service, or empty for one the service does not know.
std::string leaderboardName(std::string_view id);

}  // namespace standins::gameservice
