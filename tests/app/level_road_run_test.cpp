/*
 * Plays the first position to a win and to a loss through driver scripts, then compares three
 * records of the run: the state line printed last, the save file and the analytics log. The run
 * has to come first, since the files are read only after the program has ended. The data directory
 * lives as long as the fixture, so a test can read it after run returns.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "app/options.h"
#include "app/program.h"
#include "driver_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays through the program as a player would and leaves the data directory to look at.
class LevelRoadRun : public ::testing::Test {
  protected:
    // Both tests use the same directory name within one process, so a save left here would start
    // the next test with positions already open.
    ~LevelRoadRun() override { fs::remove_all(data); }

    std::string run(const std::string& script) {
        app::ParseResult parsed = app::parseOptions(
            {"--headless", "--data-dir", data.string(), "--seed", "1", "--platform", "android"});
        EXPECT_EQ(parsed.error, "");
        const auto run = testing_support::runDriverScript(parsed.options, script);
        // A failed command or an error in the script shows in the status, and the whole output is
        // printed to find it.
        EXPECT_EQ(run.status, 0) << run.out;
        return run.out;
    }

    json save() const {
        std::ifstream in(data / "ZQV_PXM2_002.json");
        return json::parse(in);
    }

    // Gives one "event level" text per logged line, in file order; an event without a level ends
    // in a bare space.
    std::vector<std::string> analytics() const {
        std::vector<std::string> events;
        std::ifstream in(data / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            events.push_back(json::parse(line)["event"].get<std::string>() + " " +
                             json::parse(line)["params"].value("level", ""));
        return events;
    }

    // The state line that the driver printed last.
    static json lastState(const std::string& out) {
        // Lines that start with a brace are taken as state, and each replaces the one before.
        // Without any the result is a null json.
        std::istringstream in(out);
        json state;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] == '{') state = json::parse(line);
        return state;
    }

    fs::path data = fs::temp_directory_path() / ("pxm2-road-" + std::to_string(getpid()));
};

// Both tests start with this script, which goes from the menu into the level.
const char* const START = R"(live menu_main.startgame 400
tap menu_main.startgame
wait event VyborUrovnia
live lvl_431.z_all
)";

const char* const WIN = R"(tap lvl_431.z_all
tap lvl_431.z_all
tap lvl_431.z_all
tap lvl_431.z_all
tap lvl_431.z_all
wait event Win 2000
state
)";

TEST_F(LevelRoadRun, AWinAtPositionOneIsScoredOpensPositionTwoAndIsSaved) {
    json state = lastState(run(std::string(START) + WIN));
    // With five presses the press bonus is 3200 - 1000 = 2200. A time of 1200 would add 5000, so
    // the score would have to lie in 8200..8499. The base is checked as a range, not one number.
    const int score = state["LEVEL_SCORE"];
    const int time = state["LEVEL_TIME"];
    EXPECT_EQ(state["LEVEL_CLICKS"], 5);
    // Base 1000 to 1299, then the time and press bonuses.
    const int bonuses = (6200 - time) + (3200 - 200 * 5);
    EXPECT_GE(score - bonuses, 1000);
    EXPECT_LE(score - bonuses, 1299);
    EXPECT_EQ(state["SUM_SCORES"], score);
    EXPECT_EQ(state["OPENED_LEVELS"], 2);

    // The save must agree with the printed state: two positions open and the score in the first
    // place.
    json file = save();
    EXPECT_EQ(file["info"][0], 2);
    EXPECT_EQ(file["scores"][0], score);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"levelStart 1", "levelComplete 1"}));
}

// The tap on z_skov comes before those on z_all, so what it earns is already counted when the
// level is lost. The 130 ticks keep the second z_all tap apart from the first.
TEST_F(LevelRoadRun, ALossIsFlaggedAndSavedAndTheKeyTakenBeforeItIsKept) {
    json state = lastState(run(std::string(START) + R"(tap lvl_431.z_skov
tap lvl_431.z_all
tick 130
tap lvl_431.z_all
wait event Loose 400
state
)"));
    EXPECT_EQ(state["LOOSE_LEVEL"][0], 1);
    EXPECT_EQ(state["LOST10Times"], 1);
    EXPECT_EQ(state["KEYS_SUMMA"], 1);
    EXPECT_EQ(state["OPENED_LEVELS"], 1);

    json file = save();
    EXPECT_EQ(file["loose"][0], 1);
    // Index 43 of the same array reads 1, as KEYS_SUMMA does in the state; index 0, the place of
    // the first score, stays 0 after a loss.
    EXPECT_EQ(file["scores"][35 + 8], 1);
    EXPECT_EQ(file["scores"][0], 0);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"levelStart 1", "levelFailed 1"}));
}

}  // namespace
