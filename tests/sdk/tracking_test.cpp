// The tracking wrappers' keys exactly as they go to ffiTrackEvent.
#include <functional>

#include "sdk_fixture.h"

namespace sdk_tests {
namespace {

using sdk::Hexarind;

// One wrapper call and everything it should leave behind: two trace lines and one native call.
struct TrackCase {
    // The name the wrapper writes to the trace, which need not be the method's own:
    // TrackLevelCreateEvent logs "TrackLevelCreatedEvent".
    const char* log;
    std::function<void(Hexarind&)> call;
    const char* event;
    // Compared as text, so the keys must stand in the order in which the JSON library writes them,
    // which is alphabetical.
    const char* params;  // the JSON text as sent; "null" for none
};

class TrackingTest : public SdkFixture {
  protected:
    TrackingTest() {
        // The recorder has to be installed before bridge() creates the instance, or the bridge
        // would not be talking to it. Emptying the trace afterwards removes the lines of its
        // creation, which would upset the line counts below.
        native = installRecorder();
        bridge();
        takeTrace();
    }
    std::shared_ptr<NativeRecorder> native;
};

// Required keys are sent whatever their value: a missing milestone name goes out as null, and a
// distance or load time of 0 as 0. Optional keys are dropped when unset, and for the optional
// numbers 0 counts as unset.
TEST_F(TrackingTest, WrappersSendRequiredKeysAlwaysAndOptionalOnesOnlyWhenSet) {
    using H = Hexarind;
    using sdk::data::TrackingCurrency;
    using sdk::data::TrackingItem;
    // Argument order differs between similar wrappers. TrackLevelCompleteEvent takes the stars
    // fourth, while TrackLevelFailedEvent takes them sixth: in its long case the 2 becomes
    // "stars", and the three zeros around it send no key at all.
    const TrackCase cases[] = {
        {"TrackMilestoneAchievedEvent",
         [](H& h) { h.TrackMilestoneAchievedEvent("AllPansCollected"); }, "milestoneAchieved",
         R"({"name":"AllPansCollected"})"},
        {"TrackMilestoneAchievedEvent", [](H& h) { h.TrackMilestoneAchievedEvent(std::nullopt); },
         "milestoneAchieved", R"({"name":null})"},
        {"TrackLevelStartEvent", [](H& h) { h.TrackLevelStartEvent("7"); }, "levelStart",
         R"({"level":"7"})"},
        {"TrackLevelStartEvent", [](H& h) { h.TrackLevelStartEvent("7", "hard", true, "c"); },
         "levelStart", R"({"creatorId":"c","customCreated":true,"difficulty":"hard","level":"7"})"},
        {"TrackLevelCompleteEvent", [](H& h) { h.TrackLevelCompleteEvent("7"); }, "levelComplete",
         R"({"level":"7"})"},
        {"TrackLevelCompleteEvent",
         [](H& h) { h.TrackLevelCompleteEvent("7", "easy", 1.5, 3, "fast", 4, 5, true, "c"); },
         "levelComplete",
         R"({"creatorId":"c","customCreated":true,"difficulty":"easy","level":"7","moves":4,"score":1.5,"speed":"fast","stars":3,"turns":5})"},
        {"TrackLevelFailedEvent", [](H& h) { h.TrackLevelFailedEvent("7"); }, "levelFailed",
         R"({"level":"7"})"},
        {"TrackLevelFailedEvent",
         [](H& h) { h.TrackLevelFailedEvent("7", "hard", 0, std::nullopt, 0, 2, 0, "timeout"); },
         "levelFailed", R"({"difficulty ":"hard","level":"7","reason":"timeout","stars":2})"},
        {"TrackLevelUpEvent", [](H& h) { h.TrackLevelUpEvent("2", "hero"); }, "levelUp",
         R"({"level":"2","objectId":"hero"})"},
        {"TrackEquipEvent", [](H& h) { h.TrackEquipEvent("hat", "hero", "old"); }, "equip",
         R"({"equippedItem":"hat","equippedTo":"hero","unequippedFrom":"old"})"},
        {"TrackUpgradeEvent", [](H& h) { h.TrackUpgradeEvent("u", "3", std::nullopt, 2); },
         "upgrade", R"({"iteration ":2,"level":"3","upgradeId":"u"})"},
        {"TrackLevelCreatedEvent", [](H& h) { h.TrackLevelCreateEvent("l", "c"); }, "levelCreate",
         R"({"creatorId":"c","levelId":"l"})"},
        {"TrackLevelDownloadedEvent", [](H& h) { h.TrackLevelDownloadedEvent("l", "c", 4.5); },
         "levelDownload", R"({"creatorId":"c","levelId":"l","rating":4.5})"},
        {"TrackLevelRatedEvent", [](H& h) { h.TrackLevelRateEvent("l", "c"); }, "levelRate",
         R"({"creatorId":"c","levelId":"l"})"},
        {"TrackEndlessModeStartEvent", [](H& h) { h.TrackEndlessModeStartEvent("ignored"); },
         "endlessModeStart", "null"},
        {"TrackEndlessModeEndEvent", [](H& h) { h.TrackEndlessModeEndEvent(0); }, "endlessModeEnd",
         R"({"distance ":0})"},
        {"TrackPlayerDiesEvent", [](H& h) { h.TrackPlayerDiesEvent("9"); }, "playerDies",
         R"({"level ":"9"})"},
        {"TrackWalletInventoryEvent", [](H& h) { h.TrackWalletInventoryEvent("buy", "shop"); },
         "updatePlayerData", R"({"location":"shop","reason":"buy","trackingOnly":true})"},
        {"TrackWalletInventoryEvent",
         [](H& h) {
             // An empty list is not the same as no list: it still sends a wallet with no
             // currencies, while the absent inventory sends no key. The wallet is JSON text inside
             // the JSON text, hence the escaped quotes in the expected string.
             h.TrackWalletInventoryEvent("buy", "shop", std::vector<TrackingCurrency>{},
                                         std::nullopt, "d", "t");
         },
         "updatePlayerData",
         R"({"location":"shop","reason":"buy","reasonDetails":"d","trackingOnly":true,"transactionId":"t","wallet":"{\"currencies\":[],\"offset\":0}"})"},
        {"TrackWalletInventoryEvent",
         [](H& h) {
             // The mirror case, with no wallet and one item. Inside an item the unset ids are
             // written as null and not left out, unlike the optional keys of the event itself.
             h.TrackWalletInventoryEvent("r", "l", std::nullopt,
                                         std::vector<TrackingItem>{TrackingItem{
                                             "sword", 1, 1, 2, std::nullopt, std::nullopt}});
         },
         "updatePlayerData",
         R"({"inventory":"{\"items\":[{\"amount\":1,\"delta\":1,\"name\":\"sword\",\"type\":2,\"uniqueItemId\":null,\"uniqueItemIdType\":null}],\"offset\":0}","location":"l","reason":"r","trackingOnly":true})"},
        {"TrackTutorialCompleteEvent", [](H& h) { h.TrackTutorialCompleteEvent(); },
         "tutorialComplete", "null"},
        {"TrackTutorialSkippedEvent", [](H& h) { h.TrackTutorialSkippedEvent(); },
         "tutorialSkipped", "null"},
        {"TrackRegisterEvent", [](H& h) { h.TrackRegisterEvent("mail"); }, "register",
         R"({"platform":"mail"})"},
        {"TrackShareEvent", [](H& h) { h.TrackShareEvent("x"); }, "share", R"({"platform":"x"})"},
        {"TrackInviteEvent", [](H& h) { h.TrackInviteEvent("x"); }, "invite",
         R"({"platform":"x"})"},
        {"TrackLevelAppeared", [](H& h) { h.TrackLevelAppeared("4", "d"); }, "levelAppeared",
         R"({"difficulty":"d","level":"4"})"},
        {"TrackLevelDiscarded", [](H& h) { h.TrackLevelDiscarded("4"); }, "levelDiscarded",
         R"({"level":"4"})"},
        {"TrackErrorShown", [](H& h) { h.TrackErrorShown("oops"); }, "errorShown",
         R"({"reason":"oops"})"},
        {"TrackTimeElapLoad", [](H& h) { h.TrackTimeElapLoad(0, "menu"); }, "timeElapLoad",
         R"({"pointInGame":"menu","timeElap":0})"},
        {"TrackTimeoutDetected", [](H& h) { h.TrackTimeoutDetected(30, "menu"); },
         "timeoutDetected", R"({"pointInGame":"menu","timeElap":30})"},
        {"TrackObjectStateChanged",
         [](H& h) { h.TrackObjectStateChanged("door", "open", std::nullopt, "p"); },
         "objectStateChanged",
         R"({"changedObject":"door","changedProperties":"p","status":"open"})"},
    };
    for (const auto& c : cases) {
        // Starts each case with no recorded calls; traceOf below empties the trace in the same
        // way, so no case sees another's output.
        native->calls.clear();
        c.call(bridge());
        // Log calls are not counted here. The assertion also guards the back() below, which would
        // be undefined on an empty list.
        ASSERT_EQ(native->callLines().size(), 1u) << c.log;
        // Reads the unfiltered list, so the tracking call must also be the last native call of
        // all, with no native log after it.
        const auto& [function, args] = native->calls.back();
        EXPECT_EQ(function, "ffiTrackEvent");
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[0], c.event) << c.log;
        // The parameters travel as one JSON string. An object with the same content would not be
        // equal to it.
        EXPECT_EQ(args[1], c.params) << c.log;
        std::vector<std::string> logs = traceOf({"trace "});
        // The wrapper's name comes first and the line from the shared sending step second; exactly
        // two lines means that neither is written twice.
        ASSERT_EQ(logs.size(), 2u) << c.log;
        EXPECT_EQ(logs[0], std::string("trace [HexarindClientSDK] ") + c.log);
        EXPECT_EQ(logs[1], std::string("trace [HexarindClientSDK] Sending Custom Event: ") +
                               c.event + ", " + c.params);
    }
}

TEST_F(TrackingTest, ACustomEventWithoutParametersSendsTheTextNull) {
    bridge().SendCustomEvent("walletUpdate");
    // The recorder has not been cleared since the fixture was built, so this also shows that
    // creating the bridge makes no native call apart from any logging.
    EXPECT_EQ(native->callLines(),
              std::vector<std::string>{R"(ffiTrackEvent ["walletUpdate","null"])"});
    EXPECT_EQ(traceOf({"trace "}),
              std::vector<std::string>{
                  "trace [HexarindClientSDK] Sending Custom Event: walletUpdate, null"});
    // An empty object is a value of its own and goes out as "{}", not as the "null" of an absent
    // one.
    bridge().SendCustomEvent("e", json::object());
    EXPECT_EQ(native->callLines().back(), R"(ffiTrackEvent ["e","{}"])");
}

}  // namespace
}  // namespace sdk_tests
