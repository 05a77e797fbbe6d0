// Status payloads read into their events, family by family, through the status pump.
#include <cmath>
#include <functional>
#include <set>

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/events/ads/ads_events.h"
#include "sdk/nativeextensions/sdk/events/agegate/agegate_events.h"
#include "sdk/nativeextensions/sdk/events/configdata/configdata_events.h"
#include "sdk/nativeextensions/sdk/events/dailybonus/dailybonus_events.h"
#include "sdk/nativeextensions/sdk/events/debugging/debugging_events.h"
#include "sdk/nativeextensions/sdk/events/imageloading/imageloading_events.h"
#include "sdk/nativeextensions/sdk/events/liveevents/liveevents_events.h"
#include "sdk/nativeextensions/sdk/events/localization/localization_events.h"
#include "sdk/nativeextensions/sdk/events/permissions/permissions_events.h"
#include "sdk/nativeextensions/sdk/events/promotions/promotions_events.h"
#include "sdk/nativeextensions/sdk/events/rewards/rewards_events.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_table.h"
#include "sdk/nativeextensions/sdk/events/serverdata/serverdata_events.h"
#include "sdk/nativeextensions/sdk/events/sociallogin/sociallogin_events.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/splashscreen_events.h"
#include "sdk/nativeextensions/sdk/events/userdata/userdata_events.h"
#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using namespace sdk::events;

// Each test raises a status as a code with payload text, lets the bridge handle it, and looks at
// the event and the log lines that come out. This covers the whole path from the status to the
// listener and not just the reading of one payload.
class EventsTest : public SdkFixture {
  protected:
    EventsTest() {
        installRecorder();
        bridge();
    }

    // Sends one status and returns the event the bridge dispatched for it (null for none),
    // with the log lines it wrote meanwhile.
    template <class E>
    std::shared_ptr<E> deliver(const std::string& code, std::optional<std::string> level) {
        std::shared_ptr<E> got;
        // The event is copied because the reference is only good during the dispatch. An event of
        // another class fails the cast and leaves the result null, so the caller's ASSERT_TRUE
        // catches a wrong type as well as a missing event.
        bridge().listen(code, this, [&got](rt::Event& event) {
            if (auto* typed = dynamic_cast<E*>(&event)) got = std::make_shared<E>(*typed);
        });
        raise(code, std::move(level));
        // The status is handled when the slot runs, not when it is raised. Emptying the trace in
        // between leaves only the lines written while it was handled.
        takeTrace();
        slots(1);
        logs = traceOf({"trace "});
        // The listener holds a reference to the local variable got, so it has to be removed before
        // this method returns.
        bridge().unlistenAll(this);
        return got;
    }

    // Replaced by each delivery, so it has to be read before the next one.
    std::vector<std::string> logs;
};

TEST_F(EventsTest, TheTableHoldsEveryCodeButTheParentalGateOnce) {
    std::set<std::string> codes;
    int plain = 0;
    for (const EventEntry& entry : eventTable()) {
        // insert reports false for a code that is already in the set, which is how a duplicate
        // entry is caught.
        EXPECT_TRUE(codes.insert(entry.code).second) << entry.code;
        // Every factory has to cope with an object that has none of its fields, and the event's
        // own type must agree with the code in the table.
        auto event = entry.make(json::object());
        EXPECT_EQ(event->type(), entry.code);
        EXPECT_FALSE(event->bubbles());
        EXPECT_FALSE(event->cancelable());
        if (!entry.withPayload) ++plain;
    }
    // The totals pin the table down: 75 codes, of which 29 carry no payload and 46 do. Adding or
    // removing an event means changing these numbers.
    EXPECT_EQ(codes.size(), 75u);
    EXPECT_EQ(plain, 29);
    EXPECT_EQ(findEvent("OPEN_PARENTAL_GATE"), nullptr);
}

