// The SDK's native half as the bridge sees it through its native context.
#include <chrono>
#include <fstream>
#include <sstream>

#include "runtime/context.h"
#include "runtime/input.h"
#include "standins/damaged_files.h"
#include "standins/sdk/sdk_standin.h"
#include "support/runtime_fixture.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using standins::sdk::SdkStandIn;
using standins::sdk::SdkStandInOptions;
using standins_tests::damagedFiles;
using standins_tests::deeplyNested;
using testing_support::keptAside;
using testing_support::readFile;
using testing_support::writeFile;

// The path starts from the PXM2_SOURCE_DIR macro and not from the working directory.
fs::path shippedFiles() {
    return fs::path(PXM2_SOURCE_DIR) / "assets" / "native" / "sdk";
}

// Each test gets one data directory, and start() may run several times on it. The context, the
// extension and the trace are replaced at each start, while files such as sdk.json stay, which is
// how the tests check what is kept between runs.
class StandInTest : public ::testing::Test {
  protected:
    StandInTest() {
        // mkdtemp writes the chosen name over the X's, so the pattern is a writable array and not
        // a pointer to a literal. The path copies the text before the array goes.
        char pattern[] = "/tmp/pxm2-sdk-standin-XXXXXX";
        dataDir = mkdtemp(pattern);
    }
    ~StandInTest() override {
        // The context goes first, so that its closing still finds the directory it was given.
        context_.reset();
        fs::remove_all(dataDir);
    }

    // A fresh runtime on the data directory, with the stand-in installed and its context open.
    rt::ExtensionContext& start(SdkStandInOptions options = {},
                                rt::Persona persona = rt::Persona::Android) {
        // The old extension and context are let go before the new ones are made, so two runtimes
        // never work on the data directory through this fixture. References returned by an earlier
        // start() must not be used after this.
        ext_.reset();
        context_.reset();
        rt::ContextOptions c = testing_support::defaultOptions();
        c.dataDir = dataDir;
        c.system.persona = persona;
        // Emptied after the old context is gone, so traceLines() sees only what the newest runtime
        // printed.
        trace_.str("");
        c.traceOut = &trace_;
        context_ = std::make_unique<rt::Context>(c);
        // A test that names no data files or seed gets the shipped files and a fixed seed, which
        // keeps its results repeatable.
        if (options.dataFiles.empty()) options.dataFiles = shippedFiles();
        if (!options.seed) options.seed = 11;
        standins::sdk::installSdkStandIn(context_->native(), options);
        ext_ = rt::ExtensionContext::create("org.example.extensions.sdk.Hexarind", "");
        ext_->listen(rt::StatusEvent::STATUS, this, [this](rt::Event& event) {
            // The cast to a reference throws if another kind of event arrives. Code and payload
            // are joined by one space, so a test can compare one string: CONFIG_UPDATED without a
            // level stays as it is, with no space at its end.
            auto& status = dynamic_cast<rt::StatusEvent&>(event);
            statuses.push_back(status.code + (status.level ? " " + *status.level : ""));
        });
        return *ext_;
    }

    // The statuses raised so far, after the slot that delivers them.
    std::vector<std::string> delivered() {
        // Calls only queue their statuses; the slot hands them to the listener. The list is copied
        // and then cleared, so each call returns just what came since the last one.
        context_->runSlot();
        auto out = statuses;
        statuses.clear();
        return out;
    }

    // The codes of the statuses raised so far, without their payloads.
    std::vector<std::string> deliveredCodes() {
        auto out = delivered();
        // The code ends at the first space. Without a payload find() gives npos, and substr() then
        // keeps the whole string.
        for (auto& status : out)
            status = status.substr(0, status.find(' '));
        return out;
    }

