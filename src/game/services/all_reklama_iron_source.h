#pragma once

#include "game/services/all_reklama_base.h"

namespace game {

// The consent service's adapter for the IronSource network. The mediation package is one for
// the whole app: its callbacks are subscribed to the service's handlers once, whichever
// adapter came first, and every start initialises it again and requests an interstitial.
class AllReklamaIronSource final : public AllReklamaBase {
  public:
    static constexpr const char* TRACKING_STATUS = "trackingAuthorizationStatus is ";

    explicit AllReklamaIronSource(AllReklamaBase& service);

    void ADD_LISTENERS() override;
    void SET_CONSENT_IMP() override;
    void Connect() override;
    void LOAD_INTERSTITIAL_IMP() override;
    bool isRewardedVideoAvailable() override;

  private:
    AllReklamaBase& _allReklama;
};

// The two makers the consent service uses when an update names a network.
AdNetworkMakers adNetworkMakers();

}  // namespace game