TEST_F(EventsTest, AdTypesAreCheckedExactly) {
    auto started = deliver<ads::AdStartedEvent>("AD_STARTED", R"({"type":"rewardVideo"})");
    ASSERT_TRUE(started);
    EXPECT_EQ(started->adType, "rewardVideo");
    // Handling a status writes other log lines too, so the test looks for the warning in each line
    // and does not expect an empty log.
    for (const auto& line : logs)
        EXPECT_EQ(line.find("unknown"), std::string::npos);

    // A type that is not recognised does not hold the event back. It arrives with adType absent,
    // and the text that was sent appears only in the log.
    auto available = deliver<ads::AdAvailableEvent>("AD_AVAILABLE", R"({"type":"Banner"})");
    ASSERT_TRUE(available);
    EXPECT_EQ(available->adType, std::nullopt);
    EXPECT_EQ(logs.back(),
              "trace [HexarindClientSDK] AdAvailableEvent fired but type is unknown. Type: Banner");

    auto nulled = deliver<ads::AdNotAvailableEvent>("AD_NOT_AVAILABLE", R"({"type":null})");
    ASSERT_TRUE(nulled);
    EXPECT_EQ(
        logs.back(),
        "trace [HexarindClientSDK] AdNotAvailableEvent fired but type is unknown. Type: null");

    // There is no type key at all here, and the log says undefined, whereas the explicit null
    // above is logged as null. The other fields are read regardless.
    auto finished = deliver<ads::AdFinishedEvent>(
        "AD_FINISHED", R"({"network":"n","reason":"done","reward":{"coins":5}})");
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->network, "n");
    EXPECT_EQ(finished->reason, "done");
    EXPECT_EQ(finished->reward, json::parse(R"({"coins":5})"));
    EXPECT_EQ(finished->adType, std::nullopt);
    EXPECT_EQ(
        logs.back(),
        "trace [HexarindClientSDK] AdFinishedEvent fired but type is unknown. Type: undefined");
}

TEST_F(EventsTest, ErrorEventsReadTheirRecordFromTheTopOrFromError) {
    // This event finds its error fields at the top level of the payload; the next two look for
    // them under the key error.
    auto config = deliver<configdata::ConfigErrorEvent>("CONFIG_ERROR",
                                                        R"({"id":7,"name":"N","message":"M"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->error.id, 7);
    EXPECT_EQ(config->error.name, "N");
    EXPECT_EQ(config->error.message, "M");

    auto failed = deliver<imageloading::ImageLoadFailedEvent>(
        "IMAGE_LOAD_FAILED",
        R"({"id":7,"name":"N","imageContext":{"id":3,"imageType":"Custom","imageUrl":"u"}})");
    ASSERT_TRUE(failed);
    // The id 7 and name N at the top are passed over, because this event reads its record from
    // error. That key is missing, so the record keeps its defaults.
    EXPECT_EQ(failed->error.id, 0);
    EXPECT_EQ(failed->error.name, std::nullopt);
    EXPECT_EQ(failed->imageContext.id, 3);
    EXPECT_EQ(failed->imageContext.imageUrl, "u");

    auto claim = deliver<rewards::RewardTokenClaimFailedEvent>(
        "REWARD_TOKEN_CLAIM_FAILED", R"({"error":{"id":2,"message":"gone"},"rewardType":"coins"})");
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->error.id, 2);
    EXPECT_EQ(claim->rewardType, "coins");
    // A name missing from the payload is written as null in the debug text, so the record shows
    // all three of its fields.
    EXPECT_EQ(claim->toString(),
              "[nativeextensions.sdk.events.rewards.RewardTokenClaimFailedEvent "
              "type=\"REWARD_TOKEN_CLAIM_FAILED\" "
              "rewardType=\"coins\" error={\"id\":2,\"message\":\"gone\",\"name\":null}]");
}

