// The stand-ins' files as a player's disk may hold them: damaged, hostile or in the way. None
// crashes a stand-in, and none is lost.
#include <chrono>
#include <fstream>
#include <sstream>

#include "runtime/context.h"
#include "standins/gameservice/gameservice_standin.h"
#include "standins/sdk/sdk_standin.h"
#include "support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using standins::sdk::SdkStandInOptions;

// Reads in binary, so the bytes compared later are exactly those on disk. A missing file gives the
// same empty string as an empty one.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

fs::path shippedFiles() {
    return fs::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
}

// The brackets balance, so the text is well formed and only its depth is extreme: ("k", 2) gives
// {"k": [[]]}, and 60000 levels make about 120 KB.
std::string deeplyNested(const std::string& key, int levels) {
    return "{\"" + key + "\": " + std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']') + "}";
}

// Texts that are no sound JSON object; each must be kept aside byte for byte.
const std::pair<const char*, std::string> DAMAGED[] = {
    {"nested 60000 deep", deeplyNested("playerData", 60000)},
    {"a number too big", R"({"age": 1e400})"},
    {"not UTF-8", "{\"userId\": \"\xc0\xaf\"}"},
    {"empty", ""},
    {"cut off", R"({"age": 30, "privacy": "acc)"},
    {"a list", "[1, 2]"},
    {"too long", "{\"userId\": \"" + std::string(5 * 1024 * 1024, 'x') + "\"}"},
};

class HostileFilesTest : public ::testing::Test {
  protected:
    HostileFilesTest() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/pxm2-hostile-XXXXXX";
        dataDir = mkdtemp(pattern);
    }
    ~HostileFilesTest() override {
        // Whatever was started on the directory is released before the directory is deleted.
        stop();
        fs::remove_all(dataDir);
    }

    // Drops the extension and the game service before the context they were started under.
    // References returned by startSdk() or startGames() must not be used after this. Calling it
    // with nothing running does nothing.
    void stop() {
        ext_.reset();
        games_.reset();
        context_.reset();
    }

    // Callers may pass options, but dataFiles and seed are overwritten below. The returned
    // reference holds until the next stop() or start.
    rt::ExtensionContext& startSdk(SdkStandInOptions options = {}) {
        // Without this, the assignment to context_ below would build the new context while the old
        // one was still alive.
        stop();
        rt::ContextOptions c = testing_support::defaultOptions();
        c.dataDir = dataDir;
        c.traceOut = &trace_;
        context_ = std::make_unique<rt::Context>(c);
        options.dataFiles = shippedFiles();
        options.seed = 3;
        standins::sdk::installSdkStandIn(context_->native(), options);
        ext_ = rt::ExtensionContext::create("org.example.extensions.sdk.Hexarind", "");
        // Each status becomes one string: the code, then a space and the level if there is one.
        // The listener captures this fixture, so it writes to the statuses that delivered()
        // empties.
        ext_->listen(rt::StatusEvent::STATUS, this, [this](rt::Event& event) {
            auto& status = dynamic_cast<rt::StatusEvent&>(event);
            statuses.push_back(status.code + (status.level ? " " + *status.level : ""));
        });
        return *ext_;
    }

    // The counterpart of startSdk() for the game service. It signs in at once and attaches no
    // status listener, so its tests read results from the screen and the file instead.
    standins::gameservice::GameServiceStandIn& startGames() {
        stop();
        rt::ContextOptions c = testing_support::defaultOptions();
        c.dataDir = dataDir;
        c.traceOut = &trace_;
        context_ = std::make_unique<rt::Context>(c);
        games_ = standins::gameservice::installGameServiceStandIn();
        games_->signIn();
        return *games_;
    }

    // Runs a slot so that waiting statuses reach the listener, then hands them over and clears the
    // list. Each call therefore returns only what came since the one before.
    std::vector<std::string> delivered() {
        context_->runSlot();
        auto out = statuses;
        statuses.clear();
        return out;
    }

    std::vector<fs::path> keptAside(const std::string& name) const {
        std::vector<fs::path> kept;
        // rfind with position 0 is a starts-with test: "sdk.json.bad-1" counts, "sdk.json" itself
        // does not. The order of the directory entries is unspecified, so tests check the count
        // before using kept[0].
        for (const auto& entry : fs::directory_iterator(dataDir))
            if (entry.path().filename().string().rfind(name + ".bad-", 0) == 0)
                kept.push_back(entry.path());
        return kept;
    }

    // The lines of the game service's screen now shown.
    std::vector<std::string> screenLines() {
        // Looks up line1, line2 and so on until a name gives no text field, so a gap in the
        // numbering would end the list. With no screen open the result is empty.
        std::vector<std::string> lines;
        for (int i = 1; games_->screen() != nullptr; ++i) {
            auto* line =
                dynamic_cast<rt::TextField*>(games_->screen()->lookup("line" + std::to_string(i)));
            if (line == nullptr) break;
            lines.push_back(line->text);
        }
        return lines;
    }

    fs::path dataDir;
    // The context gets a pointer to this stream, so the stream is declared first and destroyed
    // last.
    std::ostringstream trace_;
    std::unique_ptr<rt::Context> context_;
    std::shared_ptr<rt::ExtensionContext> ext_;
    std::shared_ptr<standins::gameservice::GameServiceStandIn> games_;
    std::vector<std::string> statuses;
};

