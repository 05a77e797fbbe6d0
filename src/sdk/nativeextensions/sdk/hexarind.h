#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_dispatcher.h"
#include "runtime/input.h"
#include "runtime/native.h"
#include "sdk/nativeextensions/sdk/data/playerdata/perk_item_data.h"
#include "sdk/nativeextensions/sdk/data/tracking_records.h"
#include "sdk/nativeextensions/sdk/helpers/dailybonus/daily_bonus.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/hexarind_game_data_helper.h"
#include "sdk/nativeextensions/sdk/helpers/json_helper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/player_data_helper.h"
#include "sdk/nativeextensions/sdk/helpers/playerdata/unique_player_item.h"
#include "sdk/nativeextensions/sdk/helpers/promotions/promotions_helper.h"

namespace sdk {

// The script half of the publisher's game-services SDK: the one bridge to its native half.
// Off the two phone platforms it is inert: nothing is created, logged or called, and every
// operation answers its default.
class Hexarind : public rt::EventDispatcher {
  public:
    static constexpr const char* TAG = "[HexarindClientSDK]";
    // The reverse-domain prefix of this build; the native half is found by the suffix.
    static constexpr const char* EXTENSION_ID = "org.pxm2.extensions.sdk.Hexarind";

    // Only GetInstance may construct it on a phone platform; anything else raises.
    Hexarind();
    ~Hexarind() override;

    static Hexarind& GetInstance();
    static bool isSupported();
    // An SDK log line: the tag, a blank and the text, to the debug trace and the native log.
    static void Log(const std::string& msg);
    // A line to the native log as it stands.
    static void LogNative(const std::string& LogMessage);
    // Forgets the instance and its context (between runs and tests).
    static void ResetStatics();

    std::string pluginName = "pxrt";
    std::string pluginVersion = "5.3.2";
    std::shared_ptr<helpers::gamedata::HexarindGameDataHelper> GameData;
    std::shared_ptr<helpers::playerdata::PlayerDataHelper> PlayerData;
    std::shared_ptr<helpers::promotions::PromotionsHelper> Promotions;

    // Starts the chain: age gate, privacy policy, initialisation.
    void Init(bool checkPrivacyPolicy, bool showAgeGate, bool ageGateShouldBlock,
              std::int32_t ageGateMinimumAgeRequirement, bool coppaEnabled,
              JsonValue externalIds = std::nullopt, Text store = std::nullopt);

    // Start-up and consent.
    void SetPluginInformation(const Text& pluginName, const Text& pluginVersion);
    void CheckAgeGate(bool shouldBlock, double requiredAged);
    void ShowPrivacyPolicySettings();
    void SavePrivValue(std::int32_t priv);
    double GetPrivValue();
    void ClosedParentalGate(bool pass);

    // Identity.
    void addExternalId(const Text& externalPartner, const Text& id);
    void removeExternalId(const Text& externalPartner);
    Text GetHexarindUserId();
    void SetUserId(const Text& provider, const Text& userId);
    Text GetUserId();
    Text GetDeviceId();
    void ConfirmUserIdChange();
    Text GetUserProvider();

    // Push notifications, permissions, device and app.
    void DisableAutomaticRegisterForPushNotificationsiOS();
    void RegisterForPushNotificationsiOS();
    void EnablePushNotifications();
    void DisablePushNotifications();
    void RequestAllDangerousPermissions();
    void RequestDangerousPermission(const Text& permission, const Text& rationale,
                                    const Text& denyRationale);
    void ShowNativeDialog(const Text& title, const Text& message, const Text& buttonText);
    void setApplicationPackageName(const Text& packageName);
    void showAppRatePopup(const Text& rejectText, const Text& laterText, const Text& message,
                          const Text& feedbackUrl, std::int32_t triggerCount,
                          std::int32_t laterCount);
    void setAdTestDevice(const Text& deviceId);
    void ShowHelpCenterWebview(const Text& url,
                               const std::optional<std::vector<std::string>>& tags);
    void showAppSettings();

