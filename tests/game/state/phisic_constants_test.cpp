/*
 * Exercises the static game state: screen class, language, scores, keys, lost levels, play order,
 * leaderboards and links. Most functions take their input from static fields and leave their
 * result there, so a test sets fields, calls, and reads fields back, with StateFixture resetting
 * them around each test. Milestones are caught by a recording service plugged in through
 * plugAllReklama, and opened pages show up in the trace.
 */
#include "game/state/phisic_constants.h"

#include <algorithm>
#include <numeric>

#include "game/state/all_constants.h"
#include "game/state/state_fixture.h"
#include "runtime/clip.h"

namespace {

using game::PhisicConstants;
using state_test::StateFixture;

// Records the milestones sent through the service.
class RecordingReklama : public game::ReklamaService {
  public:
    void INITIALISATION() override { ++started; }
    void OTHER_EVENTS(const std::string& name) override { milestones.push_back(name); }
    // The level notices are dropped, so milestones holds nothing but names that came through
    // OTHER_EVENTS.
    void LEVEL_START(const std::string&) override {}
    void LEVEL_COMPLETE(const std::string&) override {}
    void LEVEL_FAILED(const std::string&) override {}
    int started = 0;
    std::vector<std::string> milestones;
};

class PhisicConstantsTest : public StateFixture {};

// One screen size and the class expected for it in RAZRESHENIE_EKRANA.
struct AspectCase {
    double width;
    double height;
    int aspect;
};

TEST_F(PhisicConstantsTest, AspectClassFollowsTheRatioTable) {
    // The rows with a side of 100 probe the edges of each band in hundredths: 1.48 and 1.58 give
    // 2, 1.59 and 1.64 give 3, 1.65 and 1.74 give 4, 1.75 and 2.05 give 5. Between 1.41 and 1.43,
    // which give 1, the value 1.42 gives 6. Outside the bands, as at 1.47 or 2.06, the class is 1.
    // The ratio is long side over short, so 640 by 960 gives 2 just as 960 by 640 does.
    const AspectCase cases[] = {{1024, 768, 1},  {960, 640, 2},   {1280, 800, 3}, {800, 480, 4},
                                {1920, 1080, 5}, {2436, 1125, 1}, {768, 1024, 1}, {640, 960, 2},
                                {141, 100, 1},   {142, 100, 6},   {143, 100, 1},  {147, 100, 1},
                                {148, 100, 2},   {158, 100, 2},   {159, 100, 3},  {164, 100, 3},
                                {165, 100, 4},   {174, 100, 4},   {175, 100, 5},  {205, 100, 5},
                                {206, 100, 1},   {100, 100, 1}};
    for (const AspectCase& c : cases) {
        // No row expects 0, so a call that sets nothing cannot pass on the class of the row
        // before.
        PhisicConstants::RAZRESHENIE_EKRANA = 0;
        PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(c.width, c.height);
        EXPECT_EQ(PhisicConstants::RAZRESHENIE_EKRANA, c.aspect) << c.width << "x" << c.height;
    }
}

TEST_F(PhisicConstantsTest, AZeroSideLeavesTheAspectClass) {
    PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(960, 640);
    // The class is 2 from the call above. A zero side gives no usable ratio, so both calls must
    // return without writing.
    PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(0, 640);
    PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(960, 0);
    EXPECT_EQ(PhisicConstants::RAZRESHENIE_EKRANA, 2);
}

TEST_F(PhisicConstantsTest, LanguageAtFirstLaunch) {
    // Codes match whole and by case: "zh-CN" gives 14 but "zh-cn" gives 0, and "pt-BR" gives 0
    // instead of falling back to the 5 of "pt". A code that is not known gives 0.
    const std::pair<const char*, int> cases[] = {
        {"en", 0},  {"nl", 1},     {"pt", 5},    {"sv", 7}, {"ru", 11}, {"ja", 12},   {"zh-CN", 14},
        {"zh", 14}, {"zh-TW", 15}, {"pt-BR", 0}, {"RU", 0}, {"", 0},    {"zh-HK", 0}, {"zh-cn", 0}};
    for (const auto& [code, index] : cases) {
        // No row expects 9, so a result of 0 proves that the call wrote it.
        PhisicConstants::LANGUAGE_GAME = 9;
        PhisicConstants::LANG_PRESTART(code);
        EXPECT_EQ(PhisicConstants::LANGUAGE_GAME, index) << '"' << code << '"';
    }
}

// The inputs of scoreFor and its result; r is the fraction that moves the base part of the score.
struct ScoreCase {
    double r;
    int time;
    int clicks;
    int score;
};

TEST_F(PhisicConstantsTest, ScoreRuleAtItsLimits) {
    // The score is the sum of three parts. The base is 1000 at r 0 and 1150 at r 0.5. The time
    // part is 6200 less the time, so 100 leaves 6100 and 6199 leaves 1. The click part is 3200
    // less 200 for each press, so 15 presses leave 200, and 16 or more leave 0 and never go below
    // it. The last row adds up to 1000 + 200 + 0.
    const ScoreCase cases[] = {
        {0.0, 0, 0, 1000 + 6200 + 3200},
        {0.99999, 0, 0, PhisicConstants::MAX_LEVEL_SCORE},
        {0.5, 6000, 0, 1150 + 200 + 3200},  // the time counter stops at 6000
        {0.0, 6199, 0, 1000 + 1 + 3200},
        {0.0, 100, 15, 1000 + 6100 + 200},
        {0.0, 100, 16, 1000 + 6100},
        {0.0, 100, 1000000000, 1000 + 6100},  // no overflow from a huge press count
        {0.0, 6000, 16, 1200},
    };
    for (const ScoreCase& c : cases)
        EXPECT_EQ(PhisicConstants::scoreFor(c.r, c.time, c.clicks), c.score)
            << c.r << " " << c.time << " " << c.clicks;
}

TEST_F(PhisicConstantsTest, CalculatedScoreStaysInItsRange) {
    // Time 6000 and 16 presses pin those two parts at 200 and 0, so only the base can vary. The
    // limits 1200 and 1499 therefore mean a base from 1000 to 1299, and many rounds are run
    // because one call shows just one value of it.
    PhisicConstants::LEVEL_TIME = 6000;
    PhisicConstants::LEVEL_CLICKS = 16;
    for (int i = 0; i < 200; ++i) {
        PhisicConstants::CALCULATE_LEVEL_SCORE();
        EXPECT_GE(PhisicConstants::LEVEL_SCORE, 1200);
        EXPECT_LE(PhisicConstants::LEVEL_SCORE, 1499);
    }
}

TEST_F(PhisicConstantsTest, BestScoreOnlyOnAStrictlyGreaterScore) {
    PhisicConstants::HI_SCORES[0] = 5000;
    PhisicConstants::HI_SCORES[34] = 7000;
    PhisicConstants::SUM_SCORES = 1;  // stale on purpose: a change recomputes it whole
    // CURRENT_LEVEL counts from 1 and HI_SCORES from 0, so level 1 uses slot 0 and level 35 uses
    // slot 34.
    PhisicConstants::CURRENT_LEVEL = 1;

    PhisicConstants::LEVEL_SCORE = 5000;
    PhisicConstants::CHANGE_SUM_AFTER_LEVEL();
    EXPECT_EQ(PhisicConstants::HI_SCORES[0], 5000);
    // An equal score is no new best, and the stale 1 still standing shows that the sum was not
    // recomputed either.
    EXPECT_EQ(PhisicConstants::SUM_SCORES, 1);

    PhisicConstants::LEVEL_SCORE = 5001;
    PhisicConstants::CHANGE_SUM_AFTER_LEVEL();
    EXPECT_EQ(PhisicConstants::HI_SCORES[0], 5001);
    // 5001 + 7000 from the whole table. Adding just the gain of 1 to the stale sum would have
    // given 2.
    EXPECT_EQ(PhisicConstants::SUM_SCORES, 12001);

    PhisicConstants::CURRENT_LEVEL = 35;
    PhisicConstants::LEVEL_SCORE = 6999;
    PhisicConstants::CHANGE_SUM_AFTER_LEVEL();
    EXPECT_EQ(PhisicConstants::HI_SCORES[34], 7000);
}

TEST_F(PhisicConstantsTest, LoadedScoresAndKeys) {
    std::vector<int> scores(45, 0);
    scores[0] = 3;
    scores[35] = 1;
    scores[40] = 1;
    // One list carries both kinds of value, and the second argument is the index where reading
    // starts. Scores fill the slots from 0 and keys those from 35, so index 35 becomes key 0 and
    // index 40 becomes key 5. The score sum of 3 shows that the two key flags are not counted as
    // scores.
    PhisicConstants::CHANGE_ALL_LEVEL_SCORES(scores, 0);
    PhisicConstants::CHANGE_KEY_PRESTART(scores, 35);
    EXPECT_EQ(PhisicConstants::HI_SCORES[0], 3);
    EXPECT_EQ(PhisicConstants::SUM_SCORES, 3);
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[0], 1);
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[5], 1);
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 2);

    PhisicConstants::RESET_HI_SCORES();
    EXPECT_EQ(PhisicConstants::SUM_SCORES, 0);
    EXPECT_EQ(PhisicConstants::HI_SCORES[0], 0);
    // Resetting the scores leaves the keys as they were.
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 2);
}