TEST_F(HostileFilesTest, ADamagedSdkFileIsKeptAsideWholeAndTheAnswersStartAfresh) {
    for (const auto& [what, content] : DAMAGED) {
        SCOPED_TRACE(what);
        // All cases share one directory, so the copy kept for the previous case is removed;
        // otherwise the count of one below would fail from the second case on.
        for (const auto& kept : keptAside("sdk.json"))
            fs::remove(kept);
        writeFile(dataDir / "sdk.json", content);
        auto& ext = startSdk();
        // The answers that write the file: the age gate's default, then the privacy policy.
        ext.call("ffiCheckAgeGate", {true, 1});
        ext.call("ffiCheckPrivacyPolicy", {false});
        EXPECT_EQ(delivered(),
                  (std::vector<std::string>{
                      R"(AGE_GATE_STATUS {"age":"16+","checkPrivacyPolicy":true,"passed":true})",
                      R"(PRIVACY_POLICY_STATUS {"accepted":true})"}));
        // The wallet must be readable too, since one of the damaged texts breaks the player data.
        EXPECT_TRUE(ext.call("ffiGetWallet").is_string());
        stop();
        auto kept = keptAside("sdk.json");
        ASSERT_EQ(kept.size(), 1u);
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing the text, which is
        // over five megabytes in one case.
        EXPECT_TRUE(readFile(kept[0]) == content) << "the damaged file is kept whole";
        // The new file holds the answers just given: privValue is 2 once the policy is accepted.
        // The next test, which answers only the age gate, reads 0.
        EXPECT_EQ(json::parse(readFile(dataDir / "sdk.json"))["privValue"], json(2));
    }
}

TEST_F(HostileFilesTest, WrongTypesInTheSdkFileGiveDefaults) {
    // Yesterday's collection with a streak that no calendar has.
    const auto yesterday =
        std::chrono::sys_days(std::chrono::year{2027} / 1 / 1).time_since_epoch().count() - 1;
    // This text parses, but its values have wrong types or absurd sizes. lastDay counts days from
    // 1970-01-01: 2027-01-01 is day 20819, so the file says 20818.
    writeFile(dataDir / "sdk.json",
              json{{"age", "thirty"},
                   {"privacy", 5},
                   {"privValue", "high"},
                   {"userId", json::array({1})},
                   {"playerData",
                    {{"wallet", {{"currencies", 7}}},
                     {"inventory", {{"items", {{{"id", 1e300}, {"amount", -1e300}}}}}}}},
                   {"dailyBonus", {{"lastDay", yesterday}, {"streak", -3}}},
                   {"gameStates", "none"}}
                  .dump());
    auto& ext = startSdk();
    ext.call("ffiCheckAgeGate", {true, 1});
    EXPECT_EQ(delivered(),
              std::vector<std::string>{
                  R"(AGE_GATE_STATUS {"age":"16+","checkPrivacyPolicy":true,"passed":true})"});
    EXPECT_EQ(ext.call("ffiGetPrivValue"), json(0));
    EXPECT_TRUE(ext.call("ffiGetUserId").is_string());
    EXPECT_EQ(ext.call("ffiGetPrivateGameState"), json());
    json bonus = json::parse(ext.call("ffiGetDailyBonusConfig").get<std::string>());
    EXPECT_EQ(bonus["days"][0]["status"], "AVAILABLE") << "the calendar starts again";
    ext.call("ffiCollectDailyBonus");
    ext.call("ffiAddCurrencyToWallet", {1, 5, "gift"});
    ext.call("ffiSubtractItemFromInventory", {1, 1, "use"});
    auto codes = delivered();
    // Three calls, three statuses in call order; the count must hold before the list is indexed.
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0].rfind("DAILY_BONUS_REWARD {\"data\":{\"collectibles\":[{\"amount\":50", 0),
              0u)
        << codes[0];
    // The wallet held the number 7 where a list belongs, and still takes the new currency.
    EXPECT_EQ(codes[1].rfind("PLAYER_DATA_UPDATED ", 0), 0u) << codes[1];
    EXPECT_EQ(codes[2].rfind("USER_DATA_ERROR ", 0), 0u) << codes[2];
    EXPECT_TRUE(keptAside("sdk.json").empty()) << "sound JSON with odd values is not damaged";
}

