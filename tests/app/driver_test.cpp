/*
 * Feeds whole scripts to the headless driver and compares the printed lines and the exit status,
 * then checks the command line's parser, its help text and the note on unknown languages.
 * runScript gives a script a program of its own, with a fixed seed and a data directory that is
 * removed afterwards, so no save carries over into the next script. The language test works on
 * static game state and resets it at its end.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/game_host.h"
#include "app/options.h"
#include "app/program.h"
#include "driver_run.h"
#include "game/state/phisic_constants.h"

namespace {

using testing_support::DriverRun;

DriverRun runScript(const std::string& script) {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pxm2-driver-test-" + std::to_string(getpid()));
    app::ParseResult parsed =
        // Off the phones the SDK stays silent, so only the driver speaks.
        app::parseOptions(
            {"--headless", "--data-dir", data.string(), "--seed", "1", "--platform", "other"});
    EXPECT_EQ(parsed.error, "");
    DriverRun run = testing_support::runDriverScript(parsed.options, script);
    // The program has already ended inside runDriverScript, so it writes nothing more once the
    // directory is gone.
    std::filesystem::remove_all(data);
    return run;
}

TEST(DriverTest, ErrorsArePrintedAndTheRunGoesOnWithExitStatusOne) {
    // An unknown word, a count that is no number, a negative count and a path without a node give
    // one error line each, and the echo after them still runs.
    DriverRun run = runScript("bogus\ntick x\ntick -3\ntree nowhere\necho still here\n");
    EXPECT_EQ(run.out,
              "error unknown command \"bogus\"\n"
              "error bad count \"x\"\n"
              "error bad count \"-3\"\n"
              "error no node at nowhere\n"
              "still here\n");
    // The last command succeeds, yet the status is 1: an earlier error is not forgotten.
    EXPECT_EQ(run.status, 1);
}

// Of the fourteen commands nine give an error. The other five pass: the release after refused
// presses, the zoom and the first drag with numbers near a double's limit, the until with the long
// word, and the echo.
TEST(DriverTest, HostileCommandsAreRefusedOrRunAndTheRunGoesOn) {
    const std::string longWord(100000, 'x');
    DriverRun run = runScript(
        "tick 99999999999999999999\n"
        "tick 1e3\n"
        "press 1e400 1\n"
        "press nan 1\n"
        "press 1e300 -1e300\n"
        "release\n"
        "zoom 1e308 -1e308 1e308 1e308\n"
        "drag 0 0 1e308 1e308 1\n"
        "drag 0 0 1 1 99999999999999999999\n"
        "tree _camera 99999999999999999999\n"
        "until " +
        longWord +
        " 1\n"
        "state " +
        longWord +
        "\n"
        "\xff\xfe\n"
        "echo after\n");
    std::istringstream lines(run.out);
    std::vector<std::string> errors;
    // Lines are cut to 60 characters because one of them carries the 100000-letter word: "error no
    // state key " takes 19, which leaves 41 letters of it to compare.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("error ", 0) == 0) errors.push_back(line.substr(0, 60));
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "error bad count \"99999999999999999999\"",
                          "error bad count \"1e3\"",
                          "error no node at 1e400",  // not a number, so a path
                          "error bad number \"nan\"",
                          "error off-stage 1e300 -1e300",
                          "error bad count \"99999999999999999999\"",
                          "error bad count \"99999999999999999999\"",
                          "error no state key " + longWord.substr(0, 41),
                          "error unknown command \"\xff\xfe\"",
                      }));
    // The newline in front demands that the echo stands on a line of its own, not inside another
    // message.
    EXPECT_NE(run.out.find("\nafter\n"), std::string::npos);
    EXPECT_EQ(run.status, 1);
}

TEST(DriverTest, CommentsAndBlankLinesAreSkippedAndQuitEndsTheRun) {
    DriverRun run = runScript("# a note\n\n   \necho one\nquit\necho two\n");
    EXPECT_EQ(run.out, "one\n");
    EXPECT_EQ(run.status, 0);
}

// A wait that runs out prints a timeout line, which is a result and not an error, so the status
// stays 0.
TEST(DriverTest, UntilTimesOutWithoutAnError) {
    DriverRun run = runScript("until nowhere 3\n");
    EXPECT_EQ(run.out, "timeout nowhere\n");
    EXPECT_EQ(run.status, 0);
}

// The number after a tree path is the depth: 0 prints the node alone and 1 adds its children,
// indented. The stage line comes first either way.
TEST(DriverTest, StateTreeAndTextCanBeNarrowed) {
    DriverRun run = runScript(
        "state OPENED_LEVELS CURRENT_LEVEL\nstate NOPE\ntree _camera 0\ntree _camera 1\n"
        "tree _camera x\ntext _camera\ntext\n");
    std::istringstream lines(run.out);
    std::vector<std::string> got;
    // Drops " symbol=" and what follows it. On a line without it find gives npos, and substr then
    // keeps the whole line.
    for (std::string line; std::getline(lines, line);)
        got.push_back(line.substr(0, line.find(" symbol=")));
    EXPECT_EQ(got, (std::vector<std::string>{
                       "{\"OPENED_LEVELS\":1,\"CURRENT_LEVEL\":0}",
                       "error no state key NOPE",
                       "stage rate=50 quality=high menu=0 tabs=0",
                       "_camera container",
                       "stage rate=50 quality=high menu=0 tabs=0",
                       "_camera container",
                       "  splash_android clip",
                       "error bad count \"x\"",
                       "error no text field at _camera",
                       "error text needs a PATH",
                   }));
    EXPECT_EQ(run.status, 1);
}

struct OptionCase {
    std::vector<std::string> args;
    bool ok;
};

class OptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionsTest, BadValuesAreRefused) {
    app::ParseResult parsed = app::parseOptions(GetParam().args);
    // A case holds when an empty error goes with ok; on a mismatch the parser's own message is
    // printed.
    EXPECT_EQ(parsed.error.empty(), GetParam().ok) << parsed.error;
}

// Several cases sit on either side of a limit: 18446744073709551615 is the largest 64-bit seed and
// one more is refused, and February 28 passes where February 30 does not. The "de\0x" text is
// built with its length, 4, since otherwise it would end at the zero byte and arrive as a plain
// "de".
INSTANTIATE_TEST_SUITE_P(
    CommandLine, OptionsTest,
    ::testing::Values(
        OptionCase{{"--headless", "--seed", "7"}, true},
        OptionCase{{"--screen", "1024x768", "--date", "2027-02-28"}, true},
        OptionCase{{"--platform=ios", "--age=12"}, true}, OptionCase{{"--screen", "1024"}, false},
        OptionCase{{"--screen", "0x768"}, false}, OptionCase{{"--date", "2027-02-30"}, false},
        OptionCase{{"--platform", "windows"}, false}, OptionCase{{"--privacy", "maybe"}, false},
        OptionCase{{"--age", "old"}, false}, OptionCase{{"--seed"}, false},
        OptionCase{{"--frobnicate"}, false},
        // Numbers no value can hold, and texts where numbers belong.
        OptionCase{{"--seed", "18446744073709551615"}, true},
        OptionCase{{"--seed", "18446744073709551616"}, false}, OptionCase{{"--seed", "-1"}, false},
        OptionCase{{"--seed", "1e400"}, false},
        OptionCase{{"--age", "99999999999999999999"}, false}, OptionCase{{"--age", "151"}, false},
        OptionCase{{"--age", "3.5"}, false}, OptionCase{{"--age", " 30"}, false},
        OptionCase{{"--screen", "99999999999x720"}, false},
        OptionCase{{"--screen", "1280x720x1"}, false}, OptionCase{{"--screen", "x"}, false},
        OptionCase{{"--date", "99999-01-01"}, false}, OptionCase{{"--date", "2027-13-01"}, false},
        OptionCase{{"--lang", std::string(10000, 'a')}, false},
        OptionCase{{"--lang", std::string("de\0x", 4)}, false}, OptionCase{{"--age="}, false},
        OptionCase{{"--data-dir="}, false}, OptionCase{{"--headless=yes"}, false},
        OptionCase{{"--remote-config"}, false}, OptionCase{{"--script", "s.txt"}, false},
        OptionCase{{""}, false}, OptionCase{{"--="}, false}));

TEST(HelpTest, EveryOptionListedIsOneTheCommandLineTakesWithItsDefault) {
    const std::string help = app::help();
    for (const app::OptionHelp& entry : app::optionHelp()) {
        const std::string listed = entry.option;
        std::istringstream words(listed);
        // One entry can list several names on a line, so it is split at spaces and each name loses
        // its trailing comma before it is tried.
        for (std::string word; std::getline(words, word, ' ');) {
            if (!word.empty() && word.back() == ',') word.pop_back();
            if (word.rfind("-", 0) != 0) continue;  // a value, not a name
            // Without its value an option may be refused, but never as unknown.
            EXPECT_EQ(app::parseOptions({word}).error.rfind("unknown option", 0), std::string::npos)
                << word;
        }
        // The newline and two spaces tie the entry to the start of a help line, so a mention in
        // running text does not count.
        EXPECT_NE(help.find("\n  " + listed + "  "), std::string::npos) << listed;
        if (listed.rfind("--help", 0) != 0) {
            EXPECT_NE(std::string(entry.text).find("(default: "), std::string::npos) << listed;
        }
    }
    EXPECT_NE(help.find("README.md, under \"Headless commands\""), std::string::npos);
    // rfind with position 0 can match only at the very start.
    EXPECT_EQ(help.rfind(app::usage(), 0), 0u) << "the usage lines come first";
}

TEST(LanguageNoteTest, AnUnknownLanguageNamesTheGamesAndTheOneShown) {
    struct Case {
        const char* asked;
        const char* code;  // as the system normalised it
        int shown;         // the game's language now
        const char* note;  // empty: none
    };
    // The shown number counts through the list in the long note from 0: en is 0, fr is 2, de is 3
    // and zh-TW is 15.
    const Case cases[] = {
        {"de_DE.UTF-8", "de", 3, ""},
        {"zh", "zh", 14, ""},
        {"zh_TW", "zh-TW", 15, ""},
        {"zz", "zz", 0,
         "--lang zz: the game has no such language (it has en, nl, fr, de, es, pt, it, sv, id, "
         "pl, tr, ru, ja, ko, zh-CN, zh-TW); it is shown in en"},
        // A language chosen in the game before is kept over the system's.
        {"eo_EO", "eo", 2, "; it is shown in fr"},
    };
    for (const Case& c : cases) {
        // The note names the language now shown, so this is set before each call.
        game::PhisicConstants::LANGUAGE_GAME = c.shown;
        auto note = app::unknownLanguageNote(c.asked, c.code);
        std::string expected = c.note;
        if (expected.empty()) {
            EXPECT_FALSE(note) << c.asked;
        } else {
            ASSERT_TRUE(note) << c.asked;
            // Compares the end of the note only, so a case may give just its tail, as the last one
            // does. The min keeps the start from wrapping below zero when the note is shorter than
            // the expected text.
            EXPECT_EQ(note->substr(note->size() - std::min(note->size(), expected.size())),
                      expected)
                << c.asked;
        }
    }
    // The language is static and would otherwise carry over into later tests in this process.
    game::PhisicConstants::reset();
}

}  // namespace