TEST_F(PhisicConstantsTest, TakeKeyCountsWithoutTestingTheFlag) {
    // The sum rises at each call with a valid number, even when the flag is already set. A caller
    // that wants one count for each key must look at KEYS_ARRAY first.
    PhisicConstants::TAKE_KEY(4);
    PhisicConstants::TAKE_KEY(4);
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[4], 1);
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 2);
    // The flags run from 0 to 9, so 10 and -1 lie just outside at either end and change neither
    // flag nor sum.
    PhisicConstants::TAKE_KEY(10);
    PhisicConstants::TAKE_KEY(-1);
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 2);
}

TEST_F(PhisicConstantsTest, EveryLevelLostNeedsAll32Flags) {
    auto service = std::make_shared<RecordingReklama>();
    // The factory returns the very object the test holds, so the test can read its milestones
    // afterwards.
    PhisicConstants::plugAllReklama([service] { return service; });

    PhisicConstants::LOOSE_LEVEL.fill(1);
    // With 31 of 32 flags set, neither function may mark the levels as all lost or send anything.
    PhisicConstants::LOOSE_LEVEL[31] = 0;
    PhisicConstants::TEST_LOOSE_EVERYTHING();
    PhisicConstants::TEST_LOOSE_PRESTART();
    EXPECT_FALSE(PhisicConstants::LOOSE_EVERY_LEVEL);
    EXPECT_TRUE(service->milestones.empty());

    PhisicConstants::LOOSE_LEVEL[31] = 1;
    // Both functions set the mark once the flags are complete, but this one does so silently; only
    // TEST_LOOSE_EVERYTHING sends the milestone.
    PhisicConstants::TEST_LOOSE_PRESTART();
    EXPECT_TRUE(PhisicConstants::LOOSE_EVERY_LEVEL);
    EXPECT_TRUE(service->milestones.empty());

    // Put back so that the check below shows the work of the next call and not of the one before.
    PhisicConstants::LOOSE_EVERY_LEVEL = false;
    PhisicConstants::TEST_LOOSE_EVERYTHING();
    EXPECT_TRUE(PhisicConstants::LOOSE_EVERY_LEVEL);
    EXPECT_EQ(service->milestones, std::vector<std::string>{"LoseEveryLevel"});
}