    // Configuration and remote configuration.
    void RequestGameConfig();
    Text GetConfigAll(bool withSdkConfig);
    Text GetConfigValue(const Text& key);
    Text getFeatureVersionId(const Text& feature);
    Text getFirebaseInstanceId();
    void requestFirebaseRemoteConfig(double cacheExpiration);
    void setFirebaseRemoteConfigDefaults(const Text& defaultValues);
    bool getBooleanFirebaseRemoteConfig(const Text& key, const Text& namespace_);
    double getDoubleFirebaseRemoteConfig(const Text& key, const Text& namespace_);
    double getLongFirebaseRemoteConfig(const Text& key, const Text& namespace_);
    Text getStringFirebaseRemoteConfig(const Text& key, const Text& namespace_);

    // Localization.
    void requestLocalization(const Text& locale, bool fallbackToDefaultLocale);
    Text getLocalization(const Text& key, const Text& defaultValue);
    Text getLocalizationArgs(const Text& key, const Text& defaultValue, const Text& args);
    Text getLocalizationMap(const Text& key, const Text& defaultValue, const Text& args);

    // Promotions, splash screen, live events, rewards and server time.
    void RequestPromotions();
    Text GetAllPromotions();
    Text GetBundlePromotion(std::int32_t bundleId);
    void ShowPromotionScreen(std::int32_t promotionId);
    void RequestSplashScreen(const Text& type = std::nullopt);
    void ShowSplashScreen();
    void RequestLiveEvent();
    void OpenLiveEvent();
    Text GetLiveEventConfig();
    double GetLiveEventStartDate();
    double GetLiveEventEndDate();
    void ClaimToken(const Text& token, const Text& rewardType);
    void RequestServerTime();

    // Pictures: the native half's cache, and the script-side loader.
    Text GetImagePath(const Text& url);
    void RequestImage(const Text& url, std::int32_t id, const Text& imageType);
    void ClearDiskCache();
    void PreloadItemAndBundleImages();
    void LoadImage(const Text& localPath);

    // Player and game data. Nothing changes here: the native half applies each change and
    // answers with the new player data in a later status.
    using PerkList = std::optional<std::vector<data::playerdata::PerkItemData>>;
    using UniquePlayerItem = helpers::playerdata::UniquePlayerItem;
    Text GetHexarindGameDataFromSdk();
    Text GetWalletFromSdk();
    Text GetInventoryFromSdk();
    void AddCurrencyToWallet(std::int32_t currencyId, std::int32_t amount, const Text& reason,
                             const Text& location, const Text& reasonDetails = std::nullopt,
                             const Text& transactionId = std::nullopt);
    void SubtractCurrencyFromWallet(std::int32_t currencyId, std::int32_t amount,
                                    const Text& reason, const Text& location,
                                    const Text& reasonDetails = std::nullopt,
                                    const Text& transactionId = std::nullopt);
    void AddItemToInventory(std::int32_t itemId, std::int32_t amount, const Text& reason,
                            const Text& location, const Text& reasonDetails = std::nullopt,
                            const Text& transactionId = std::nullopt);
    void SubtractItemFromInventory(std::int32_t itemId, std::int32_t amount, const Text& reason,
                                   const Text& location, const Text& reasonDetails = std::nullopt,
                                   const Text& transactionId = std::nullopt);
    // Null off the phones. A unique id with a blank is refused with std::invalid_argument.
    std::shared_ptr<UniquePlayerItem> CreateUniqueItem(std::int32_t itemId,
                                                       const Text& uniqueId = std::nullopt);
    void AddUniqueItemToInventory(const UniquePlayerItem& uniquePlayerItem, const Text& reason,
                                  const Text& location, const Text& reasonDetails,
                                  const Text& transactionId);
    void UpdateUniqueItemFromInventory(const UniquePlayerItem& uniquePlayerItem, const Text& reason,
                                       const Text& location, const Text& reasonDetails,
                                       const Text& transactionId);
    // A null item is sent as the absent text.
    void RemoveUniqueItemFromInventory(const UniquePlayerItem* uniquePlayerItem, const Text& reason,
                                       const Text& location, const Text& reasonDetails,
                                       const Text& transactionId);
    void BuyBundle(std::int32_t bundleId, const Text& reason, const Text& location,
                   const Text& reasonDetails = std::nullopt,
                   const Text& transactionId = std::nullopt,
                   const PerkList& perkItems = std::nullopt);
    void OpenGacha(std::int32_t gachaId, const Text& reason, const Text& location,
                   const Text& reasonDetails = std::nullopt,
                   const PerkList& perkItems = std::nullopt);
    void SetCurrencyLimit(std::int32_t currencyId, std::int32_t limit);
    void SetItemLimit(std::int32_t itemId, std::int32_t limit);
    void ResetPlayerData();
    void ResetInventory();
    void ResetWallet();
    // Asks the native half to send the player data again.
    void UpdatePlayerData();
    void processUserDataTransactions(const Text& transactions, const Text& reason,
                                     const Text& location, const Text& reasonDetails,
                                     const Text& transactionId);

