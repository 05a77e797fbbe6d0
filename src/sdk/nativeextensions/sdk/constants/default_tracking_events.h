/*
 * Holds analytics event names as compile-time C strings, so callers name a constant instead of
 * repeating a literal. The values are camel case while the identifiers are upper case, and the
 * value is the event name. They are plain pointers: compare the text with strcmp or a std::string,
 * since == on two const char* compares addresses.
 */
#pragma once

namespace sdk::constants {

// The standard analytics event names.
struct DefaultTrackingEvents {
    static constexpr const char* WALLET_UPDATE = "walletUpdate";
    static constexpr const char* MILESTONE_ACHIEVED = "milestoneAchieved";
    static constexpr const char* LEVEL_START = "levelStart";
    static constexpr const char* LEVEL_COMPLETE = "levelComplete";
    static constexpr const char* LEVEL_FAILED = "levelFailed";
    static constexpr const char* LEVEL_UP = "levelUp";
    static constexpr const char* PLAYER_DIES = "playerDies";
    static constexpr const char* EQUIP = "equip";
    static constexpr const char* UPGRADE = "upgrade";
    static constexpr const char* LEVEL_CREATE = "levelCreate";
    static constexpr const char* LEVEL_DOWNLOAD = "levelDownload";
    static constexpr const char* LEVEL_RATE = "levelRate";
    static constexpr const char* ENDLESS_MODE_START = "endlessModeStart";
    static constexpr const char* ENDLESS_MODE_END = "endlessModeEnd";
    static constexpr const char* REQUEST_REWARD_VIDEO = "requestRewardVideo";
    static constexpr const char* UPDATE_PLAYER_DATA = "updatePlayerData";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorialComplete";
    static constexpr const char* TUTORIAL_SKIPPED = "tutorialSkipped";
    static constexpr const char* REGISTER = "register";
    static constexpr const char* SHARE = "share";
    static constexpr const char* INVITE = "invite";
    // SDKEvents has a constant of this name too, but its text is NOTIFICATION_RECEIVED; the two
    // are not interchangeable.
    static constexpr const char* NOTIFICATION_RECEIVED = "notificationReceived";
    // The event name is the string, levelAppeared, whatever the identifier's spelling.
    static constexpr const char* LEVEL_APPEARTED = "levelAppeared";
    static constexpr const char* LEVEL_DISCARDED = "levelDiscarded";
    static constexpr const char* ERROR_SHOWN = "errorShown";
    static constexpr const char* TIME_ELAP_LOAD = "timeElapLoad";
    static constexpr const char* TIMEOUT_DETECTED = "timeoutDetected";
    static constexpr const char* OBJECT_STATE_CHANGED = "objectStateChanged";
};

}  // namespace sdk::constants