TEST_F(EventsTest, PayloadFieldsFollowTheReadingRules) {
    auto success = deliver<imageloading::ImageLoadSuccessEvent>("IMAGE_LOAD_SUCCESS",
                                                                R"({"localPath":"/p.png"})");
    ASSERT_TRUE(success);
    EXPECT_EQ(success->localPath, "/p.png");
    EXPECT_EQ(success->imageContext.id, 0);
    EXPECT_EQ(success->imageContext.imageUrl, std::nullopt);

    auto digits = deliver<serverdata::ServerTimeRequestSuccessEvent>(
        "SERVER_TIME_REQUEST_SUCCESS", R"({"serverTime":"1546300800000"})");
    // Digits in a string are read as the number they spell.
    EXPECT_DOUBLE_EQ(digits->serverTime, 1546300800000.0);
    auto nulled = deliver<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS",
                                                                     R"({"serverTime":null})");
    // Null counts as 0, whereas the missing key below gives NaN. NaN is unequal to everything,
    // itself included, so that case needs isnan.
    EXPECT_DOUBLE_EQ(nulled->serverTime, 0);
    auto missing =
        deliver<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS", "{}");
    EXPECT_TRUE(std::isnan(missing->serverTime));

    auto bought = deliver<promotions::PromotionAmountBoughtEvent>(
        "PROMOTION_AMOUNT_BOUGHT", R"({"promotionId":12.0,"amountPurchased":9e15})");
    // 12.0 is read as the whole number 12. A value too big for 32 bits wraps instead of stopping
    // at the limit: the low 32 bits of 9e15 are 3405414400, which as a signed number is
    // -889552896.
    EXPECT_EQ(bought->promotionId, 12);
    EXPECT_EQ(bought->amountPurchased,
              static_cast<std::int32_t>(static_cast<std::uint32_t>(9000000000000000ull)));
    EXPECT_FALSE(bought->maxAmountReached);

    auto note = deliver<rewards::NotificationReceivedEvent>(
        "NOTIFICATION_RECEIVED",
        R"({"uniqueNotificationId":5,"notificationType":"t","extra":[1]})");
    // The number 5 turns into the text "5" in this field, while notificationData keeps it as a
    // number.
    EXPECT_EQ(note->uniqueNotificationId, "5");
    // A flag missing here is absent and not false, unlike maxAmountReached above.
    EXPECT_EQ(note->didLaunchApp, std::nullopt);
    // The data is the whole payload, including the keys that also have a field of their own.
    EXPECT_EQ(note->notificationData,
              json::parse(R"({"uniqueNotificationId":5,"notificationType":"t","extra":[1]})"));

    auto bonus = deliver<dailybonus::DailyBonusRewardEvent>("DAILY_BONUS_REWARD",
                                                            R"({"reward":"r","data":"d"})");
    // The reward is taken from the key data; the payload's own reward key, with its "r", is
    // ignored.
    EXPECT_EQ(bonus->reward, "d");

    auto live = deliver<liveevents::LiveEventRewardEvent>("LIVE_EVENT_REWARD", R"({"data":[1,2]})");
    // The list is handed on as JSON text, not as separate elements.
    EXPECT_EQ(live->rewardList, "[1,2]");

    auto token = deliver<rewards::RewardTokenReceivedEvent>(
        "REWARD_TOKEN_RECEIVED", R"({"token":"t","rewards":{"not":"a list"}})");
    EXPECT_EQ(token->token, "t");
    // An object where a list is expected is dropped, and the field stays absent while the token is
    // still read.
    EXPECT_EQ(token->rewards, std::nullopt);

    auto login = deliver<sociallogin::LoginSuccessfulEvent>("LOGIN_SUCCESSFUL",
                                                            R"({"resetData":1,"isGuest":"false"})");
    EXPECT_TRUE(login->resetData);
    // Flags go by truthiness, so the non-empty text "false" counts as true. By the same rule the
    // number 1 is true and the 0 for permanentlyDenied below is false.
    EXPECT_TRUE(login->isGuest);

    auto permission = deliver<permissions::PermissionResponseEvent>(
        "PERMISSION_RESPONSE", R"({"permission":"camera","granted":true,"permanentlyDenied":0})");
    EXPECT_EQ(permission->permission, "camera");
    EXPECT_TRUE(permission->granted);
    EXPECT_FALSE(permission->permanentlyDenied);

    auto locale = deliver<localization::LocalizationAvailableEvent>("LOCALIZATION_AVAILABLE",
                                                                    R"({"locale":"de"})");
    EXPECT_EQ(locale->locale, "de");

    auto splash = deliver<splashscreen::SplashScreenAvailableEvent>("SPLASH_SCREEN_AVAILABLE",
                                                                    R"({"type":"sale"})");
    // The payload key type ends up in splashScreenType, apart from type(), which returns the
    // event's code.
    EXPECT_EQ(splash->splashScreenType, "sale");

    auto debug = deliver<debugging::AppEventResponseEvent>("APP_EVENT_RESPONSE",
                                                           R"({"deep":{"a":[{"b":{"c":[]}}]}})");
    EXPECT_EQ(debug->payload, json::parse(R"({"deep":{"a":[{"b":{"c":[]}}]}})"));

    auto merge = deliver<userdata::UserDataMergeFailedEvent>("USER_DATA_MERGE_FAILED",
                                                             R"({"mergeData":5,"mergeType":"x"})");
    // Merge data may be any JSON value, and a bare number is kept as it is.
    EXPECT_EQ(merge->mergeData, json(5));
    EXPECT_EQ(merge->mergeType, "x");
}

TEST_F(EventsTest, MissingEmptyNullAndBrokenPayloadsLeaveTheDefaults) {
    for (std::optional<std::string> level :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("null"), std::optional<std::string>("{\"passed\":tr")}) {
        auto gate = deliver<agegate::AgeGateStatusEvent>("AGE_GATE_STATUS", level);
        // The event must arrive even for a payload that cannot be read. The message needs value_or
        // because one of the cases has no text at all.
        ASSERT_TRUE(gate) << level.value_or("(absent)");
        EXPECT_FALSE(gate->passed);
        EXPECT_EQ(gate->age, std::nullopt);
        EXPECT_FALSE(gate->checkPrivacyPolicy);
    }
}

