// Every native operation by its one rule: the platform, its log line, "ffi" plus its name with
// the arguments in order, and the answer converted.
#include <cmath>
#include <functional>

#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using sdk::Hexarind;

// Drives the bridge through tables of cases and compares what reaches a recording native half with
// the expected text. Operations without an answer are checked for their log line and their one
// native call, on Android and iOS alike. Queries work the other way round: the test plants a JSON
// answer in the recorder and checks what the bridge makes of it. Both kinds share one recorder per
// test, so its calls and the trace have to be emptied before a step that compares them.
enum class Where { Both, Android, Ios };

// One row of the table: call runs the operation on the bridge, and the other fields say what must
// be seen afterwards. Some log lines carry arguments, as with SetUserId, so name is the whole line
// and not just the operation.
struct OperationCase {
    const char* name;  // the log line
    Where where;
    // Takes the bridge as a parameter, so the table can be static and serve the bridge of each
    // test run.
    std::function<void(Hexarind&)> call;
    const char* native;  // "function args-json" the native half sees
};

// The table is built on the first call and then shared by both platform runs. An absent optional
// argument is expected as null in its place, never left out, so later arguments keep their
// positions: showAppRatePopup sends null as its fourth of six.
const std::vector<OperationCase>& operations() {
    using H = Hexarind;
    static const std::vector<OperationCase> cases = {
        {"SetPluginInformation", Where::Both, [](H& h) { h.SetPluginInformation("p", "1"); },
         R"(ffiSetPluginInformation ["p","1"])"},
        {"CheckAgeGate", Where::Both, [](H& h) { h.CheckAgeGate(false, 13.5); },
         R"(ffiCheckAgeGate [false,13.5])"},
        {"SavePrivValue", Where::Both, [](H& h) { h.SavePrivValue(2); }, R"(ffiSavePrivValue [2])"},
        {"ClosedParentalGate", Where::Ios, [](H& h) { h.ClosedParentalGate(true); },
         R"(ffiClosedParentalGate [true])"},
        {"addExternalId", Where::Both, [](H& h) { h.addExternalId("partner", std::nullopt); },
         R"(ffiAddExternalId ["partner",null])"},
        {"removeExternalId", Where::Both, [](H& h) { h.removeExternalId("partner"); },
         R"(ffiRemoveExternalId ["partner"])"},
        {"SetUserId provider: gp userId: 42", Where::Both, [](H& h) { h.SetUserId("gp", "42"); },
         R"(ffiSetUserId ["gp","42"])"},
        {"ConfirmUserIdChange", Where::Both, [](H& h) { h.ConfirmUserIdChange(); },
         "ffiConfirmUserIdChange []"},
        {"DisableAutomaticRegisterForPushNotificationsiOS", Where::Ios,
         [](H& h) { h.DisableAutomaticRegisterForPushNotificationsiOS(); },
         "ffiDisableAutomaticRegisterForPushNotifications []"},
        {"RegisterForPushNotificationsiOS", Where::Ios,
         [](H& h) { h.RegisterForPushNotificationsiOS(); }, "ffiRegisterForPushNotifications []"},
        {"EnablePushNotifications", Where::Android, [](H& h) { h.EnablePushNotifications(); },
         "ffiEnablePushNotifications []"},
        {"DisablePushNotifications", Where::Android, [](H& h) { h.DisablePushNotifications(); },
         "ffiDisablePushNotifications []"},
        {"RequestAllDangerousPermissions", Where::Android,
         [](H& h) { h.RequestAllDangerousPermissions(); }, "ffiRequestAllDangerousPermissions []"},
        {"RequestDangerousPermission", Where::Android,
         [](H& h) { h.RequestDangerousPermission("cam", "r", "d"); },
         R"(ffiRequestDangerousPermission ["cam","r","d"])"},
        {"ShowNativeDialog", Where::Android, [](H& h) { h.ShowNativeDialog("t", "m", "b"); },
         R"(ffiShowNativeDialog ["t","m","b"])"},
        {"setApplicationPackageName", Where::Android,
         [](H& h) { h.setApplicationPackageName("org.x"); },
         R"(ffiSetApplicationPackageName ["org.x"])"},
        {"showAppRatePopup", Where::Both,
         [](H& h) { h.showAppRatePopup("no", "later", "msg", std::nullopt, 3, 5); },
         R"(ffiShowAppRatePopup ["no","later","msg",null,3,5])"},
        {"setAdTestDevice", Where::Both, [](H& h) { h.setAdTestDevice("dev"); },
         R"(ffiSetAdTestDevice ["dev"])"},
        {"ShowHelpCenterWebview", Where::Both,
         [](H& h) {
             // The list travels as one text holding JSON, not as a nested array: {"a", "b"}
             // becomes "[\"a\",\"b\"]". The next case shows that an absent list is a plain null
             // and not the text "null".
             h.ShowHelpCenterWebview("u", std::vector<std::string>{"a", "b"});
         },
         R"(ffiShowHelpCenterWebview ["u","[\"a\",\"b\"]"])"},
        {"ShowHelpCenterWebview", Where::Both,
         [](H& h) { h.ShowHelpCenterWebview("u", std::nullopt); },
         R"(ffiShowHelpCenterWebview ["u",null])"},
        {"showAppSettings", Where::Both, [](H& h) { h.showAppSettings(); },
         "ffiShowAppSettings []"},
        {"RequestGameConfig", Where::Both, [](H& h) { h.RequestGameConfig(); },
         "ffiRequestGameConfig []"},
        {"requestFirebaseRemoteConfig", Where::Both,
         [](H& h) { h.requestFirebaseRemoteConfig(3600); },
         "ffiRequestFirebaseRemoteConfig [3600]"},
        {"setFirebaseRemoteConfigDefaults", Where::Both,
         [](H& h) { h.setFirebaseRemoteConfigDefaults("{}"); },
         R"(ffiSetFirebaseRemoteConfigDefaults ["{}"])"},
        {"requestLocalization", Where::Both, [](H& h) { h.requestLocalization("de", true); },
         R"(ffiRequestLocalization ["de",true])"},
        {"RequestPromotions", Where::Both, [](H& h) { h.RequestPromotions(); },
         "ffiRequestPromotions []"},
        {"ShowPromotionScreen", Where::Both, [](H& h) { h.ShowPromotionScreen(-4); },
         "ffiShowPromotionScreen [-4]"},
        {"RequestSplashScreen", Where::Both, [](H& h) { h.RequestSplashScreen(); },
         "ffiRequestSplashScreen [null]"},
        {"ShowSplashScreen", Where::Both, [](H& h) { h.ShowSplashScreen(); },
         "ffiShowSplashScreen []"},
        {"RequestLiveEvent", Where::Both, [](H& h) { h.RequestLiveEvent(); },
         "ffiRequestLiveEvent []"},
        {"OpenLiveEvent", Where::Both, [](H& h) { h.OpenLiveEvent(); }, "ffiOpenLiveEvent []"},
        {"ClaimToken", Where::Both, [](H& h) { h.ClaimToken("t", "coins"); },
         R"(ffiClaimToken ["t","coins"])"},
        {"RequestServerTime", Where::Both, [](H& h) { h.RequestServerTime(); },
         "ffiRequestServerTime []"},
        {"RequestImage", Where::Both, [](H& h) { h.RequestImage("https://x/i.png", 3, "Custom"); },
         R"(ffiRequestImage ["https://x/i.png",3,"Custom"])"},
        {"ClearDiskCache", Where::Both, [](H& h) { h.ClearDiskCache(); }, "ffiClearDiskCache []"},
        {"PreloadItemAndBundleImages", Where::Both, [](H& h) { h.PreloadItemAndBundleImages(); },
         "ffiPreloadItemAndBundleImages []"},
    };
    return cases;
}

// Runs each test once per persona. The persona goes to the fixture's constructor, so it is settled
// before the bridge is first asked for.
class OperationsTest : public SdkFixture, public ::testing::WithParamInterface<rt::Persona> {
  protected:
    // The recorder goes in before the first bridge() call, so nothing the bridge sends can miss
    // it. Taking the trace at the end drops whatever the setup wrote, and the tests start with an
    // empty log.
    OperationsTest() : SdkFixture(GetParam()) {
        native = installRecorder();
        bridge();
        takeTrace();
    }
    // Gives the SDK's log lines without their prefix. The loops compare the result with a single
    // line and do not empty the trace themselves, so they depend on each call giving just the
    // lines written since the last one.
    std::vector<std::string> logs() {
        std::vector<std::string> out;
        for (const auto& line : traceOf({"trace [HexarindClientSDK] "}))
            out.push_back(line.substr(26));
        return out;
    }
    // The test's own handle on the installed recorder: calls holds what arrived, answers what to
    // reply per function, and failing the functions that are to throw.
    std::shared_ptr<NativeRecorder> native;
};

TEST_P(OperationsTest, EachOperationLogsItsNameAndCallsItsFunctionWhereItBelongs) {
    // With two personas, "not Android" means iOS, and the comparison below rests on that.
    bool android = GetParam() == rt::Persona::Android;
    for (const auto& op : operations()) {
        // Recorded calls pile up, so without this the second operation would be compared with two
        // calls.
        native->calls.clear();
        op.call(bridge());
        // The log line is expected on both platforms, also where no native call may follow:
        // ClosedParentalGate on Android logs its name and sends nothing.
        EXPECT_EQ(logs(), std::vector<std::string>{op.name}) << op.native;
        // For an operation bound to one platform, both sides of the comparison must agree. An iOS
        // case gives false == true on Android, so no call is expected, and false == false on iOS,
        // so its call is.
        bool here = op.where == Where::Both || (op.where == Where::Android) == android;
        EXPECT_EQ(native->callLines(),
                  here ? std::vector<std::string>{op.native} : std::vector<std::string>{})
            << op.name;
    }
}

// One planted answer and the value the bridge must return for it. The same function may appear
// several times with different answers.
struct QueryCase {
    const char* function;
    json answer;
    // Wraps the result in JSON so that texts, numbers and truth values fit into one table.
    std::function<json(Hexarind&)> call;
    json expected;  // null for the absent text
};

// Turns an absent text into JSON null and keeps an empty one as "", so the cases can tell the two
// apart.
json text(const sdk::Text& t) {
    return t ? json(*t) : json();
}

TEST_P(OperationsTest, AnswersAreConvertedByKind) {
    using H = Hexarind;
    // Text readings accept only JSON strings: 5 or {} comes back absent. GetPrivValue wants a JSON
    // number, so "2" gives 0, while the remote config numbers want text, so 7 gives 0 and "2.5"
    // gives 2.5. The boolean reading takes "true" in any case shown here and also "0" as true; "1"
    // is false.
    const QueryCase cases[] = {
        {"ffiGetUserId", "u-1", [](H& h) { return text(h.GetUserId()); }, "u-1"},
        {"ffiGetUserId", "", [](H& h) { return text(h.GetUserId()); }, ""},
        {"ffiGetUserId", 5, [](H& h) { return text(h.GetUserId()); }, nullptr},
        {"ffiGetDeviceId", "d-1", [](H& h) { return text(h.GetDeviceId()); }, "d-1"},
        {"ffiGetHexarindUserId", "h", [](H& h) { return text(h.GetHexarindUserId()); }, "h"},
        {"ffiGetUserProvider", nullptr, [](H& h) { return text(h.GetUserProvider()); }, nullptr},
        {"ffiGetConfigValue", "[1]", [](H& h) { return text(h.GetConfigValue("MoreAppsData")); },
         "[1]"},
        {"ffiGetConfigValue", nullptr, [](H& h) { return text(h.GetConfigValue("Missing")); },
         nullptr},
        {"ffiGetConfigAll", "{}", [](H& h) { return text(h.GetConfigAll(true)); }, "{}"},
        {"ffiGetFeatureVersionId", "v2", [](H& h) { return text(h.getFeatureVersionId("f")); },
         "v2"},
        {"ffiGetFirebaseInstanceId", "fi", [](H& h) { return text(h.getFirebaseInstanceId()); },
         "fi"},
        {"ffiGetStringFirebaseRemoteConfig", "s",
         [](H& h) { return text(h.getStringFirebaseRemoteConfig("k", "n")); }, "s"},
        {"ffiGetLocalization", "Hallo", [](H& h) { return text(h.getLocalization("k", "d")); },
         "Hallo"},
        {"ffiGetLocalizationArgs", "a",
         [](H& h) { return text(h.getLocalizationArgs("k", "d", "x")); }, "a"},
        {"ffiGetLocalizationMap", "m",
         [](H& h) { return text(h.getLocalizationMap("k", "d", "x")); }, "m"},
        {"ffiGetAllPromotions", "[]", [](H& h) { return text(h.GetAllPromotions()); }, "[]"},
        {"ffiGetBundlePromotion", "{}", [](H& h) { return text(h.GetBundlePromotion(7)); }, "{}"},
        {"ffiGetLiveEventConfig", json::object(), [](H& h) { return text(h.GetLiveEventConfig()); },
         nullptr},
        {"ffiGetImagePath", "/c/i.png",
         [](H& h) { return text(h.GetImagePath("https://x/i.png")); }, "/c/i.png"},
        {"ffiGetImagePath", nullptr, [](H& h) { return text(h.GetImagePath("https://x/j.png")); },
         nullptr},
        {"ffiGetPrivValue", 2, [](H& h) { return json(h.GetPrivValue()); }, 2.0},
        {"ffiGetPrivValue", "2", [](H& h) { return json(h.GetPrivValue()); }, 0.0},
        {"ffiGetLiveEventStartDate", "1500", [](H& h) { return json(h.GetLiveEventStartDate()); },
         1500.0},
        {"ffiGetLiveEventEndDate", nullptr, [](H& h) { return json(h.GetLiveEventEndDate()); },
         0.0},
        {"ffiGetDoubleFirebaseRemoteConfig", "2.5",
         [](H& h) { return json(h.getDoubleFirebaseRemoteConfig("k", "n")); }, 2.5},
        {"ffiGetDoubleFirebaseRemoteConfig", "",
         [](H& h) { return json(h.getDoubleFirebaseRemoteConfig("k", "n")); }, 0.0},
        {"ffiGetDoubleFirebaseRemoteConfig", 7,
         [](H& h) { return json(h.getDoubleFirebaseRemoteConfig("k", "n")); }, 0.0},
        {"ffiGetLongFirebaseRemoteConfig", "12",
         [](H& h) { return json(h.getLongFirebaseRemoteConfig("k", "n")); }, 12.0},
        {"ffiGetBooleanFirebaseRemoteConfig", "TRUE",
         [](H& h) { return json(h.getBooleanFirebaseRemoteConfig("k", "n")); }, true},
        {"ffiGetBooleanFirebaseRemoteConfig", "0",
         [](H& h) { return json(h.getBooleanFirebaseRemoteConfig("k", "n")); }, true},
        {"ffiGetBooleanFirebaseRemoteConfig", "1",
         [](H& h) { return json(h.getBooleanFirebaseRemoteConfig("k", "n")); }, false},
        {"ffiGetBooleanFirebaseRemoteConfig", "false",
         [](H& h) { return json(h.getBooleanFirebaseRemoteConfig("k", "n")); }, false},
        {"ffiGetBooleanFirebaseRemoteConfig", nullptr,
         [](H& h) { return json(h.getBooleanFirebaseRemoteConfig("k", "n")); }, false},
    };
    for (const auto& c : cases) {
        // Replaces the answer of the previous case for the same function, so the order of the
        // cases does not matter.
        native->answers[c.function] = c.answer;
        // JSON numbers compare by value, so 12.0 in the table also matches an integer 12.
        EXPECT_EQ(c.call(bridge()), c.expected) << c.function << " answering " << c.answer.dump();
    }
    // Other text is no number in the real readings.
    native->answers["ffiGetDoubleFirebaseRemoteConfig"] = "abc";
    // Kept out of the table because NaN is not equal to itself, so an equality check could never
    // pass. An empty text, in contrast, reads as 0.0 there.
    EXPECT_TRUE(std::isnan(bridge().getDoubleFirebaseRemoteConfig("k", "n")));
}

// Init runs twice on the same bridge with only its first argument changed, which shows that this
// flag alone decides whether the screen call goes out.
TEST_P(OperationsTest, ThePrivacySettingsScreenNeedsThePolicyCheck) {
    bridge().Init(false, false, false, 1, false);
    // Init may send and log things of its own; both records are emptied so that only the screen
    // call is compared.
    native->calls.clear();
    takeTrace();
    bridge().ShowPrivacyPolicySettings();
    // The refusal is silent for the caller: no exception, no native call, just a second log line
    // giving the reason.
    EXPECT_TRUE(native->callLines().empty());
    EXPECT_EQ(logs(),
              (std::vector<std::string>{
                  "ShowPrivacyPolicySettings",
                  "Privacy Policy not enabled. Will not show privacy policy settings screen"}));
    // The second Init must replace the earlier setting, otherwise the call below would be refused
    // again.
    bridge().Init(true, false, false, 1, false);
    native->calls.clear();
    bridge().ShowPrivacyPolicySettings();
    EXPECT_EQ(native->callLines(), std::vector<std::string>{"ffiShowPrivacyPolicySettings []"});
}

// An exception thrown in the native half must pass through the bridge and not be turned into an
// absent text.
TEST_P(OperationsTest, AnErrorOfTheContextReachesTheCaller) {
    native->failing.insert("ffiGetUserId");
    EXPECT_THROW(bridge().GetUserId(), std::runtime_error);
}

// Both personas are phones on purpose: the expectations above know only Android and iOS. The last
// argument puts the persona's name into the test name, so a failure shows its platform.
INSTANTIATE_TEST_SUITE_P(Phones, OperationsTest,
                         ::testing::Values(rt::Persona::Android, rt::Persona::Ios),
                         [](const auto& info) { return std::string(rt::personaName(info.param)); });

}  // namespace
}  // namespace sdk_tests
