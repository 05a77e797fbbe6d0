#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/services/promo_lists.h"
#include "game/services/remote_config.h"
#include "game/state/plugs.h"
#include "runtime/event_dispatcher.h"

namespace sdk::events::agegate {
class AgeGateStatusEvent;
}
namespace sdk::events::privacypolicy {
class PrivacyPolicyStatusEvent;
}

namespace game {

class AllReklamaBase;

// Makes the adapter of one ad network; it reports back to the service it is given.
using AdapterMaker = std::function<std::shared_ptr<AllReklamaBase>(AllReklamaBase& service)>;
struct AdNetworkMakers {
    AdapterMaker admob;
    AdapterMaker ironSource;
};

// The game's one service for consent, remote configuration, analytics and the start of an ad
// network. The SDK's answers settle the consent flags of the global state; every configuration
// update hands on the social links, the promotion lists and the ad-network choice. The ad
// adapters derive from it and override the five adapter operations.
class AllReklamaBase : public ReklamaService, public rt::EventDispatcher {
  public:
    static constexpr const char* LOG_PREFIX = "ZQV_Ads: ";

    // Without makers an update that names a network leaves the service without an adapter;
    // without a receiver the promotion lists are only kept here.
    explicit AllReklamaBase(AdNetworkMakers networks = {},
                            std::shared_ptr<PromoListsReceiver> linkStore = nullptr);
    ~AllReklamaBase() override;

    // Starts the SDK with its age gate and privacy-policy check; once, at start-up.
    void INITIALISATION() override;
    // Opens the SDK's privacy settings.
    void Privacy_Main_Menu_Function();

    // Analytics; they act wherever the SDK is supported, consent or not.
    void LEVEL_START(const std::string& levelName) override;
    void LEVEL_COMPLETE(const std::string& levelName) override;
    void LEVEL_FAILED(const std::string& levelName) override;
    void OTHER_EVENTS(const std::string& milestone) override;

    // The SDK's identifiers, or ones of our own for this run when it has none.
    std::string RETURN_USERID();
    std::string RETURN_DEVICEID();

    // The SDK's answers.
    void onAgeGateStatusEvent(sdk::events::agegate::AgeGateStatusEvent& event);
    void onPrivacyPolicyStatusEvent(sdk::events::privacypolicy::PrivacyPolicyStatusEvent& event);
    void onConfigUpdatedEvent(rt::Event& event);

    // The adapter operations. On the service each logs its name and forwards to the adapter.
    virtual void ADD_LISTENERS();
    virtual void SET_CONSENT_IMP();
    virtual void Connect();
    virtual void LOAD_INTERSTITIAL_IMP();
    virtual bool isRewardedVideoAvailable();

    // What the adapters report; the service only logs it. Data is the network's text, if any.
    void onInterstitialAdReady(const ConfigText& data = std::nullopt);
    void onInterstitialAdLoadFailed(const ConfigText& data = std::nullopt);
    void onRewardedVideoAvailabilityChanged(const ConfigText& data = std::nullopt);
    void onRewardedVideoAdShowFailed(const ConfigText& data = std::nullopt);
    // A client-side callback of the mediation package: to the handler of its name, with its data.
    void onMediationCallback(rt::Event& event);

    // The device counts as iOS when the manufacturer text says so (the SDK's own test).
    static bool isiOS();
    // "ZQV_Ads: " and the text to the SDK's native log, only while DEBUG_MODE is on.
    static void log(const std::string& text);

    // What the configuration updates left: the network last named, its adapter (none until a
    // network is named and can be made), and the promotion lists of the last update.
    AdNetwork chosenNetwork() const { return network_; }
    const std::shared_ptr<AllReklamaBase>& adapter() const { return allReklama; }
    const PromoLists& promoLists() const { return promoLists_; }

  protected:
    std::shared_ptr<AllReklamaBase> allReklama;

  private:
    void applySocialLinks(const ConfigText& links);
    void chooseAdapter(const ConfigText& adsMode);
    void logLoadFailure(const std::string& name, const ConfigText& data);

    AdNetworkMakers networks_;
    std::shared_ptr<PromoListsReceiver> linkStore_;
    AdNetwork network_ = AdNetwork::None;
    PromoLists promoLists_;
    std::string _userID;
    std::string _deviceID;
};

}  // namespace game
