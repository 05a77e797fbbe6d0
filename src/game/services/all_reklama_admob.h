#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/services/all_reklama_base.h"

namespace rt {
class AdMobAd;
class AdMobPackage;
}  // namespace rt

namespace game {

// The consent service's adapter for the AdMob network: sets the advertising package up with
// the platform's identifiers, hands it the consent outcome, initialises it and requests an
// interstitial, then a rewarded video once the package reports itself initialised. The
// adverts' notices go to the service, which outlives this adapter; nothing is ever shown.
class AllReklamaAdMob final : public AllReklamaBase {
  public:
    // Successive failed rewarded-video loads retried before the adapter gives up.
    static constexpr int MAX_VIDEO_RETRIES = 3;

    explicit AllReklamaAdMob(AllReklamaBase& service);
    ~AllReklamaAdMob() override;

    void ADD_LISTENERS() override;
    void SET_CONSENT_IMP() override;
    void Connect() override;
    void LOAD_INTERSTITIAL_IMP() override;
    bool isRewardedVideoAvailable() override;

    const std::optional<std::string>& interstitialUnitId() const {
        return admob_adUnitId_interstitial;
    }
    const std::optional<std::string>& rewardedVideoUnitId() const {
        return admob_adUnitId_rewardedVideoAd;
    }

  private:
    void onInitialised(rt::Event& event);
    void onPackageError(rt::Event& event);
    void rewardedVideo_load();

    AllReklamaBase& _allReklama;
    std::shared_ptr<rt::AdMobPackage> package_;
    std::shared_ptr<rt::AdMobAd> _interstitial;
    std::shared_ptr<rt::AdMobAd> _rewardedVideoAd;
    std::optional<std::string> admob_adUnitId_interstitial;
    std::optional<std::string> admob_adUnitId_rewardedVideoAd;
};

}  // namespace game