TEST_F(PhisicConstantsTest, TheServiceIsMadeOnce) {
    int made = 0;
    PhisicConstants::plugAllReklama([&made] {
        ++made;
        return std::make_shared<RecordingReklama>();
    });
    // The factory runs on demand and its result is kept, so the second call gives the same address
    // and the count stays at 1.
    game::ReklamaService* first = &PhisicConstants::getAllReklama();
    EXPECT_EQ(&PhisicConstants::getAllReklama(), first);
    EXPECT_EQ(made, 1);
}

TEST_F(PhisicConstantsTest, WithoutAServiceTheAccessorStillAnswers) {
    // Nothing is plugged in here, yet the accessor returns an object whose methods can be called,
    // and the same one each time. Callers therefore need no check for a missing service.
    game::ReklamaService* first = &PhisicConstants::getAllReklama();
    first->INITIALISATION();
    EXPECT_EQ(&PhisicConstants::getAllReklama(), first);
    EXPECT_FALSE(PhisicConstants::STATUS_FOR_ALL_LIBRARIES);
}

TEST_F(PhisicConstantsTest, PlayOrderIsAPermutation) {
    // Sorting a copy and comparing it with 1 to 35 proves that each scene occurs exactly once,
    // since a repeated number would push another out.
    std::array<int, 35> sorted = PhisicConstants::LEVEL_ARRAY;
    std::sort(sorted.begin(), sorted.end());
    std::array<int, 35> expected{};
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(sorted, expected);
    // The index is the play position less 1, so the first level played is scene 31.
    EXPECT_EQ(PhisicConstants::LEVEL_ARRAY[0], 31);
    EXPECT_EQ(PhisicConstants::LEVEL_ARRAY[31], 9);
    EXPECT_EQ(PhisicConstants::LEVEL_ARRAY[34], 24);
}

