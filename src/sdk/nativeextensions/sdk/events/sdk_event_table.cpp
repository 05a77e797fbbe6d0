/*
 * Maps a status code to the function that builds its event. A caller looks up a row with
 * findEvent, then calls the row's make with the decoded parameters and receives an owned event
 * behind an rt::Event pointer. Two small templates supply those functions, one for events built
 * from parameters and one for events that take none. The rows live in a single table, built on
 * first use and read-only afterwards, which eventTable also hands out whole.
 */
#include "sdk/nativeextensions/sdk/events/sdk_event_table.h"

#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/events/ads/ads_events.h"
#include "sdk/nativeextensions/sdk/events/agegate/agegate_events.h"
#include "sdk/nativeextensions/sdk/events/configdata/configdata_events.h"
#include "sdk/nativeextensions/sdk/events/dailybonus/dailybonus_events.h"
#include "sdk/nativeextensions/sdk/events/debugging/debugging_events.h"
#include "sdk/nativeextensions/sdk/events/deeplinks/deeplinks_events.h"
#include "sdk/nativeextensions/sdk/events/gamedata/gamedata_events.h"
#include "sdk/nativeextensions/sdk/events/imageloading/imageloading_events.h"
#include "sdk/nativeextensions/sdk/events/initialization/initialization_events.h"
#include "sdk/nativeextensions/sdk/events/liveevents/liveevents_events.h"
#include "sdk/nativeextensions/sdk/events/localization/localization_events.h"
#include "sdk/nativeextensions/sdk/events/misc/misc_events.h"
#include "sdk/nativeextensions/sdk/events/permissions/permissions_events.h"
#include "sdk/nativeextensions/sdk/events/privacypolicy/privacypolicy_events.h"
#include "sdk/nativeextensions/sdk/events/promotions/promotions_events.h"
#include "sdk/nativeextensions/sdk/events/rewards/rewards_events.h"
#include "sdk/nativeextensions/sdk/events/serverdata/serverdata_events.h"
#include "sdk/nativeextensions/sdk/events/sociallogin/sociallogin_events.h"
#include "sdk/nativeextensions/sdk/events/splashscreen/splashscreen_events.h"
#include "sdk/nativeextensions/sdk/events/userdata/userdata_events.h"
#include "sdk/nativeextensions/sdk/events/useridchange/useridchange_events.h"