TEST_F(HostileFilesTest, HugeBalancesNeitherOverflowNorWrap) {
    // Fits a signed 64-bit integer, whose limit is about 9.22e18, but lies far above 2^53 =
    // 9007199254740992, up to which a double holds every whole number.
    const double big = 9.2e18;
    writeFile(
        dataDir / "sdk.json",
        json{{"playerData", {{"wallet", {{"currencies", {{{"id", 1}, {"currentBalance", big}}}}}}}}}
            .dump());
    auto& ext = startSdk();
    // The stored balance reads as 0, so this gives 0 + 2^53. The next amount, 1e300, also counts
    // as 0 and leaves 2^53, the value expected at the end.
    ext.call("ffiAddCurrencyToWallet", {1, 9007199254740992.0, "gift"});
    ext.call("ffiAddCurrencyToWallet", {1, 1e300, "gift"});
    auto got = delivered();
    ASSERT_EQ(got.size(), 2u);
    // Two parses are needed: the text after the first space is the payload, and its wallet field
    // is itself JSON text.
    json wallet =
        json::parse(json::parse(got[1].substr(got[1].find(' ') + 1))["wallet"].get<std::string>());
    // A balance beyond what the phone's numbers hold reads as 0; an amount likewise.
    EXPECT_EQ(wallet["currencies"][0]["currentBalance"], json(9007199254740992LL));
}

TEST_F(HostileFilesTest, ADamagedGameServiceFileIsKeptAsideWholeAndScoresStartAfresh) {
    for (const auto& [what, content] : DAMAGED) {
        SCOPED_TRACE(what);
        for (const auto& kept : keptAside("gameservice.json"))
            fs::remove(kept);
        writeFile(dataDir / "gameservice.json", content);
        auto& games = startGames();
        games.submitScore("board", 10);
        games.showLeaderboard("board");
        EXPECT_EQ(screenLines(), std::vector<std::string>{"Your best: 10"});
        stop();
        auto kept = keptAside("gameservice.json");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(readFile(kept[0]) == content) << "the damaged file is kept whole";
        EXPECT_EQ(json::parse(readFile(dataDir / "gameservice.json"))["scores"]["board"], 10);
    }
}

TEST_F(HostileFilesTest, OutOfRangeProgressAndScoresReadAsSoundValues) {
    // Six achievements give five lines: 1e300 and 1e10 are capped at 100, -5 and -1e300 raised to
    // 0, 50.7 cut to 50, and "d", which is no number, is left out. The score "huge" is 2^64 - 1,
    // the largest unsigned 64-bit value.
    writeFile(dataDir / "gameservice.json", R"({
        "achievements": {"a": 1e300, "b": 1e10, "c": -5, "d": "x", "e": 50.7, "f": -1e300},
        "scores": {"real": 1e300, "huge": 18446744073709551615, "text": "9"}})");
    auto& games = startGames();
    games.showAchievements();
    EXPECT_EQ(screenLines(), (std::vector<std::string>{"a  100/100", "b  100/100", "c  0/100",
                                                       "e  50/100", "f  0/100"}));
    // Progress kept as 1e300 is complete: it does not go back.
    games.setAchievementSteps("a", 30);
    games.setAchievementSteps("c", 30);
    games.showAchievements();
    EXPECT_EQ(screenLines()[0], "a  100/100");
    // Index 2 is "c", after "a" and "b". Its -5 was read as 0, so 30 steps count as progress.
    EXPECT_EQ(screenLines()[2], "c  30/100");
    // A score that is out of range or is text counts as no score; it is not capped as progress is,
    // and "9" is not converted.
    for (const char* board : {"real", "huge", "text"}) {
        games.showLeaderboard(board);
        EXPECT_EQ(screenLines(), std::vector<std::string>{"No score yet"}) << board;
    }
}

TEST_F(HostileFilesTest, AnUnusableRemoteConfigurationFallsBackToTheShippedOneAndStaysAsItIs) {
    const json shipped = json::parse(readFile(shippedFiles() / "defaultGameConfig.json"));
    const fs::path file = dataDir / "remote.json";
    const std::pair<const char*, std::string> configs[] = {
        {"a number too big", R"({"Links": -1e400})"},
        {"nested 60000 deep", deeplyNested("Links", 60000)},
        {"not an object", R"("Links")"},
        {"cut off", R"({"Links": )"},
        {"not UTF-8", "{\"Links\": \"\xff\"}"},
    };
    // loadGameConfig is called directly with these options, so this test starts no context.
    SdkStandInOptions options;
    options.dataFiles = shippedFiles();
    options.remoteConfig = file;
    for (const auto& [what, content] : configs) {
        SCOPED_TRACE(what);
        writeFile(file, content);
        // Declared outside the macro, whose own block would otherwise hide it from the comparison
        // below.
        json config;
        ASSERT_NO_THROW(config = standins::sdk::loadGameConfig(options));
        EXPECT_EQ(config, shipped);
        EXPECT_TRUE(readFile(file) == content) << "the player's file is only read";
    }
    // Two more cases without usable text: first no file at the path, then a directory in its
    // place.
    fs::remove(file);
    EXPECT_EQ(standins::sdk::loadGameConfig(options), shipped);
    fs::create_directory(file);
    EXPECT_EQ(standins::sdk::loadGameConfig(options), shipped);
}

}  // namespace
