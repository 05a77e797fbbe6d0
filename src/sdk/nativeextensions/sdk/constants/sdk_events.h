/*
 * Gives the SDK's event types as compile-time C strings, grouped by feature: startup, reward
 * tokens, adverts, configuration, user and game data, splash screen, daily bonus, images, login,
 * live events, permissions, promotions and localization. Each value repeats its identifier letter
 * for letter, and since the native half sends the same text as a status code, changing one value
 * here breaks the match with what arrives. The members are pointers, so match an incoming code by
 * its characters, for example through std::string; == between two const char* compares addresses.
 */
#pragma once

namespace sdk::constants {

// The SDK's event types; each is also the status code the native half sends.
struct SDKEvents {
    static constexpr const char* INITIALIZATION_COMPLETED = "INITIALIZATION_COMPLETED";
    static constexpr const char* GAME_VERSION_STATUS = "GAME_VERSION_STATUS";
    static constexpr const char* DEEP_LINK_RECEIVED = "DEEP_LINK_RECEIVED";
    static constexpr const char* REQUEST_USER_ID_CHANGE = "REQUEST_USER_ID_CHANGE";
    static constexpr const char* CONFIRM_USER_ID_CHANGE = "CONFIRM_USER_ID_CHANGE";
    static constexpr const char* REWARD_TOKEN_RECEIVED = "REWARD_TOKEN_RECEIVED";
    // CLAIMED and CLAIM_FAILED share the beginning REWARD_TOKEN_CLAIM, so a test on that prefix
    // takes in both success and failure.
    static constexpr const char* REWARD_TOKEN_CLAIMED = "REWARD_TOKEN_CLAIMED";
    static constexpr const char* REWARD_TOKEN_CLAIM_FAILED = "REWARD_TOKEN_CLAIM_FAILED";
    static constexpr const char* NOTIFICATION_RECEIVED = "NOTIFICATION_RECEIVED";
    // This one starts with ADS_, so a test for the prefix AD_ matches the four types below but not
    // this one.
    static constexpr const char* ADS_INITIALIZED = "ADS_INITIALIZED";
    static constexpr const char* AD_AVAILABLE = "AD_AVAILABLE";
    static constexpr const char* AD_NOT_AVAILABLE = "AD_NOT_AVAILABLE";
    static constexpr const char* AD_STARTED = "AD_STARTED";
    static constexpr const char* AD_FINISHED = "AD_FINISHED";
    static constexpr const char* CONFIG_UPDATED = "CONFIG_UPDATED";
    static constexpr const char* CONFIG_ERROR = "CONFIG_ERROR";
    // A separate type from CONFIG_UPDATED: a handler that compares whole strings for one does not
    // see the other.
    static constexpr const char* FIREBASE_REMOTE_CONFIG_UPDATED = "FIREBASE_REMOTE_CONFIG_UPDATED";
    // User data and game data have no NOT_AVAILABLE type, unlike adverts or the splash screen;
    // their counterpart to AVAILABLE is an ERROR type.
    static constexpr const char* USER_DATA_AVAILABLE = "USER_DATA_AVAILABLE";
    static constexpr const char* PLAYER_DATA_UPDATED = "PLAYER_DATA_UPDATED";
    static constexpr const char* PLAYER_DATA_EMPTY_GACHA = "PLAYER_DATA_EMPTY_GACHA";
    static constexpr const char* PLAYER_DATA_NEW_UNIQUE_ITEM = "PLAYER_DATA_NEW_UNIQUE_ITEM";
    // The general error; LOCK_ERROR and SYNC_ERROR below are types of their own, so code that
    // handles just this one misses them.
    static constexpr const char* USER_DATA_ERROR = "USER_DATA_ERROR";
    static constexpr const char* GAME_STATE_UPDATED = "GAME_STATE_UPDATED";
    static constexpr const char* OTHER_USERS_GAME_STATE_DATA_LOADED =
        "OTHER_USERS_GAME_STATE_DATA_LOADED";
    // USER_DATA_MERGE_ is the prefix of the conflict and both outcomes, while
    // USER_DATA_HANDLE_MERGE puts the word last and falls outside it.
    static constexpr const char* USER_DATA_MERGE_CONFLICT = "USER_DATA_MERGE_CONFLICT";
    static constexpr const char* USER_DATA_MERGE_SUCCESSFUL = "USER_DATA_MERGE_SUCCESSFUL";
    static constexpr const char* USER_DATA_MERGE_FAILED = "USER_DATA_MERGE_FAILED";
    static constexpr const char* USER_DATA_LOCK_ERROR = "USER_DATA_LOCK_ERROR";
    static constexpr const char* USER_DATA_SYNC_ERROR = "USER_DATA_SYNC_ERROR";
    static constexpr const char* USER_DATA_HANDLE_MERGE = "USER_DATA_HANDLE_MERGE";
    static constexpr const char* GAME_DATA_AVAILABLE = "GAME_DATA_AVAILABLE";
    static constexpr const char* GAME_DATA_ERROR = "GAME_DATA_ERROR";
    // SPLASH_SCREEN_OPEN is also the start of SPLASH_SCREEN_OPEN_SHOP, so compare the full text; a
    // prefix test would take the shop event for this one.
    static constexpr const char* SPLASH_SCREEN_OPEN = "SPLASH_SCREEN_OPEN";
    static constexpr const char* SPLASH_SCREEN_OPEN_SHOP = "SPLASH_SCREEN_OPEN_SHOP";
    static constexpr const char* SPLASH_SCREEN_CLOSED = "SPLASH_SCREEN_CLOSED";
    static constexpr const char* SPLASH_SCREEN_AVAILABLE = "SPLASH_SCREEN_AVAILABLE";
    static constexpr const char* SPLASH_SCREEN_NOT_AVAILABLE = "SPLASH_SCREEN_NOT_AVAILABLE";
    static constexpr const char* SPLASH_SCREEN_DATA = "SPLASH_SCREEN_DATA";
    static constexpr const char* SPLASH_SCREEN_ERROR = "SPLASH_SCREEN_ERROR";
    static constexpr const char* DAILY_BONUS_AVAILABLE = "DAILY_BONUS_AVAILABLE";
    static constexpr const char* DAILY_BONUS_OPEN = "DAILY_BONUS_OPEN";
    static constexpr const char* DAILY_BONUS_CLOSED = "DAILY_BONUS_CLOSED";
    static constexpr const char* DAILY_BONUS_NOT_AVAILABLE = "DAILY_BONUS_NOT_AVAILABLE";
    static constexpr const char* DAILY_BONUS_ERROR = "DAILY_BONUS_ERROR";
    static constexpr const char* DAILY_BONUS_REWARD = "DAILY_BONUS_REWARD";
    // ClientEvents has its own pair with a CLIENT_ prefix for the script-side loader; these two
    // are the SDK's.
    static constexpr const char* IMAGE_LOAD_SUCCESS = "IMAGE_LOAD_SUCCESS";
    static constexpr const char* IMAGE_LOAD_FAILED = "IMAGE_LOAD_FAILED";
    static constexpr const char* IMAGE_PRELOADING_COMPLETED = "IMAGE_PRELOADING_COMPLETED";
    static constexpr const char* SERVER_TIME_REQUEST_SUCCESS = "SERVER_TIME_REQUEST_SUCCESS";
    static constexpr const char* SERVER_TIME_REQUEST_FAILED = "SERVER_TIME_REQUEST_FAILED";
    static constexpr const char* LOGIN_SUCCESSFUL = "LOGIN_SUCCESSFUL";
    static constexpr const char* LOGIN_FAILED = "LOGIN_FAILED";
    static constexpr const char* LOGOUT_SUCCESSFUL = "LOGOUT_SUCCESSFUL";
    static constexpr const char* LOGOUT_FAILED = "LOGOUT_FAILED";
    static constexpr const char* AUTH_ERROR = "AUTH_ERROR";
    static constexpr const char* REQUEST_LOGIN = "REQUEST_LOGIN";
    static constexpr const char* OPEN_PARENTAL_GATE = "OPEN_PARENTAL_GATE";
    static constexpr const char* LIVE_EVENT_AVAILABLE = "LIVE_EVENT_AVAILABLE";
    // The opening and closing types contain STAGE, unlike DAILY_BONUS_OPEN, so a name cannot be
    // built by swapping the feature's prefix.
    static constexpr const char* LIVE_EVENT_STAGE_OPEN = "LIVE_EVENT_STAGE_OPEN";
    static constexpr const char* LIVE_EVENT_STAGE_CLOSED = "LIVE_EVENT_STAGE_CLOSED";
    static constexpr const char* LIVE_EVENT_NOT_AVAILABLE = "LIVE_EVENT_NOT_AVAILABLE";
    static constexpr const char* LIVE_EVENT_ERROR = "LIVE_EVENT_ERROR";
    static constexpr const char* LIVE_EVENT_USED_EXTERNAL_ITEMS = "LIVE_EVENT_USED_EXTERNAL_ITEMS";
    static constexpr const char* LIVE_EVENT_REWARD = "LIVE_EVENT_REWARD";
    static constexpr const char* LIVE_EVENT_MET_REQUIREMENTS = "LIVE_EVENT_MET_REQUIREMENTS";
    static constexpr const char* LIVE_EVENT_COMPLETED = "LIVE_EVENT_COMPLETED";
    static constexpr const char* PERMISSION_RESPONSE = "PERMISSION_RESPONSE";
    static constexpr const char* AGE_GATE_STATUS = "AGE_GATE_STATUS";
    static constexpr const char* PRIVACY_POLICY_STATUS = "PRIVACY_POLICY_STATUS";
    static constexpr const char* PROMOTIONS_AVAILABLE = "PROMOTIONS_AVAILABLE";
    static constexpr const char* PROMOTIONS_NOT_AVAILABLE = "PROMOTIONS_NOT_AVAILABLE";
    // Singular PROMOTION, unlike the two types above, so PROMOTIONS_ as a prefix does not cover
    // it.
    static constexpr const char* PROMOTION_AMOUNT_BOUGHT = "PROMOTION_AMOUNT_BOUGHT";
    static constexpr const char* APP_EVENT_RESPONSE = "APP_EVENT_RESPONSE";
    static constexpr const char* LOCALIZATION_AVAILABLE = "LOCALIZATION_AVAILABLE";
    static constexpr const char* LOCALIZATION_NOT_AVAILABLE = "LOCALIZATION_NOT_AVAILABLE";
    static constexpr const char* LOCALIZATION_ERROR = "LOCALIZATION_ERROR";
};

}  // namespace sdk::constants