TEST_F(PhisicConstantsTest, StartButtonPlaysAtMost32) {
    PhisicConstants::OPENED_LEVELS = 7;
    EXPECT_EQ(PhisicConstants::PRESTART_TEST_IN_MAIN(), 7);
    PhisicConstants::OPENED_LEVELS = 40;
    EXPECT_EQ(PhisicConstants::PRESTART_TEST_IN_MAIN(), 32);
}

TEST_F(PhisicConstantsTest, ProductionLeaderboardsAtStart) {
    // Both states matter: after a reset the identifier is unset, and it gets a value only through
    // TEST_OR_FINAL, where false picks the production pair and true a different one.
    EXPECT_FALSE(PhisicConstants::GOOGLE_HI.has_value());
    PhisicConstants::TEST_OR_FINAL(false);
    // The identifiers the two game services know the leaderboard by.
    EXPECT_EQ(PhisicConstants::GOOGLE_HI, "CgkIq7zL5pUMEAIQAQ");
    EXPECT_EQ(PhisicConstants::APPLE_HI, "com.zqv.pxm2.highscore");
    PhisicConstants::TEST_OR_FINAL(true);
    EXPECT_NE(PhisicConstants::GOOGLE_HI, "CgkIq7zL5pUMEAIQAQ");
    EXPECT_NE(PhisicConstants::APPLE_HI, "com.zqv.pxm2.highscore");
}

TEST_F(PhisicConstantsTest, StateNamesEveryFieldAsTheCodeDoes) {
    // These are the values right after a reset. The sizes show the three different ranges in use:
    // 35 best scores, 32 lost-level flags and 10 keys.
    nlohmann::json s = PhisicConstants::state();
    EXPECT_EQ(s["OPENED_LEVELS"], 1);
    EXPECT_EQ(s["CURRENT_LEVEL"], 0);
    EXPECT_EQ(s["HI_SCORES"], nlohmann::json(std::vector<int>(35, 0)));
    EXPECT_EQ(s["LOOSE_LEVEL"].size(), 32u);
    EXPECT_EQ(s["KEYS_ARRAY"].size(), 10u);
    EXPECT_EQ(s["SOUND"], true);
    EXPECT_EQ(s["GOOGLE_START_GAME_POKAZ"], true);
    EXPECT_EQ(s["APPLE_SUB_ALLOW"], true);
    EXPECT_EQ(s["STATUS_FOR_ALL_LIBRARIES"], false);
    // An optional without a value reads as null.
    EXPECT_EQ(s["GOOGLE_HI"], nullptr);
    EXPECT_EQ(s["SUPER_SCORE"], 300000);
    EXPECT_EQ(s["FADES_TIME"], 10);
    EXPECT_EQ(s["AR_FRIENDS"], nlohmann::json::array());
    EXPECT_EQ(s["ADMOB_APP_KEY_IOS"], "");
}

TEST_F(PhisicConstantsTest, LanguageAndPlatformFrames) {
    // Both symbols stop on every frame, so a clip stays exactly where the function under test puts
    // it.
    addAssets(
        R"({"symbols": {"txt": {"frames": 17, "stop": "all"}, "icon": {"frames": 2, "stop": "all"}}})");
    auto text = rt::Clip::create(context().clips(), "txt");
    auto icon = rt::Clip::create(context().clips(), "icon");
    PhisicConstants::LANGUAGE_GAME = 15;
    PhisicConstants::CHANGE_LANG(*text);
    // Languages count from 0 and frames from 1, so language 15 shows frame 16.
    EXPECT_EQ(text->currentFrame(), 16);
    EXPECT_FALSE(text->isPlaying());

    PhisicConstants::IS_IOS = true;
    PhisicConstants::CHANGE_IF_ANDROID(*icon);
    EXPECT_EQ(icon->currentFrame(), 1);
    PhisicConstants::IS_IOS = false;
    PhisicConstants::CHANGE_IF_ANDROID(*icon);
    EXPECT_EQ(icon->currentFrame(), 2);
}

TEST_F(PhisicConstantsTest, SocialLinksOpenOnlyOnceSet) {
    takeTrace();
    // Both links are unset after the reset, and a click on an unset link must open nothing.
    PhisicConstants::CLICK_FACEBOOK();
    PhisicConstants::CLICK_TWITTER();
    EXPECT_TRUE(takeTrace().empty());
    game::All_Constants::FACEBOOK_LINK = "https://social.example.com/zqv";
    PhisicConstants::CLICK_FACEBOOK();
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"url https://social.example.com/zqv"});
}

}  // namespace
