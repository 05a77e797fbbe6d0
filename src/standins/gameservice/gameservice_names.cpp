/*
 * Turns the identifiers of leaderboards and achievements into the texts a player reads. One table
 * holds each achievement once, with its key on both services, and full identifiers are joined from
 * prefix and key when the names are first asked for. Lookups compare whole identifiers and walk
 * the short tables in order.
 */
#include "standins/gameservice/gameservice_names.h"

#include <array>

namespace standins::gameservice {

namespace {

// Game Center names an achievement by the product's prefix and a key; Google Play Games by the
// game's prefix and two characters of its own.
constexpr std::string_view GAME_CENTER_PREFIX = "com.zqv.pxm2.";
constexpr std::string_view PLAY_GAMES_PREFIX = "CgkIq7zL5pUMEAIQ";

// The views point at string literals, which last for the whole program, so the table can be a
// constant.
struct Entry {
    std::string_view key;        // after the Game Center prefix
    std::string_view playGames;  // after the Google Play Games prefix
    std::string_view name;
    std::string_view earnedBy;
};

// The size has to follow the rows: a missing row would leave an empty entry at the end and an
// extra one does not compile. The order here is the order of the rows on the achievements screen.
constexpr std::array<Entry, 18> ACHIEVEMENTS = {{
    {"lvls1", "Ag", "First prank", "Win level 1"},
    {"lvls8", "Aw", "Getting the hang of it", "Win level 8"},
    {"lvls16", "BA", "Halfway there", "Win level 16"},
    {"lvls24", "BQ", "Seasoned prankster", "Win level 24"},
    {"lvls32", "Bg", "Prank master", "Win level 32"},
    {"jrloser", "Bw", "Junior loser", "Lose 10 times with no win or menu in between"},
    {"mrloser", "CA", "Mister loser", "Lose each of the 32 levels at least once"},
    {"youdidit", "CQ", "You did it!", "Score in level 32 and in the three extra levels"},
    {"zqvguru", "Cg", "Guru", "Reach a total score of 300,000"},
    {"pelkoubg", "Cw", "Key keeper", "Find all ten hidden keys"},
    {"plussize", "DA", "Plus size", "Level 3: hold on twice to the end"},
    {"poopinator", "DQ", "Poopinator", "Level 4: answer no three times"},
    {"shark", "Dg", "Shark", "Level 11: turn all five items over"},
    {"kalinka", "Dw", "Kalinka", "Level 13: spread, then tap the figure four times"},
    {"annoying", "EA", "Annoying", "Lose level 22 three times in one session"},
    {"8bitded", "EQ", "8-bit grandpa", "Level 23: swipe right, swipe left, then tap"},
    {"saucisson", "Eg", "Saucisson", "Level 27: lose with the second tool"},
    {"farter", "Ew", "Farter", "Level 31: get through the third room"},
}};

// Unlike an achievement's key, the id is the full identifier, prefix included.
struct Board {
    std::string_view id;
    std::string_view name;
};

// The game's board on each service, and the boards its test build submits to.
constexpr std::array<Board, 4> LEADERBOARDS = {{
    {"CgkIq7zL5pUMEAIQAQ", "Total score"},
    {"com.zqv.pxm2.highscore", "Total score"},
    {"CgkIq7zL5pUMEAIQZZ", "Total score (test)"},
    {"com.zqv.pxm2.testscore", "Total score (test)"},
}};

// The prefix and the flag must belong to the same service. For Game Center, "com.zqv.pxm2." and
// "lvls1" give "com.zqv.pxm2.lvls1".
std::vector<AchievementName> namesOf(std::string_view prefix, bool gameCenter) {
    std::vector<AchievementName> names;
    for (const Entry& entry : ACHIEVEMENTS) {
        std::string id(prefix);
        id += gameCenter ? entry.key : entry.playGames;
        names.push_back({std::move(id), std::string(entry.name), std::string(entry.earnedBy)});
    }
    return names;
}

}  // namespace

// The first call builds both lists, whichever is asked for. They are static, so references and
// pointers into them stay valid until the program ends.
const std::vector<AchievementName>& achievementNames(bool gameCenter) {
    static const std::vector<AchievementName> gameCenterNames = namesOf(GAME_CENTER_PREFIX, true);
    static const std::vector<AchievementName> playGamesNames = namesOf(PLAY_GAMES_PREFIX, false);
    return gameCenter ? gameCenterNames : playGamesNames;
}

// Tries Game Center first, then Google Play Games. The result points into the static lists and
// must not be freed.
const AchievementName* findAchievement(std::string_view id) {
    for (bool gameCenter : {true, false})
        for (const AchievementName& achievement : achievementNames(gameCenter))
            if (achievement.id == id) return &achievement;
    return nullptr;
}

// An empty result tells the caller to make up its own title, as showLeaderboard does.
std::string leaderboardName(std::string_view id) {
    for (const Board& board : LEADERBOARDS)
        if (board.id == id) return std::string(board.name);
    return {};
}

}  // namespace standins::gameservice
