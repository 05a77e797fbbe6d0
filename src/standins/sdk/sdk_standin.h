#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/native.h"
#include "standins/sdk/consent_prompt.h"
#include "standins/sdk/player_data_standin.h"
#include "standins/sdk/sdk_state.h"

namespace standins::sdk {

struct SdkStandInOptions {
    std::optional<int> age;                             // answers the age gate
    std::optional<std::string> privacy;                 // accept, accept-basic or refuse
    std::optional<std::filesystem::path> remoteConfig;  // replaces the shipped configuration
    std::filesystem::path dataFiles;    // the shipped default files of the native half
    std::optional<std::uint64_t> seed;  // makes fresh identifiers repeatable
    // Without an option or a kept answer, ask the player on the stage (the window).
    bool askPlayer = false;
};

// The SDK's native half on the desktop: answers every native function of the bridge and
// raises the statuses the phone library would, each delivered in a later slot.
class SdkStandIn : public rt::NativeExtension {
  public:
    static constexpr const char* ID_SUFFIX = ".extensions.sdk.Hexarind";
    static constexpr int DEFAULT_AGE = 30;
    // The publisher's privacy policy, which the consent questions link to.
    static constexpr const char* PRIVACY_POLICY_LINK = "https://zqv.example.com/privacy-policy/";

    SdkStandIn(rt::ExtensionContext& context, SdkStandInOptions options);

    nlohmann::json call(const std::string& function,
                        const std::vector<nlohmann::json>& args) override;
    std::vector<std::size_t> secretArguments(const std::string& function) const override;
    std::optional<std::string> logText(const std::string& function,
                                       const std::vector<nlohmann::json>& args) const override;

    // The age band the age gate reports.
    static std::string ageBand(int age);
    // The privacy value an answer stores.
    static int privValueOf(const std::string& answer);

  private:
    using Json = nlohmann::json;
    using Args = std::vector<Json>;
    using Handler = Json (SdkStandIn::*)(const Args&);
    static const std::map<std::string, Handler, std::less<>>& handlers();

    void raise(const char* code, std::optional<Json> payload = std::nullopt);
    void answerAgeGate(int age, double minimum);
    void answerPrivacy(const std::string& answer);
    void askAge(double minimum);
    // The privacy question; from the privacy settings it may be closed unanswered.
    void askPrivacy(bool settings = false);
    int answeredAge() const;
    std::string answeredPrivacy() const;
    std::string identifier(const char* key, bool uuidForm);
    std::optional<std::filesystem::path> cachedPicture(const std::string& url) const;
    std::filesystem::path dataDir() const;
    bool isiOS() const;

    Json none(const Args&);
    Json checkAgeGate(const Args&);
    Json checkPrivacyPolicy(const Args&);
    Json showPrivacySettings(const Args&);
    Json init(const Args&);
    Json requestServerTime(const Args&);
    Json deeplinkReceived(const Args&);
    Json savePrivValue(const Args&);
    Json getPrivValue(const Args&);
    Json addExternalId(const Args&);
    Json removeExternalId(const Args&);
    Json getUserId(const Args&);
    Json getDeviceId(const Args&);
    Json setUserId(const Args&);
    Json getUserProvider(const Args&);
    Json requestAllPermissions(const Args&);
    Json requestPermission(const Args&);
    Json requestGameConfig(const Args&);
    Json getConfigAll(const Args&);
    Json getConfigValue(const Args&);
    Json getFeatureVersionId(const Args&);
    Json getFirebaseInstanceId(const Args&);
    Json requestFirebaseRemoteConfig(const Args&);
    Json setFirebaseDefaults(const Args&);
    Json getFirebaseValue(const Args&);
    Json requestLocalization(const Args&);
    Json getLocalization(const Args&);
    // The catalogue, player data and promotions served from the data files.
    Json servedData(const char* file, const char* fallback) const;
    void sendCatalogue();
    Json requestPromotions(const Args&);
    Json getAllPromotions(const Args&);
    Json noSplashScreen(const Args&);
    Json noLiveEvent(const Args&);
    Json liveEventDate(const Args&);
    Json claimToken(const Args&);
    Json getImagePath(const Args&);
    Json requestImage(const Args&);
    Json clearDiskCache(const Args&);
    Json preloadImages(const Args&);
    Json trackEvent(const Args&);

    rt::ExtensionContext& context_;
    SdkStandInOptions options_;
    SdkState state_;
    Json config_ = Json::object();
    Json firebaseDefaults_ = Json::object();
    std::map<std::string, std::string> externalIds_;
    std::set<std::string> unknownSeen_;
    bool configSentAfterInit_ = false;
    std::mt19937_64 random_;
    std::unique_ptr<ConsentPrompt> prompt_;
    PlayerDataStandIn playerData_;
};

// Makes the stand-in the native half of every context whose identifier ends in ID_SUFFIX.
void installSdkStandIn(rt::NativeHost& host, SdkStandInOptions options);

// The shipped configuration, or the one a file gives; a file that cannot be read gives a
// message and the shipped one.
nlohmann::json loadGameConfig(const SdkStandInOptions& options);

}  // namespace standins::sdk
