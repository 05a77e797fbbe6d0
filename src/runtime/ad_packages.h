#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/packages.h"

namespace rt {

// ---- The advertising package (AdMob network) ----

// A new, empty ad request.
struct AdRequest {};

struct AdRequestConfiguration {
    // 1: the user is under the age of consent; 0: not.
    int tagForUnderAgeOfConsent = 0;
};

// The state of one mediation adapter, as the initialised notice lists it.
struct MediationAdapterStatus {
    std::string name;
    std::string state;
    double latency = 0;
    std::string description;
};

// A notice of the advertising package itself.
class AdMobEvent : public Event {
  public:
    static constexpr const char* ERROR = "admobError";              // message
    static constexpr const char* INITIALISED = "admobInitialised";  // adapters

    explicit AdMobEvent(std::string type, std::string message = {},
                        std::vector<MediationAdapterStatus> adapters = {})
        : Event(std::move(type)), message(std::move(message)), adapters(std::move(adapters)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<AdMobEvent>(*this); }
    std::string toString() const override;

    std::string message;
    std::vector<MediationAdapterStatus> adapters;
};

// A notice of one advert object.
class AdEvent : public Event {
  public:
    static constexpr const char* LOADED = "adLoaded";  // a rewarded video adds its reward
    static constexpr const char* ERROR = "adError";    // errorCode, message

    explicit AdEvent(std::string type) : Event(std::move(type)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<AdEvent>(*this); }
    std::string toString() const override;

    int errorCode = 0;
    std::string message;
    int rewardAmount = 0;
    std::string rewardType;
};

enum class AdFormat { Interstitial, RewardedVideo };

// An interstitial or rewarded-video advert of the advertising package.
class AdMobAd : public PlatformPackage {
  public:
    virtual AdFormat format() const = 0;
    virtual void setAdUnitId(const std::string& adUnitId) = 0;
    // Answered by AdEvent::LOADED or AdEvent::ERROR.
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
};

class AdMobPackage : public PlatformPackage {
  public:
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual std::string platformVersion() const = 0;
    // Sets the package up for its network with the application identifier. May throw.
    virtual void setup(const std::string& applicationId) = 0;
    // Answered by AdMobEvent::INITIALISED.
    virtual void initialise() = 0;
    virtual AdRequestConfiguration requestConfiguration() const = 0;
    virtual void setRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual bool interstitialsSupported() const = 0;
    virtual std::shared_ptr<AdMobAd> createInterstitial() = 0;
    virtual bool rewardedVideosSupported() const = 0;
    virtual std::shared_ptr<AdMobAd> createRewardedVideo() = 0;
};

// ---- The ad-mediation package (IronSource network) ----

enum class AdKind { Interstitial, RewardedVideo, Banner };

// A client-side callback of the mediation package, named like the handler it is meant for.
class IronSourceEvent : public Event {
  public:
    // Data "true" or "false".
    static constexpr const char* REWARDED_VIDEO_AVAILABILITY_CHANGED =
        "onRewardedVideoAvailabilityChanged";
    static constexpr const char* INTERSTITIAL_AD_READY = "onInterstitialAdReady";
    // Data: a JSON text with error_description and error_code, or none.
    static constexpr const char* INTERSTITIAL_AD_LOAD_FAILED = "onInterstitialAdLoadFailed";

    explicit IronSourceEvent(std::string type, std::optional<std::string> data = std::nullopt)
        : Event(std::move(type)), data(std::move(data)) {}
    std::unique_ptr<Event> clone() const override {
        return std::make_unique<IronSourceEvent>(*this);
    }
    std::string toString() const override;

    std::optional<std::string> data;
};

class IronSourcePackage : public PlatformPackage {
  public:
    // iOS only.
    virtual void registerAppForAdNetworkAttribution() = 0;
    virtual void requestTrackingAuthorization() = 0;
    virtual std::string trackingAuthorizationStatus() const = 0;

    virtual void setClientSideCallbacks(bool on) = 0;
    virtual void init(const std::string& appKey, const std::vector<AdKind>& kinds) = 0;
    virtual void validateIntegration() = 0;
    virtual void setConsent(bool consent) = 0;
    // Answered by INTERSTITIAL_AD_READY or INTERSTITIAL_AD_LOAD_FAILED.
    virtual void loadInterstitial() = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    // The app went to the background, and came back.
    virtual void onPause() = 0;
    virtual void onResume() = 0;
};

// ---- Where no package is installed: not supported, does nothing, sends nothing ----

class NoAdMobAd final : public AdMobAd {
  public:
    explicit NoAdMobAd(AdFormat format) : format_(format) {}
    AdFormat format() const override { return format_; }
    void setAdUnitId(const std::string&) override {}
    void load(const AdRequest&) override {}
    bool isLoaded() const override { return false; }

  private:
    AdFormat format_;
};

class NoAdMob final : public AdMobPackage {
  public:
    bool isSupported() const override { return false; }
    std::string version() const override { return {}; }
    std::string platformVersion() const override { return {}; }
    void setup(const std::string&) override {}
    void initialise() override {}
    AdRequestConfiguration requestConfiguration() const override { return configuration_; }
    void setRequestConfiguration(const AdRequestConfiguration& configuration) override {
        configuration_ = configuration;
    }
    bool interstitialsSupported() const override { return false; }
    std::shared_ptr<AdMobAd> createInterstitial() override {
        return std::make_shared<NoAdMobAd>(AdFormat::Interstitial);
    }
    bool rewardedVideosSupported() const override { return false; }
    std::shared_ptr<AdMobAd> createRewardedVideo() override {
        return std::make_shared<NoAdMobAd>(AdFormat::RewardedVideo);
    }

  private:
    AdRequestConfiguration configuration_;
};

class NoIronSource final : public IronSourcePackage {
  public:
    void registerAppForAdNetworkAttribution() override {}
    void requestTrackingAuthorization() override {}
    std::string trackingAuthorizationStatus() const override { return {}; }
    void setClientSideCallbacks(bool) override {}
    void init(const std::string&, const std::vector<AdKind>&) override {}
    void validateIntegration() override {}
    void setConsent(bool) override {}
    void loadInterstitial() override {}
    bool isRewardedVideoAvailable() const override { return false; }
    void onPause() override {}
    void onResume() override {}
};

}  // namespace rt