namespace sdk::events {

namespace {

using constants::SDKEvents;

// Builds an event that has a default constructor. The parameter is unnamed because it is ignored,
// but it has to stay in the signature: plain<E> and withParams<E> are both stored in
// EventEntry::make, which is one function pointer type. Parameters passed for such a code are
// dropped without a message.
template <class E>
std::unique_ptr<rt::Event> plain(const JsonValue&) {
    return std::make_unique<E>();
}

// Builds an event from the decoded parameters, which may be absent, since JsonValue is optional.
// They are passed on unchecked, so an event's constructor has to cope with an absent value or one
// of an unexpected kind. The result converts from std::unique_ptr<E> to
// std::unique_ptr<rt::Event>, so E must derive publicly from rt::Event.
template <class E>
std::unique_ptr<rt::Event> withParams(const JsonValue& params) {
    return std::make_unique<E>(params);
}

// Holds the table as a function-local static, so it is built on the first call, and the language
// guarantees a single initialization even when threads race to it. Later calls return the same
// vector. Because the vector is const and does not grow, the addresses of its rows stay valid, and
// findEvent relies on this when it returns a pointer to a row.
const std::vector<EventEntry>& entries() {
    // A row has to keep its three parts in step: withParams goes with true and plain with false.
    // The choice follows the event's constructor, not the sound of the code: USER_DATA_ERROR takes
    // parameters, but USER_DATA_LOCK_ERROR and USER_DATA_SYNC_ERROR do not. Likewise
    // SPLASH_SCREEN_AVAILABLE has a payload and LIVE_EVENT_AVAILABLE has none. Pairing a class
    // with the wrong template fails to compile when it lacks the matching constructor, but a wrong
    // flag compiles unnoticed. The code is stored as a bare pointer, so the string behind it must
    // outlive the table.
    static const std::vector<EventEntry> table = {
        {SDKEvents::INITIALIZATION_COMPLETED, plain<initialization::InitializationCompletedEvent>,
         false},
        {SDKEvents::GAME_VERSION_STATUS, withParams<misc::GameVersionStatusEvent>, true},
        {SDKEvents::DEEP_LINK_RECEIVED, withParams<deeplinks::DeepLinkReceivedEvent>, true},
        {SDKEvents::REQUEST_USER_ID_CHANGE, withParams<useridchange::RequestUserIdChangeEvent>,
         true},
        {SDKEvents::CONFIRM_USER_ID_CHANGE, plain<useridchange::ConfirmUserIdChangeEvent>, false},
        {SDKEvents::REWARD_TOKEN_RECEIVED, withParams<rewards::RewardTokenReceivedEvent>, true},
        {SDKEvents::REWARD_TOKEN_CLAIMED, withParams<rewards::RewardTokenClaimedEvent>, true},
        {SDKEvents::REWARD_TOKEN_CLAIM_FAILED, withParams<rewards::RewardTokenClaimFailedEvent>,
         true},
        {SDKEvents::NOTIFICATION_RECEIVED, withParams<rewards::NotificationReceivedEvent>, true},
        {SDKEvents::ADS_INITIALIZED, plain<ads::AdsInitializedEvent>, false},
        {SDKEvents::AD_AVAILABLE, withParams<ads::AdAvailableEvent>, true},
        {SDKEvents::AD_NOT_AVAILABLE, withParams<ads::AdNotAvailableEvent>, true},
        {SDKEvents::AD_STARTED, withParams<ads::AdStartedEvent>, true},
        {SDKEvents::AD_FINISHED, withParams<ads::AdFinishedEvent>, true},
        {SDKEvents::CONFIG_UPDATED, plain<configdata::ConfigUpdatedEvent>, false},
        {SDKEvents::CONFIG_ERROR, withParams<configdata::ConfigErrorEvent>, true},
        {SDKEvents::FIREBASE_REMOTE_CONFIG_UPDATED,
         plain<configdata::FirebaseRemoteConfigUpdatedEvent>, false},
        {SDKEvents::USER_DATA_AVAILABLE, plain<userdata::UserDataAvailableEvent>, false},
        {SDKEvents::PLAYER_DATA_UPDATED, withParams<userdata::PlayerDataUpdatedEvent>, true},
        {SDKEvents::PLAYER_DATA_EMPTY_GACHA, plain<userdata::PlayerDataEmptyGachaEvent>, false},
        {SDKEvents::PLAYER_DATA_NEW_UNIQUE_ITEM, withParams<userdata::PlayerDataNewUniqueItemEvent>,
         true},
        {SDKEvents::USER_DATA_ERROR, withParams<userdata::UserDataErrorEvent>, true},
        {SDKEvents::GAME_STATE_UPDATED, withParams<userdata::GameStateUpdatedEvent>, true},
        {SDKEvents::OTHER_USERS_GAME_STATE_DATA_LOADED,
         withParams<userdata::OtherUsersGameStateDataLoadedEvent>, true},
        {SDKEvents::USER_DATA_MERGE_CONFLICT, withParams<userdata::UserDataMergeConflictEvent>,
         true},
        {SDKEvents::USER_DATA_MERGE_SUCCESSFUL, plain<userdata::UserDataMergeSuccessfulEvent>,
         false},
        {SDKEvents::USER_DATA_MERGE_FAILED, withParams<userdata::UserDataMergeFailedEvent>, true},
        {SDKEvents::USER_DATA_LOCK_ERROR, plain<userdata::UserDataLockErrorEvent>, false},
        {SDKEvents::USER_DATA_SYNC_ERROR, plain<userdata::UserDataSyncErrorEvent>, false},
        {SDKEvents::USER_DATA_HANDLE_MERGE, withParams<userdata::UserDataHandleMergeEvent>, true},
        {SDKEvents::GAME_DATA_AVAILABLE, plain<gamedata::GameDataAvailableEvent>, false},
        {SDKEvents::GAME_DATA_ERROR, withParams<gamedata::GameDataErrorEvent>, true},
        {SDKEvents::SPLASH_SCREEN_OPEN, plain<splashscreen::SplashScreenOpenEvent>, false},
        {SDKEvents::SPLASH_SCREEN_OPEN_SHOP, plain<splashscreen::SplashScreenOpenShopEvent>, false},
        {SDKEvents::SPLASH_SCREEN_CLOSED, plain<splashscreen::SplashScreenClosedEvent>, false},
        {SDKEvents::SPLASH_SCREEN_AVAILABLE, withParams<splashscreen::SplashScreenAvailableEvent>,
         true},
        {SDKEvents::SPLASH_SCREEN_NOT_AVAILABLE, plain<splashscreen::SplashScreenNotAvailableEvent>,
         false},
        {SDKEvents::SPLASH_SCREEN_DATA, withParams<splashscreen::SplashScreenDataEvent>, true},
        {SDKEvents::SPLASH_SCREEN_ERROR, withParams<splashscreen::SplashScreenErrorEvent>, true},
        {SDKEvents::DAILY_BONUS_AVAILABLE, withParams<dailybonus::DailyBonusAvailableEvent>, true},
        {SDKEvents::DAILY_BONUS_OPEN, plain<dailybonus::DailyBonusOpenEvent>, false},
        {SDKEvents::DAILY_BONUS_CLOSED, plain<dailybonus::DailyBonusClosedEvent>, false},
        {SDKEvents::DAILY_BONUS_NOT_AVAILABLE, plain<dailybonus::DailyBonusNotAvailableEvent>,
         false},
        {SDKEvents::DAILY_BONUS_ERROR, withParams<dailybonus::DailyBonusErrorEvent>, true},
        {SDKEvents::DAILY_BONUS_REWARD, withParams<dailybonus::DailyBonusRewardEvent>, true},
        {SDKEvents::IMAGE_LOAD_SUCCESS, withParams<imageloading::ImageLoadSuccessEvent>, true},
        {SDKEvents::IMAGE_LOAD_FAILED, withParams<imageloading::ImageLoadFailedEvent>, true},
        {SDKEvents::IMAGE_PRELOADING_COMPLETED, plain<imageloading::ImagePreLoadingCompletedEvent>,
         false},
        {SDKEvents::SERVER_TIME_REQUEST_SUCCESS,
         withParams<serverdata::ServerTimeRequestSuccessEvent>, true},
        {SDKEvents::SERVER_TIME_REQUEST_FAILED,
         withParams<serverdata::ServerTimeRequestFailedEvent>, true},
        {SDKEvents::LOGIN_SUCCESSFUL, withParams<sociallogin::LoginSuccessfulEvent>, true},
        {SDKEvents::LOGIN_FAILED, withParams<sociallogin::LoginFailedEvent>, true},
        {SDKEvents::LOGOUT_SUCCESSFUL, plain<sociallogin::LogoutSuccessfulEvent>, false},
        {SDKEvents::LOGOUT_FAILED, withParams<sociallogin::LogoutFailedEvent>, true},
        {SDKEvents::AUTH_ERROR, withParams<sociallogin::AuthErrorEvent>, true},
        {SDKEvents::REQUEST_LOGIN, plain<sociallogin::RequestLoginEvent>, false},
        {SDKEvents::LIVE_EVENT_AVAILABLE, plain<liveevents::LiveEventAvailableEvent>, false},
        {SDKEvents::LIVE_EVENT_STAGE_OPEN, plain<liveevents::LiveEventStageOpenEvent>, false},
        {SDKEvents::LIVE_EVENT_STAGE_CLOSED, plain<liveevents::LiveEventStageClosedEvent>, false},
        {SDKEvents::LIVE_EVENT_NOT_AVAILABLE, plain<liveevents::LiveEventNotAvailableEvent>, false},
        {SDKEvents::LIVE_EVENT_ERROR, withParams<liveevents::LiveEventErrorEvent>, true},
        {SDKEvents::LIVE_EVENT_USED_EXTERNAL_ITEMS,
         withParams<liveevents::LiveEventUsedExternalItemsEvent>, true},
        {SDKEvents::LIVE_EVENT_REWARD, withParams<liveevents::LiveEventRewardEvent>, true},
        {SDKEvents::LIVE_EVENT_MET_REQUIREMENTS,
         withParams<liveevents::LiveEventMetRequirementsEvent>, true},
        {SDKEvents::LIVE_EVENT_COMPLETED, plain<liveevents::LiveEventCompletedEvent>, false},
        {SDKEvents::PERMISSION_RESPONSE, withParams<permissions::PermissionResponseEvent>, true},
        {SDKEvents::AGE_GATE_STATUS, withParams<agegate::AgeGateStatusEvent>, true},
        {SDKEvents::PRIVACY_POLICY_STATUS, withParams<privacypolicy::PrivacyPolicyStatusEvent>,
         true},
        {SDKEvents::PROMOTIONS_AVAILABLE, plain<promotions::PromotionsAvailableEvent>, false},
        {SDKEvents::PROMOTIONS_NOT_AVAILABLE, plain<promotions::PromotionsNotAvailableEvent>,
         false},
        {SDKEvents::PROMOTION_AMOUNT_BOUGHT, withParams<promotions::PromotionAmountBoughtEvent>,
         true},
        {SDKEvents::APP_EVENT_RESPONSE, withParams<debugging::AppEventResponseEvent>, true},
        {SDKEvents::LOCALIZATION_AVAILABLE, withParams<localization::LocalizationAvailableEvent>,
         true},
        {SDKEvents::LOCALIZATION_NOT_AVAILABLE, plain<localization::LocalizationNotAvailableEvent>,
         false},
        {SDKEvents::LOCALIZATION_ERROR, withParams<localization::LocalizationErrorEvent>, true},
    };
    return table;
}

}  // namespace

// Returns a pointer into the shared table; the caller must not delete it and may keep it while the
// table lives. For SDKEvents::LOGIN_FAILED the row found has
// withParams<sociallogin::LoginFailedEvent> as its make, and calling that with the parameters runs
// the LoginFailedEvent constructor. That constructor names the same constant again as the event's
// type, so the row and the class have to be changed together.
const EventEntry* findEvent(std::string_view code) {
    // Scans from the top and stops at the first match, so a second row with the same code would
    // never be reached. The comparison is by content, not by pointer, and is case-sensitive. Since
    // code is a string_view, it needs no terminating zero. The loop variable must stay a
    // reference: with a copy, the returned address would dangle.
    for (const EventEntry& entry : entries())
        if (code == entry.code) return &entry;
    return nullptr;
}

// Gives read access to the same rows that findEvent searches, in the order they are listed above,
// for callers that need to go through the codes instead of looking one up.
const std::vector<EventEntry>& eventTable() {
    return entries();
}

}  // namespace sdk::events