    // Login and cloud data.
    void UserLogin(const Text& socialId, const Text& socialProvider, const Text& socialToken,
                   const JsonValue& socialValidationData = std::nullopt);
    void UserLogout(bool global);
    void UserPlayAsGuest();
    void ShowUnauthorizedDialog(const Text& title, const Text& message, const Text& loginText,
                                const Text& playAsGuestText);
    bool IsLoggedIn();
    void RequestUserData();
    void MergeUserData(const Text& mergeData, const Text& mergeType);
    void ShowMergeConflictDialog(const Text& title, const Text& message,
                                 const Text& localButtonText, const Text& remoteButtonText,
                                 const Text& mergeButtonText = std::nullopt);
    void ShowSyncErrorDialog(const Text& title, const Text& message,
                             const Text& startMergeButtonText);
    void ShowMergeFailedDialog(const Text& title, const Text& message, const Text& retryButtonText,
                               const Text& mergeData, const Text& mergeType);
    void ResetData();

    // Game state.
    void SetPrivateGameState(const Text& gameState);
    Text GetPrivateGameState();
    void SetPublicGameState(const Text& gameState);
    Text GetPublicGameState();
    void GetOtherUsersGameState(const Text& provider, const Text& userIdsList);

    // Daily bonus.
    void RequestDailyBonus();
    void ShowDailyBonus();
    // Absent off the phones.
    std::optional<helpers::dailybonus::DailyBonus> GetDailyBonusConfig();
    void CollectDailyBonus();

    // Tracking.
    void SendCustomEvent(const Text& eventName, const JsonValue& eventParams = std::nullopt);
    void TrackMilestoneAchievedEvent(const Text& name);
    void TrackLevelStartEvent(const Text& levelName, const Text& difficulty = std::nullopt,
                              bool customCreated = false, const Text& creatorId = std::nullopt);
    void TrackLevelCompleteEvent(const Text& levelName, const Text& difficulty = std::nullopt,
                                 double score = 0, std::int32_t stars = 0,
                                 const Text& speed = std::nullopt, std::int32_t moves = 0,
                                 std::int32_t turns = 0, bool customCreated = false,
                                 const Text& creatorId = std::nullopt);
    void TrackLevelFailedEvent(const Text& levelName, const Text& difficulty = std::nullopt,
                               double score = 0, const Text& speed = std::nullopt,
                               std::int32_t moves = 0, std::int32_t stars = 0,
                               std::int32_t turns = 0, const Text& reason = std::nullopt,
                               bool customCreated = false, const Text& creatorId = std::nullopt);
    void TrackLevelUpEvent(const Text& level, const Text& objectId,
                           const Text& skillId = std::nullopt);
    void TrackEquipEvent(const Text& equippedItem, const Text& equippedTo,
                         const Text& unequippedFrom = std::nullopt);
    void TrackUpgradeEvent(const Text& upgradeId, const Text& level,
                           const Text& reason = std::nullopt, std::int32_t iteration = 0);
    void TrackLevelCreateEvent(const Text& levelId, const Text& creatorId);
    void TrackLevelDownloadedEvent(const Text& levelId, const Text& creatorId, double rating = 0);
    void TrackLevelRateEvent(const Text& levelId, const Text& creatorId, double rating = 0);
    void TrackEndlessModeStartEvent(const Text& levelName);
    void TrackEndlessModeEndEvent(std::int32_t distance);
    void TrackPlayerDiesEvent(const Text& levelName);
    void TrackWalletInventoryEvent(
        const Text& reason, const Text& location,
        const std::optional<std::vector<data::TrackingCurrency>>& currencyList = std::nullopt,
        const std::optional<std::vector<data::TrackingItem>>& itemsList = std::nullopt,
        const Text& reasonDetails = std::nullopt, const Text& transactionId = std::nullopt);
    void TrackTutorialCompleteEvent();
    void TrackTutorialSkippedEvent();
    void TrackRegisterEvent(const Text& platform);
    void TrackShareEvent(const Text& platform);
    void TrackInviteEvent(const Text& platform);
    void TrackLevelAppeared(const Text& level, const Text& difficulty = std::nullopt);
    void TrackLevelDiscarded(const Text& level, const Text& difficulty = std::nullopt);
    void TrackErrorShown(const Text& reason);
    void TrackTimeElapLoad(std::int32_t timeElap, const Text& pointInGame,
                           const Text& startPoint = std::nullopt);
    void TrackTimeoutDetected(std::int32_t timeElap, const Text& pointInGame);
    void TrackObjectStateChanged(const Text& changedObject, const Text& status,
                                 const Text& reason = std::nullopt,
                                 const Text& changedProperties = std::nullopt);