    // Works on a copy of the trace, so the same lines can be asked for again. The prefix must
    // match from the first character: "native" also finds "nativelog ...", while a space at the
    // end of a prefix asks for the whole word.
    std::vector<std::string> traceLines(const std::string& prefix) {
        std::vector<std::string> lines;
        std::istringstream in(trace_.str());
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

    fs::path dataDir;
    // Declared before context_, which writes to it through a plain pointer, so it is destroyed
    // after the context.
    std::ostringstream trace_;
    std::unique_ptr<rt::Context> context_;
    std::shared_ptr<rt::ExtensionContext> ext_;
    // Filled by the listener and emptied only by delivered(). start() does not clear it, so a test
    // should take its statuses before it starts again.
    std::vector<std::string> statuses;
};

TEST_F(StandInTest, TheAgeGateAnswersFromTheAgeAndTheMinimum) {
    struct Case {
        int age;
        int minimum;
        const char* status;
    };
    // The ages sit on both sides of each limit: 16 and 15, 13 and 12. The band depends on the age
    // alone, and the privacy policy is to be checked from 13 up. The gate passes when the age is
    // at least the minimum, so 15 fails against 16 while 12 passes against 1.
    const Case cases[] = {
        {30, 1, R"(AGE_GATE_STATUS {"age":"16+","checkPrivacyPolicy":true,"passed":true})"},
        {16, 16, R"(AGE_GATE_STATUS {"age":"16+","checkPrivacyPolicy":true,"passed":true})"},
        {15, 16, R"(AGE_GATE_STATUS {"age":"13-15","checkPrivacyPolicy":true,"passed":false})"},
        {13, 1, R"(AGE_GATE_STATUS {"age":"13-15","checkPrivacyPolicy":true,"passed":true})"},
        {12, 1, R"(AGE_GATE_STATUS {"age":"0-12","checkPrivacyPolicy":false,"passed":true})"},
        {0, 1, R"(AGE_GATE_STATUS {"age":"0-12","checkPrivacyPolicy":false,"passed":false})"},
    };
    for (const auto& c : cases) {
        SdkStandInOptions options;
        options.age = c.age;
        auto& ext = start(options);
        ext.call("ffiCheckAgeGate", {true, c.minimum});
        // The game must not get the answer while it is still inside the call; it comes with the
        // next slot.
        EXPECT_TRUE(statuses.empty()) << "raised inside the call";
        EXPECT_EQ(delivered(), std::vector<std::string>{c.status}) << c.age;
    }
}

TEST_F(StandInTest, ThePrivacyAnswerSetsTheStoredValue) {
    // Without an option the answer counts as a full acceptance, 2. That case runs first, while the
    // data directory holds nothing from another one. A basic acceptance is still reported as
    // accepted, and only the stored value, 1 and not 2, tells them apart.
    const std::tuple<std::optional<std::string>, bool, int> cases[] = {{std::nullopt, true, 2},
                                                                       {"accept", true, 2},
                                                                       {"accept-basic", true, 1},
                                                                       {"refuse", false, 0}};
    for (const auto& [answer, accepted, value] : cases) {
        SdkStandInOptions options;
        options.privacy = answer;
        auto& ext = start(options);
        ext.call("ffiCheckPrivacyPolicy", {false});
        EXPECT_EQ(delivered(),
                  std::vector<std::string>{std::string("PRIVACY_POLICY_STATUS {\"accepted\":") +
                                           (accepted ? "true" : "false") + "}"});
        EXPECT_EQ(ext.call("ffiGetPrivValue"), json(value));
    }
}

TEST_F(StandInTest, AKeptAnswerIsGivenAgainUnlessAnOptionOverridesIt) {
    // With nothing set in the options the kept answers count: age 10 gives the band 0-12 and
    // passes the minimum of 1, and the privacy policy is refused.
    std::ofstream(dataDir / "sdk.json") << R"({"age": 10, "privacy": "refuse"})";
    auto& ext = start();
    ext.call("ffiCheckAgeGate", {true, 1});
    ext.call("ffiCheckPrivacyPolicy", {false});
    EXPECT_EQ(delivered(),
              (std::vector<std::string>{
                  R"(AGE_GATE_STATUS {"age":"0-12","checkPrivacyPolicy":false,"passed":true})",
                  R"(PRIVACY_POLICY_STATUS {"accepted":false})"}));
    // The same file is still there, so 40 and "accept" can only come from the options, which win
    // over the kept 10 and "refuse".
    SdkStandInOptions options;
    options.age = 40;
    options.privacy = "accept";
    auto& again = start(options);
    again.call("ffiCheckAgeGate", {true, 1});
    again.call("ffiCheckPrivacyPolicy", {false});
    EXPECT_EQ(delivered(),
              (std::vector<std::string>{
                  R"(AGE_GATE_STATUS {"age":"16+","checkPrivacyPolicy":true,"passed":true})",
                  R"(PRIVACY_POLICY_STATUS {"accepted":true})"}));
}

TEST_F(StandInTest, TheStateFileIsWrittenOnlyWhenWhatItKeepsChanges) {
    // Both identifiers are already in the file. If they were missing, asking for them below would
    // make new ones to keep, and the file would change for a reason other than the privacy answer.
    const std::string kept = R"({"privValue": 2, "userId": "u1", "deviceId": "d1"})";
    auto read = [&] {
        std::ifstream in(dataDir / "sdk.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // "accept" stands for 2, which the file already holds, so nothing may be written.
    // "accept-basic" stands for 1, so the file must be written again.
    const std::tuple<const char*, bool, double> cases[] = {{"accept", false, 2},
                                                           {"accept-basic", true, 1}};
    for (const auto& [answer, rewritten, value] : cases) {
        SCOPED_TRACE(answer);
        // Each case starts from the same bytes, whatever the one before wrote.
        std::ofstream(dataDir / "sdk.json") << kept;
        SdkStandInOptions options;
        options.privacy = answer;
        auto& ext = start(options);
        ext.call("ffiCheckPrivacyPolicy", {false});
        ext.call("ffiGetUserId");
        ext.call("ffiGetDeviceId");
        delivered();
        // Compares the raw text and not the parsed values, so a rewrite that only changes the
        // spacing counts as a write too.
        EXPECT_EQ(read() != kept, rewritten) << read();
        EXPECT_EQ(json::parse(read()).value("privValue", 0.0), value);
    }
}

TEST_F(StandInTest, ADamagedStateFileIsMovedAsideAndDefaultsApply) {
    // An object that is cut off and cannot be parsed. The age gate must then answer as on a first
    // start, with 16+.
    std::ofstream(dataDir / "sdk.json") << "{broken";
    auto& ext = start();
    ext.call("ffiCheckAgeGate", {true, 1});
    EXPECT_EQ(delivered(),
              std::vector<std::string>{
                  R"(AGE_GATE_STATUS {"age":"16+","checkPrivacyPolicy":true,"passed":true})"});
    int aside = 0;
    // Each comparison adds 0 or 1, so this counts the names that begin with sdk.json.bad-. One
    // start must leave exactly one such file.
    for (const auto& entry : fs::directory_iterator(dataDir))
        aside += entry.path().filename().string().rfind("sdk.json.bad-", 0) == 0;
    EXPECT_EQ(aside, 1);
}

TEST_F(StandInTest, IdentifiersAreStableAcrossStarts) {
    auto& ext = start();
    json user = ext.call("ffiGetUserId"), device = ext.call("ffiGetDeviceId");
    ASSERT_TRUE(user.is_string());
    ASSERT_TRUE(device.is_string());
    EXPECT_NE(user, device);
    SdkStandInOptions other;
    // Another seed on the same data directory: if the identifiers still match, they were read back
    // and not made again from an equal seed.
    other.seed = 99;
    auto& again = start(other);
    EXPECT_EQ(again.call("ffiGetUserId"), user);
    EXPECT_EQ(again.call("ffiGetDeviceId"), device);
    // This function answers with the same identifier as ffiGetUserId.
    EXPECT_EQ(again.call("ffiGetHexarindUserId"), user);
}

TEST_F(StandInTest, TheShippedConfigurationServesTheGamesKeys) {
    auto& ext = start();
    EXPECT_EQ(ext.call("ffiGetConfigValue", {"AdsMode"}), "AdMob");
    // A key that is not in the configuration gives JSON null and not an empty string.
    EXPECT_EQ(ext.call("ffiGetConfigValue", {"Missing"}), json());
    // The counts are those of the shipped configuration and must follow when entries are added to
    // or taken from it.
    const std::pair<const char*, std::size_t> lists[] = {
        {"MoreAppsData", 4}, {"UniverseData", 10}, {"LevelEndData", 1}};
    for (const auto& [key, size] : lists) {
        // A list is handed over as a string of JSON text, so it has to be parsed once more before
        // its entries can be read.
        json value = ext.call("ffiGetConfigValue", {key});
        ASSERT_TRUE(value.is_string()) << key;
        json list = json::parse(value.get<std::string>());
        ASSERT_EQ(list.size(), size) << key;
        // Every entry needs all four fields as strings, though a string may be empty. at() throws
        // when a field is missing, which fails the test as well.
        for (const auto& entry : list)
            for (const char* field : {"LinkAndroid", "LinkiOS", "IconUrl", "Label"})
                EXPECT_TRUE(entry.at(field).is_string()) << key << " " << field;
    }
    // The tenth and last entry has no link on either platform. Index 9 exists because the loop
    // above has asserted ten entries.
    json universe = json::parse(ext.call("ffiGetConfigValue", {"UniverseData"}).get<std::string>());
    EXPECT_EQ(universe[9]["LinkAndroid"], "");
    EXPECT_EQ(universe[9]["LinkiOS"], "");
    json links = json::parse(ext.call("ffiGetConfigValue", {"Links"}).get<std::string>());
    EXPECT_TRUE(links.at("FacebookLink").is_string());
    EXPECT_TRUE(links.at("TwitterLink").is_string());
    // The argument decides whether the SDK's own section comes along: false leaves
    // androidSdkConfig out, true includes it.
    json all = json::parse(ext.call("ffiGetConfigAll", {false}).get<std::string>());
    EXPECT_FALSE(all.contains("androidSdkConfig"));
    json withSdk = json::parse(ext.call("ffiGetConfigAll", {true}).get<std::string>());
    EXPECT_TRUE(withSdk["androidSdkConfig"]["firebase"].contains("apiKey"));
}

TEST_F(StandInTest, ARemoteConfigurationFileReplacesTheShippedOne) {
    fs::path file = dataDir / "remote.json";
    std::ofstream(file)
        << R"({"AdsMode": "IronSource", "Links": {"FacebookLink": "", "TwitterLink": "https://t"}})";
    SdkStandInOptions options;
    options.remoteConfig = file;
    auto& ext = start(options);
    EXPECT_EQ(ext.call("ffiGetConfigValue", {"AdsMode"}), "IronSource");
    // The remote file takes the place of the whole shipped configuration and is not merged with
    // it, so a key it lacks is null even though the shipped file has it.
    EXPECT_EQ(ext.call("ffiGetConfigValue", {"MoreAppsData"}), json());
    // An object comes back as compact JSON text, without the spaces of the file, while a plain
    // string such as AdsMode comes back as it is.
    EXPECT_EQ(ext.call("ffiGetConfigValue", {"Links"}),
              R"({"FacebookLink":"","TwitterLink":"https://t"})");
}

TEST_F(StandInTest, AnUnreadableRemoteConfigurationFallsBackToTheShippedOne) {
    fs::path file = dataDir / "remote.json";
    // Neither an object nor complete JSON, so AdsMode must come from the shipped file again.
    std::ofstream(file) << "[not an object";
    SdkStandInOptions options;
    options.remoteConfig = file;
    EXPECT_EQ(start(options).call("ffiGetConfigValue", {"AdsMode"}), "AdMob");
}

TEST_F(StandInTest, ConfigurationUpdatesComeOnRequestAndOnIosOnceAfterInitialisation) {
    // The game data comes last after every initialisation, behind a configuration update if there
    // is one. withData() appends it to the codes that a case expects.
    const std::vector<std::string> dataAfterInit = {"GAME_DATA_AVAILABLE"};
    auto withData = [&](std::vector<std::string> codes) {
        codes.insert(codes.end(), dataAfterInit.begin(), dataAfterInit.end());
        return codes;
    };
    auto& android = start();
    android.call("ffiInit", {true, false, nullptr});
    // Only the codes are compared here, because GAME_DATA_AVAILABLE carries the whole shipped
    // catalogue as its payload.
    EXPECT_EQ(deliveredCodes(), withData({"INITIALIZATION_COMPLETED"}));
    android.call("ffiRequestGameConfig");
    EXPECT_EQ(delivered(), std::vector<std::string>{"CONFIG_UPDATED"});

    // This start replaces the extension that android refers to, so only ios may be used from here
    // on.
    auto& ios = start({}, rt::Persona::Ios);
    ios.call("ffiInit", {true, false, nullptr});
    EXPECT_EQ(deliveredCodes(), withData({"INITIALIZATION_COMPLETED", "CONFIG_UPDATED"}));
    // A second initialisation in the same runtime brings no further CONFIG_UPDATED, though the
    // game data is sent again.
    ios.call("ffiInit", {true, false, nullptr});
    EXPECT_EQ(deliveredCodes(), withData({"INITIALIZATION_COMPLETED"}));
}

TEST_F(StandInTest, InitialisationSendsTheCatalogueFromItsDataFile) {
    fs::path files = dataDir / "files";
    fs::create_directories(files);
    // A small catalogue of its own shows that the payload is the content of the file and nothing
    // built in.
    std::ofstream(files / "catalogue.json") << R"({"items":[{"id":4}]})";
    SdkStandInOptions options;
    options.dataFiles = files;
    start(options).call("ffiInit", {true, false, nullptr});
    EXPECT_EQ(delivered(),
              (std::vector<std::string>{"INITIALIZATION_COMPLETED",
                                        R"(GAME_DATA_AVAILABLE {"items":[{"id":4}]})"}));
}

TEST_F(StandInTest, PromotionsComeFromTheirDataFile) {
    auto& shipped = start();
    shipped.call("ffiRequestPromotions");
    // This local list hides the fixture's member of the same name.
    auto statuses = delivered();
    ASSERT_EQ(statuses.size(), 1u);
    // The payload is all that follows the first space. Its promotions field is itself a string of
    // JSON text, so it is parsed a second time and compared by value with the direct answer,
    // whatever the spacing.
    json payload = json::parse(statuses[0].substr(statuses[0].find(' ') + 1));
    ASSERT_TRUE(payload["promotions"].is_string());
    EXPECT_EQ(json::parse(payload["promotions"].get<std::string>()),
              json::parse(shipped.call("ffiGetAllPromotions").get<std::string>()));
    EXPECT_EQ(statuses[0].substr(0, statuses[0].find(' ')), "PROMOTIONS_AVAILABLE");

    fs::path files = dataDir / "files";
    fs::create_directories(files);
    // An empty list counts as no promotions: the request answers with the other status and no
    // payload, while the direct question still gives a valid empty list.
    std::ofstream(files / "promotions.json") << R"({"promotions":[]})";
    SdkStandInOptions options;
    options.dataFiles = files;
    auto& none = start(options);
    none.call("ffiRequestPromotions");
    EXPECT_EQ(delivered(), std::vector<std::string>{"PROMOTIONS_NOT_AVAILABLE"});
    EXPECT_EQ(none.call("ffiGetAllPromotions"), "[]");
}

TEST_F(StandInTest, TrackedEventsAreAppendedAndTraced) {
    auto& ext = start();
    ext.call("ffiTrackEvent", {"levelFailed", R"({"level":"7"})"});
    // The parameters arrive as JSON text, so the string "null" must be stored as a JSON null and
    // not as a word in quotes.
    ext.call("ffiTrackEvent", {"tutorialComplete", "null"});
    // Read without running a slot: the events must be in the file when the calls return, one JSON
    // object to a line and in the order of the calls.
    std::ifstream in(dataDir / "analytics.jsonl");
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], json::parse(R"({"event":"levelFailed","params":{"level":"7"}})"));
    EXPECT_EQ(lines[1], json::parse(R"({"event":"tutorialComplete","params":null})"));
    EXPECT_EQ(traceLines("analytics "),
              (std::vector<std::string>{R"(analytics levelFailed {"level":"7"})",
                                        "analytics tutorialComplete null"}));
}

TEST_F(StandInTest, NativeLogLinesShowAsNativelog) {
    auto& ext = start();
    ext.call("ffiLogNative", {"ZQV_Ads: hello"});
    // The short prefix also catches any other line that begins with native, so the log line must
    // be the only one.
    EXPECT_EQ(traceLines("native"), std::vector<std::string>{"nativelog ZQV_Ads: hello"});
}

TEST_F(StandInTest, UnknownFunctionsAnswerNothingAndAreReportedOnce) {
    auto& ext = start();
    EXPECT_EQ(ext.call("ffiSomethingNew", {1}), json());
    // The second call has another argument but the same name, and must add no second line to the
    // trace.
    EXPECT_EQ(ext.call("ffiSomethingNew", {2}), json());
    EXPECT_EQ(traceLines("trace "),
              std::vector<std::string>{"trace sdk stand-in: no answer for ffiSomethingNew"});
}

TEST_F(StandInTest, PicturesComeFromTheLocalCacheOrFail) {
    fs::create_directories(dataDir / "image-cache");
    std::ofstream(dataDir / "image-cache" / "icon01.png") << "png";
    auto& ext = start();
    // The picture is looked up by the last part of its address without the query, so
    // series/icon01.png?v=2 finds icon01.png in the cache.
    EXPECT_EQ(ext.call("ffiGetImagePath", {"https://cdn.x/series/icon01.png?v=2"}),
              (dataDir / "image-cache" / "icon01.png").string());
    // The steps upwards in an address must not lead out of the cache; the answer is null.
    EXPECT_EQ(ext.call("ffiGetImagePath", {"https://cdn.x/../../etc/passwd"}), json());
    // The address, the number and the type come back as imageContext, by which the game can match
    // an answer to its request. Both answers come in one slot, in the order of the requests.
    ext.call("ffiRequestImage", {"https://cdn.x/series/icon01.png", 0, "Custom"});
    ext.call("ffiRequestImage", {"https://cdn.x/series/not-cached.png", 1, "Custom"});
    std::vector<std::string> got = delivered();
    ASSERT_EQ(got.size(), 2u);
    json ok = json::parse(got[0].substr(got[0].find(' ') + 1));
    EXPECT_EQ(got[0].rfind("IMAGE_LOAD_SUCCESS ", 0), 0u);
    EXPECT_EQ(ok["localPath"], (dataDir / "image-cache" / "icon01.png").string());
    EXPECT_EQ(ok["imageContext"],
              json::parse(
                  R"({"id":0,"imageType":"Custom","imageUrl":"https://cdn.x/series/icon01.png"})"));
    EXPECT_EQ(got[1].rfind("IMAGE_LOAD_FAILED ", 0), 0u);
    json failed = json::parse(got[1].substr(got[1].find(' ') + 1));
    EXPECT_EQ(failed["imageContext"]["id"], 1);
    EXPECT_TRUE(failed["error"]["message"].is_string());
}

TEST_F(StandInTest, EveryShippedPromotionIconIsInTheShippedCache) {
    auto& ext = start();
    for (const char* key : {"MoreAppsData", "UniverseData", "LevelEndData"}) {
        json list = json::parse(ext.call("ffiGetConfigValue", {key}).get<std::string>());
        for (const auto& entry : list) {
            // The data directory of this test has no image-cache folder, so the path found must
            // lead to the shipped pictures.
            json path = ext.call("ffiGetImagePath", {entry["IconUrl"]});
            ASSERT_TRUE(path.is_string()) << entry["IconUrl"];
            EXPECT_TRUE(fs::is_regular_file(path.get<std::string>()));
        }
    }
}

TEST_F(StandInTest, RequestsAnswerWithTheirFamilysStatus) {
    auto& ext = start();
    // Most of these carry no payload. The server time follows the date set in defaultOptions(): 1
    // January 2027 is 20819 days after 1 January 1970, and 20819 times 86400000 milliseconds is
    // 1798761600000.
    const std::pair<const char*, const char*> cases[] = {
        {"ffiRequestSplashScreen", "SPLASH_SCREEN_NOT_AVAILABLE"},
        {"ffiRequestLiveEvent", "LIVE_EVENT_NOT_AVAILABLE"},
        {"ffiRequestLocalization", "LOCALIZATION_NOT_AVAILABLE"},
        {"ffiRequestFirebaseRemoteConfig", "FIREBASE_REMOTE_CONFIG_UPDATED"},
        {"ffiPreloadItemAndBundleImages", "IMAGE_PRELOADING_COMPLETED"},
        {"ffiRequestServerTime", R"(SERVER_TIME_REQUEST_SUCCESS {"serverTime":1798761600000})"},
    };
    for (const auto& [function, status] : cases) {
        ext.call(function);
        EXPECT_EQ(delivered(), std::vector<std::string>{status}) << function;
    }
}

// Presses and releases a prompt button, as the player would.
void press(rt::Stage& stage, const std::string& button) {
    // The button is found by its path below the prompt, and the UP event goes straight to it
    // without passing through InputFeed. A failed assertion leaves only this helper, not the test
    // that called it.
    auto* node = stage.lookup(std::string("sdk_consent_prompt.") + button);
    ASSERT_NE(node, nullptr) << button;
    rt::PointerEvent up(rt::PointerEvent::UP, 0, 0);
    node->dispatch(up);
}

TEST_F(StandInTest, TheWindowAsksThePlayerAndKeepsTheAnswers) {
    SdkStandInOptions options;
    options.askPlayer = true;
    auto& ext = start(options);
    ext.call("ffiCheckAgeGate", {true, 1});
    // No status may come before the player has answered, even after a slot.
    EXPECT_TRUE(delivered().empty());
    // This stage belongs to the first runtime. After the second start the test has to ask context_
    // for the stage again.
    rt::Stage& stage = context_->stage();
    ASSERT_NE(stage.childByName("sdk_consent_prompt"), nullptr);
    press(stage, "btn_age_teen");
    // The window closes with the press itself, while the status waits for the next slot.
    EXPECT_EQ(stage.childByName("sdk_consent_prompt"), nullptr);
    EXPECT_EQ(delivered(),
              std::vector<std::string>{
                  R"(AGE_GATE_STATUS {"age":"13-15","checkPrivacyPolicy":true,"passed":true})"});
    ext.call("ffiCheckPrivacyPolicy", {false});
    press(stage, "btn_accept_basic");
    EXPECT_EQ(delivered(), std::vector<std::string>{R"(PRIVACY_POLICY_STATUS {"accepted":true})"});
    // The basic acceptance is kept as 1, although the status only says that it was accepted.
    EXPECT_EQ(ext.call("ffiGetPrivValue"), json(1));

    // A later start gives the kept answers without asking.
    auto& again = start(options);
    again.call("ffiCheckAgeGate", {true, 1});
    again.call("ffiCheckPrivacyPolicy", {false});
    EXPECT_EQ(context_->stage().childByName("sdk_consent_prompt"), nullptr);
    EXPECT_EQ(delivered(),
              (std::vector<std::string>{
                  R"(AGE_GATE_STATUS {"age":"13-15","checkPrivacyPolicy":true,"passed":true})",
                  R"(PRIVACY_POLICY_STATUS {"accepted":true})"}));

    // The privacy settings let the player change the answer.
    again.call("ffiShowPrivacyPolicySettings");
    press(context_->stage(), "btn_refuse");
    EXPECT_EQ(delivered(), std::vector<std::string>{R"(PRIVACY_POLICY_STATUS {"accepted":false})"});
    EXPECT_EQ(again.call("ffiGetPrivValue"), json(0));
}

// The back key on each of the window's questions: the first age and privacy questions need an
// answer and stay; the privacy settings close and keep the answer given before. The key never
// reaches the app beneath, so neither the game nor the system acts on it.
TEST_F(StandInTest, TheBackKeyClosesOnlyTheQuestionThatMayGoUnanswered) {
    struct Case {
        const char* function;
        std::vector<json> args;
        bool closes;
    };
    const Case cases[] = {
        {"ffiCheckAgeGate", {true, 1}, false},
        {"ffiCheckPrivacyPolicy", {false}, false},
        {"ffiShowPrivacyPolicySettings", {}, true},
    };
    for (const Case& c : cases) {
        SdkStandInOptions options;
        options.askPlayer = true;
        auto& ext = start(options);
        int appKeys = 0;
        // The counter lives in this round of the loop and the listener holds a reference to it, so
        // unlistenAll() has to run before the round ends.
        context_->application().listen(rt::KeyEvent::KEY_DOWN, this,
                                       [&](rt::Event&) { ++appKeys; });
        if (c.closes) {  // the settings come after an answer
            // The first two cases leave their questions open, so no answer is kept yet and this
            // call does open the window. The press stores 1, and delivered() drops its status so
            // that the check below sees only what the back key causes.
            ext.call("ffiCheckPrivacyPolicy", {false});
            press(context_->stage(), "btn_accept_basic");
            delivered();
        }
        // Taken just before the window opens, to show that closing it unanswered changes nothing.
        const json before = ext.call("ffiGetPrivValue");
        ext.call(c.function, c.args);
        ASSERT_NE(context_->stage().childByName("sdk_consent_prompt"), nullptr) << c.function;
        rt::InputFeed(*context_).keyDown(rt::KeyEvent::BACK);
        EXPECT_TRUE(delivered().empty()) << c.function;
        EXPECT_EQ(context_->stage().childByName("sdk_consent_prompt") == nullptr, c.closes)
            << c.function;
        EXPECT_EQ(appKeys, 0) << c.function;
        // If the key went unhandled, the system's own reaction would show in the trace.
        EXPECT_TRUE(traceLines("system back").empty()) << c.function;
        EXPECT_EQ(ext.call("ffiGetPrivValue"), before) << c.function;
        context_->application().unlistenAll(this);
    }
}

TEST_F(StandInTest, EveryQuestionLinksToThePolicyAndStaysWhenItIsOpened) {
    SdkStandInOptions options;
    options.askPlayer = true;
    for (const char* function : {"ffiCheckAgeGate", "ffiCheckPrivacyPolicy"}) {
        auto& ext = start(options);
        // Both functions get the same arguments here. Nothing is answered in either round, so the
        // second one also has a question to show, and each start empties the trace.
        ext.call(function, {true, 1});
        press(context_->stage(), "btn_policy");
        EXPECT_EQ(traceLines("url "),
                  std::vector<std::string>{"url " + std::string(SdkStandIn::PRIVACY_POLICY_LINK)})
            << function;
        EXPECT_NE(context_->stage().childByName("sdk_consent_prompt"), nullptr) << function;
        EXPECT_TRUE(delivered().empty()) << function;
    }
}

TEST_F(StandInTest, TheDriverNeverAsks) {
    auto& ext = start();
    // With askPlayer left at its default, even the settings, which exist to ask, open no window
    // and raise no status.
    ext.call("ffiShowPrivacyPolicySettings");
    EXPECT_EQ(context_->stage().childByName("sdk_consent_prompt"), nullptr);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(StandInTest, ADamagedSdkFileIsKeptAsideWholeAndTheAnswersStartAfresh) {
    for (const auto& [what, content] : damagedFiles()) {
        SCOPED_TRACE(what);
        // Copies left by the case before are removed, so that the count below is for this content
        // alone.
        for (const auto& kept : keptAside(dataDir / "sdk.json"))
            fs::remove(kept);
        writeFile(dataDir / "sdk.json", content);
        auto& ext = start();
        // The answers that write the file: the age gate's default, then the privacy policy.
        ext.call("ffiCheckAgeGate", {true, 1});
        ext.call("ffiCheckPrivacyPolicy", {false});
        EXPECT_EQ(delivered(),
                  (std::vector<std::string>{
                      R"(AGE_GATE_STATUS {"age":"16+","checkPrivacyPolicy":true,"passed":true})",
                      R"(PRIVACY_POLICY_STATUS {"accepted":true})"}));
        // The player data must also be usable after the damage, not only the two answers.
        EXPECT_TRUE(ext.call("ffiGetWallet").is_string());
        auto kept = keptAside(dataDir / "sdk.json");
        ASSERT_EQ(kept.size(), 1u);
        // Compared inside EXPECT_TRUE, so a failure prints the short message and not both
        // contents.
        EXPECT_TRUE(readFile(kept[0]) == content) << "the damaged file is kept whole";
        EXPECT_EQ(json::parse(readFile(dataDir / "sdk.json"))["privValue"], json(2));
    }
}

TEST_F(StandInTest, WrongTypesInTheSdkFileGiveDefaults) {
    // Yesterday's collection with a streak that no calendar has.
    const auto yesterday =
        std::chrono::sys_days(std::chrono::year{2027} / 1 / 1).time_since_epoch().count() - 1;
    // The runtime's date is day 20819 since 1970, so the last collection on day 20818 would
    // normally carry the streak on; -3 makes it unusable. The other fields have a wrong type or a
    // number far out of range, but the text as a whole is valid JSON.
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
    auto& ext = start();
    ext.call("ffiCheckAgeGate", {true, 1});
    EXPECT_EQ(delivered(),
              std::vector<std::string>{
                  R"(AGE_GATE_STATUS {"age":"16+","checkPrivacyPolicy":true,"passed":true})"});
    EXPECT_EQ(ext.call("ffiGetPrivValue"), json(0));
    EXPECT_TRUE(ext.call("ffiGetUserId").is_string());
    EXPECT_EQ(ext.call("ffiGetPrivateGameState"), json());
    json bonus = json::parse(ext.call("ffiGetDailyBonusConfig").get<std::string>());
    EXPECT_EQ(bonus["days"][0]["status"], "AVAILABLE") << "the calendar starts again";
    // Three calls, three statuses in the same order. The broken wallet accepts a new currency,
    // while the item to subtract is not there, because the odd entry does not count as item 1, so
    // that call reports an error.
    ext.call("ffiCollectDailyBonus");
    ext.call("ffiAddCurrencyToWallet", {1, 5, "gift"});
    ext.call("ffiSubtractItemFromInventory", {1, 1, "use"});
    auto codes = delivered();
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0].rfind("DAILY_BONUS_REWARD {\"data\":{\"collectibles\":[{\"amount\":50", 0),
              0u)
        << codes[0];
    EXPECT_EQ(codes[1].rfind("PLAYER_DATA_UPDATED ", 0), 0u) << codes[1];
    EXPECT_EQ(codes[2].rfind("USER_DATA_ERROR ", 0), 0u) << codes[2];
    EXPECT_TRUE(keptAside(dataDir / "sdk.json").empty())
        << "sound JSON with odd values is not damaged";
}

TEST_F(StandInTest, HugeBalancesNeitherOverflowNorWrap) {
    // This still fits a signed 64-bit integer but lies far above 2 to the power of 53, up to which
    // a double holds every whole number exactly.
    const double big = 9.2e18;
    writeFile(
        dataDir / "sdk.json",
        json{{"playerData", {{"wallet", {{"currencies", {{{"id", 1}, {"currentBalance", big}}}}}}}}}
            .dump());
    auto& ext = start();
    // The kept balance reads as 0, so adding 9007199254740992, which is 2 to the power of 53 and
    // still accepted, gives just that. The next amount, 1e300, reads as 0 and leaves the balance
    // alone.
    ext.call("ffiAddCurrencyToWallet", {1, 9007199254740992.0, "gift"});
    ext.call("ffiAddCurrencyToWallet", {1, 1e300, "gift"});
    auto got = delivered();
    ASSERT_EQ(got.size(), 2u);
    json wallet =
        json::parse(json::parse(got[1].substr(got[1].find(' ') + 1))["wallet"].get<std::string>());
    // A balance beyond what the phone's numbers hold reads as 0; an amount likewise.
    EXPECT_EQ(wallet["currencies"][0]["currentBalance"], json(9007199254740992LL));
}

TEST_F(StandInTest, AnUnusableRemoteConfigurationFallsBackToTheShippedOneAndStaysAsItIs) {
    const json shipped = json::parse(readFile(shippedFiles() / "defaultGameConfig.json"));
    const fs::path file = dataDir / "remote.json";
    // Each content fails in its own way: -1e400 is beyond the range of a double, "Links" alone is
    // valid JSON but no object, and the byte ff never occurs in UTF-8.
    const std::pair<const char*, std::string> configs[] = {
        {"a number too big", R"({"Links": -1e400})"},
        {"nested 60000 deep", deeplyNested("Links", 60000)},
        {"not an object", R"("Links")"},
        {"cut off", R"({"Links": )"},
        {"not UTF-8", "{\"Links\": \"\xff\"}"},
    };
    SdkStandInOptions options;
    // loadGameConfig() is called directly here, so start() does not fill in the data files.
    options.dataFiles = shippedFiles();
    options.remoteConfig = file;
    for (const auto& [what, content] : configs) {
        SCOPED_TRACE(what);
        writeFile(file, content);
        json config;
        ASSERT_NO_THROW(config = standins::sdk::loadGameConfig(options));
        EXPECT_EQ(config, shipped);
        EXPECT_TRUE(readFile(file) == content) << "the player's file is only read";
    }
    // A file that is missing, and then a directory in its place, must end in the shipped
    // configuration too.
    fs::remove(file);
    EXPECT_EQ(standins::sdk::loadGameConfig(options), shipped);
    fs::create_directory(file);
    EXPECT_EQ(standins::sdk::loadGameConfig(options), shipped);
}

}  // namespace