// A payload the reader refuses reads as an unreadable one: the error is logged (with no
// secret in the clear), the payload counts as an empty object, and every event still goes out.
TEST_F(EventsTest, HostilePayloadsReadAsUnreadableAndEveryEventStillGoesOut) {
    // The brackets are balanced, so this is well-formed JSON and only its depth can be the reason
    // for refusing it.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Each payload fails on its own ground. 1e400 is above the largest double, about 1.8e308; the
    // byte 0xff occurs in no UTF-8 text; the long one holds a string of five mebibytes. Two of
    // them carry a token or key value, to show that the logged error does not repeat it.
    const std::pair<const char*, std::string> payloads[] = {
        {"nested 50000 deep", deep},
        {"a secret beside deep nesting", R"({"token":"s3cr3t","deep":)" + deep + "}"},
        {"a secret in a cut-off object", R"({"a":{"apiKey":"s3cr3t","b":[1,)"},
        {"a number too big", R"({"passed":true,"serverTime":1e400})"},
        {"not UTF-8", "{\"age\":\"\xff\"}"},
        {"too long", "[\"" + std::string(5 * 1024 * 1024, 'x') + "\"]"},
    };
    // Every code with the deepest payload; the codes whose payload the pump itself reads with
    // all the others.
    std::vector<std::string> allCodes;
    for (const EventEntry& entry : eventTable())
        if (std::string(entry.code) != "OPEN_PARENTAL_GATE") allCodes.push_back(entry.code);
    const std::vector<std::string> pumpCodes = {
        "USER_DATA_AVAILABLE",   "PLAYER_DATA_UPDATED",        "USER_DATA_MERGE_SUCCESSFUL",
        "GAME_DATA_AVAILABLE",   "PROMOTIONS_AVAILABLE",       "AGE_GATE_STATUS",
        "PRIVACY_POLICY_STATUS", "SERVER_TIME_REQUEST_SUCCESS"};
    for (const auto& [what, payload] : payloads) {
        SCOPED_TRACE(what);
        // The first row is recognised by its address and not by its text. That works because the
        // loop binds references into payloads; with copies the comparison would never hold, and
        // the run over all codes would quietly drop out.
        for (const std::string& code : &payload == &payloads[0].second ? allCodes : pumpCodes) {
            bool heard = false;
            bridge().listen(code, this, [&heard](rt::Event&) { heard = true; });
            raise(code, payload);
            takeTrace();
            slots(1);
            bridge().unlistenAll(this);
            EXPECT_TRUE(heard) << code;
            bool logged = false;
            for (const std::string& line : traceOf({"trace ", "nativelog "})) {
                // One line with the parse error is enough, but every line is searched for the
                // secret.
                logged |= line.find("Json parse error: ") != std::string::npos;
                EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << code << ": " << line;
            }
            EXPECT_TRUE(logged) << code;
        }
    }
}

TEST_F(EventsTest, DebugTextsNameTheClassTypeAndFields) {
    auto gate =
        deliver<agegate::AgeGateStatusEvent>("AGE_GATE_STATUS", R"({"passed":true,"age":"16+"})");
    EXPECT_EQ(gate->toString(),
              "[nativeextensions.sdk.events.agegate.AgeGateStatusEvent type=\"AGE_GATE_STATUS\" "
              "passed=true "
              "age=\"16+\" checkPrivacyPolicy=false]");
    // Relies on the initialization event being the first entry of the table, and makes it with no
    // payload at all, not even an empty object.
    auto plain = eventTable().front().make(std::nullopt);
    EXPECT_EQ(plain->toString(),
              "[nativeextensions.sdk.events.initialization.InitializationCompletedEvent "
              "type=\"INITIALIZATION_COMPLETED\"]");
    auto time =
        deliver<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS", "{}");
    EXPECT_EQ(time->toString(),
              "[nativeextensions.sdk.events.serverdata.ServerTimeRequestSuccessEvent "
              "type=\"SERVER_TIME_REQUEST_SUCCESS\" "
              "serverTime=NaN]");
}

TEST_F(EventsTest, UnknownCodesAndTheParentalGateOnlyLog) {
    // One code is known but has no entry in the table and the other is unknown; both must end the
    // same way.
    for (const char* code : {"OPEN_PARENTAL_GATE", "SOMETHING_NEW"}) {
        bool heard = false;
        bridge().listen(code, this, [&heard](rt::Event&) { heard = true; });
        raise(code, "{\"a\":1}");
        takeTrace();
        slots(1);
        EXPECT_FALSE(heard) << code;
        // The full list is compared, so a further warning about the code would fail the test. Both
        // lines show the payload as it was sent.
        EXPECT_EQ(traceOf({"trace "}),
                  (std::vector<std::string>{std::string("trace [HexarindClientSDK] onExtStatus: ") +
                                                code + " == {\"a\":1}",
                                            std::string("trace [HexarindClientSDK] onExtStatus ") +
                                                code + " params: {\"a\":1}"}));
        bridge().unlistenAll(this);
    }
}

}  // namespace
}  // namespace sdk_tests