  protected:
    void CheckPrivacyPolicy();
    // Shows the native half's bonus screen; a subclass may show one of its own instead.
    virtual void ShowDailyBonusNative();
    virtual void OnInvokeEvent(rt::InvokeEvent& event);

  private:
    enum class Only { Both, Android, Ios };
    // One status step of the pump; false when the status raises no event.
    using StatusStep = bool (Hexarind::*)(const JsonValue& params);

    static bool isAndroid();
    static bool isiOS();

    void HexarindInit();
    void RegisterDevice(const Text& store = std::nullopt);

    void OnActivate(rt::Event& event);
    void OnDeactivate(rt::Event& event);
    void OnKey(rt::KeyEvent& event);
    void onExtStatus(rt::StatusEvent& event);
    static StatusStep stepFor(std::string_view code);
    bool onUserDataAvailable(const JsonValue& params);
    bool onPlayerDataUpdated(const JsonValue& params);
    bool onMergeSuccessful(const JsonValue& params);
    bool onGameDataAvailable(const JsonValue& params);
    bool onPromotionsAvailable(const JsonValue& params);
    bool onAgeGateStatus(const JsonValue& params);
    bool onPrivacyPolicyStatus(const JsonValue& params);
    void updatePlayerData(const JsonValue& params);

    // The common start of an operation: false off the phones (silently) and, after its name
    // is logged, on the phone it is not meant for.
    bool begin(std::string_view logName, Only only = Only::Both);
    // Calls "ffi" plus the operation's name with its first letter in upper case.
    Json native(std::string_view operation, std::vector<Json> args = {});
    Json nativeFunction(const std::string& function, std::vector<Json> args = {});
    // The three unique-item changes: the item written as the catalogue's record with the
    // instance's own fields, or null when there is no item.
    void sendUniqueItem(const char* operation, const UniquePlayerItem* item, const Text& reason,
                        const Text& location, const Text& reasonDetails, const Text& transactionId,
                        bool withoutCatalogueItemSendsNothing);
    // A tracking wrapper: its log line, then the event.
    void track(std::string_view logName, const char* eventName, const JsonValue& params);

    static std::shared_ptr<rt::ExtensionContext> extContext;
    static std::shared_ptr<Hexarind> _instance;
    static bool _isCreating;

    bool checkPrivacyPolicy = true;
    bool coppaEnabled = false;
    JsonValue externalIds;
    Text appStore;
    Text deeplinkUrlCached;
};

}  // namespace sdk
