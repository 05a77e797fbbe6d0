#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ad_packages.h"

namespace standins::ads {

// An advert of the desktop's advertising package: a load is answered as loaded in a later
// slot; it is never shown.
class StandInAd final : public rt::AdMobAd {
  public:
    explicit StandInAd(rt::AdFormat format) : format_(format) {}
    rt::AdFormat format() const override { return format_; }
    void setAdUnitId(const std::string& adUnitId) override;
    void load(const rt::AdRequest& request) override;
    bool isLoaded() const override { return loaded_; }

  private:
    const char* name() const;

    rt::AdFormat format_;
    std::string adUnitId_;
    bool loaded_ = false;
};

// The advertising package on the desktop. It takes every call, traces it as "ads WHAT",
// answers initialise and loads in a later slot and shows nothing. Like the real package it
// keeps the adverts it made, so their notices outlive whoever asked for them.
class AdMobStandIn final : public rt::AdMobPackage {
  public:
    static constexpr const char* VERSION = "desktop-1";
    static constexpr const char* ADAPTER = "desktop";

    bool isSupported() const override;
    std::string version() const override { return VERSION; }
    std::string platformVersion() const override { return VERSION; }
    void setup(const std::string& applicationId) override;
    void initialise() override;
    rt::AdRequestConfiguration requestConfiguration() const override;
    void setRequestConfiguration(const rt::AdRequestConfiguration& configuration) override;
    bool interstitialsSupported() const override { return isSupported(); }
    std::shared_ptr<rt::AdMobAd> createInterstitial() override;
    bool rewardedVideosSupported() const override { return isSupported(); }
    std::shared_ptr<rt::AdMobAd> createRewardedVideo() override;

    const std::vector<std::shared_ptr<StandInAd>>& adverts() const { return adverts_; }

  private:
    std::shared_ptr<rt::AdMobAd> keep(rt::AdFormat format);

    rt::AdRequestConfiguration configuration_;
    std::vector<std::shared_ptr<StandInAd>> adverts_;
};

// The ad-mediation package on the desktop: the same, with its callbacks carrying data texts.
class IronSourceStandIn final : public rt::IronSourcePackage {
  public:
    static constexpr const char* AUTHORIZED = "authorized";

    void registerAppForAdNetworkAttribution() override;
    void requestTrackingAuthorization() override;
    std::string trackingAuthorizationStatus() const override;
    void setClientSideCallbacks(bool on) override;
    void init(const std::string& appKey, const std::vector<rt::AdKind>& kinds) override;
    void validateIntegration() override;
    void setConsent(bool consent) override;
    void loadInterstitial() override;
    bool isRewardedVideoAvailable() const override { return videoAvailable_; }
    void onPause() override;
    void onResume() override;

  private:
    bool initialised_ = false;
    bool videoAvailable_ = false;
    bool trackingRequested_ = false;
};

// Installs both stand-ins as the ad packages of the current context.
void installAdStandIns();

}  // namespace standins::ads
