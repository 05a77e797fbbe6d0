/*
 * Builds the achievement identifiers of both platforms and decides when a win or a loss earns one.
 * The win and loss methods read the play position and loss records from the global state, then
 * hand an index to TAKE_ACHIVKA, which picks the platform's identifier and call. One index order
 * runs through the keys, the Android suffixes and the level table, so an entry moved in one must
 * move in the others.
 */
#include "game/services/all_scores.h"

#include "game/state/phisic_constants.h"
#include "runtime/context.h"
#include "runtime/game_services.h"
#include "sdk/nativeextensions/sdk/hexarind.h"

namespace game {

namespace {

using PC = PhisicConstants;

// The product's prefix on Game Center and the game's prefix on Google Play Games (the
// leaderboard identifier's first 16 characters).
constexpr const char* IOS_PREFIX = "com.zqv.pxm2.";
constexpr const char* ANDROID_PREFIX = "CgkIq7zL5pUMEAIQ";
// The two characters of each Android achievement of its own, by index.
constexpr std::array<const char*, ALLScores::ACHIEVEMENTS> ANDROID_SUFFIXES = {
    "Ag", "Aw", "BA", "BQ", "Bg", "Bw", "CA", "CQ", "Cg",
    "Cw", "DA", "DQ", "Dg", "Dw", "EA", "EQ", "Eg", "Ew"};

// Achievements 0 to 4 by the won play position.
struct LevelAchievement {
    int position;
    int achievement;
};
constexpr LevelAchievement LEVEL_ACHIEVEMENTS[] = {{1, 0}, {8, 1}, {16, 2}, {24, 3}, {32, 4}};

constexpr int TEN_LOSSES = 10;

template <class Make>
std::array<std::string, ALLScores::ACHIEVEMENTS> table(Make make) {
    std::array<std::string, ALLScores::ACHIEVEMENTS> out;
    for (int i = 0; i < ALLScores::ACHIEVEMENTS; ++i)
        out[i] = make(i);
    return out;
}

}  // namespace

const std::array<std::string, ALLScores::ACHIEVEMENTS> ALLScores::ACH_KEYS = {
    "lvls1",   "lvls8",    "lvls16",   "lvls24",   "lvls32",    "jrloser",
    "mrloser", "youdidit", "zqvguru",  "pelkoubg", "plussize",  "poopinator",
    "shark",   "kalinka",  "annoying", "8bitded",  "saucisson", "farter"};

// ACH_KEYS has to stay defined above this table, since objects in one source file are initialised
// from top to bottom. Index 0 becomes the prefix followed by "lvls1".
const std::array<std::string, ALLScores::ACHIEVEMENTS> ALLScores::ACH_STRING_IOS =
    table([](int i) { return std::string(IOS_PREFIX) + ACH_KEYS[i]; });

const std::array<std::string, ALLScores::ACHIEVEMENTS> ALLScores::ACH_STRING_AND =
    table([](int i) { return std::string(ANDROID_PREFIX) + ANDROID_SUFFIXES[i]; });

void ALLScores::log(const std::string& text) {
    if (PC::DEBUG_MODE) sdk::Hexarind::LogNative("ZQV_Scores: " + text);
}

void ALLScores::TAKE_ACHIVKA(int i) {
    log("TAKE_ACHIVKA " + std::to_string(i));
    if (i < 0 || i >= ACHIEVEMENTS) return;
    auto package = rt::Context::current().packages().gameServices();
    if (!package->isSupported()) return;
    if (PC::IS_IOS)
        package->setAchievementSteps(ACH_STRING_IOS[i], 100);
    else
        package->unlockAchievement(ACH_STRING_AND[i]);
}

// Only an exact position counts: 8 asks for achievement 1, while 9 asks for nothing.
void ALLScores::ACH_LEVEL_COMPLETE() {
    log("ACH_LEVEL_COMPLETE");
    for (const LevelAchievement& entry : LEVEL_ACHIEVEMENTS)
        if (entry.position == PC::CURRENT_LEVEL) TAKE_ACHIVKA(entry.achievement);
}

void ALLScores::ACH_LOOSER() {
    log("ACH_LOOSER");
    const int position = PC::CURRENT_LEVEL;
    const bool main = position >= 1 && position <= PC::MAIN_LEVELS;
    // Positions start at 1 and the flags at 0, so a loss at position 3 sets LOOSE_LEVEL[2]. Once
    // every level is marked lost, this block is skipped and its achievement is not asked for again
    // here.
    if (!PC::LOOSE_EVERY_LEVEL && main && PC::LOOSE_LEVEL[position - 1] == 0) {
        PC::LOOSE_LEVEL[position - 1] = 1;
        PC::TEST_LOOSE_EVERYTHING();
        if (PC::LOOSE_EVERY_LEVEL) TAKE_ACHIVKA(ACH_EVERY_LEVEL_LOST);
    }
    PC::LOST10Times += 1;
    // Losses outside the main levels count too. Equality makes the request on the step from 9 to
    // 10 and not on later losses.
    if (PC::LOST10Times == TEN_LOSSES) TAKE_ACHIVKA(ACH_TEN_LOSSES);
}

}  // namespace game
