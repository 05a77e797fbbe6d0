/*
 * Forwards the ad operations of the consent service to the mediation package of the current
 * runtime context. The adapter holds no ad state of its own, only a reference to the service,
 * which must outlive it. Answers from the package do not come back through the adapter, because
 * its listeners are bound to the service itself.
 */
#include "game/services/all_reklama_iron_source.h"

#include <memory>

#include "game/services/all_reklama_admob.h"
#include "game/state/phisic_constants.h"
#include "runtime/ad_packages.h"
#include "runtime/context.h"
#include "sdk/nativeextensions/sdk/hexarind.h"

namespace game {

namespace {

std::shared_ptr<rt::IronSourcePackage> mediation() {
    return rt::Context::current().packages().ironSource();
}

// Below this stored privacy value the player has not allowed tracking.
constexpr double TRACKING_ALLOWED = 2;

}  // namespace

AllReklamaIronSource::AllReklamaIronSource(AllReklamaBase& service) : _allReklama(service) {}

void AllReklamaIronSource::ADD_LISTENERS() {
    auto package = mediation();
    // The listener object is the service, so these subscriptions do not end when this adapter is
    // destroyed.
    for (const char* type : {rt::IronSourceEvent::REWARDED_VIDEO_AVAILABILITY_CHANGED,
                             rt::IronSourceEvent::INTERSTITIAL_AD_READY,
                             rt::IronSourceEvent::INTERSTITIAL_AD_LOAD_FAILED})
        package->listen(type, &_allReklama, &AllReklamaBase::onMediationCallback);
}

void AllReklamaIronSource::SET_CONSENT_IMP() {
    mediation()->setConsent(PhisicConstants::SET_CONSENT);
}

void AllReklamaIronSource::Connect() {
    auto package = mediation();
    const bool ios = PhisicConstants::IS_IOS;
    // The support test comes before GetInstance, so the SDK is not asked where it is unsupported.
    // A stored value of 1 skips the tracking request, 2 makes it; either way init follows.
    if (ios && sdk::Hexarind::isSupported() &&
        sdk::Hexarind::GetInstance().GetPrivValue() >= TRACKING_ALLOWED) {
        package->registerAppForAdNetworkAttribution();
        package->requestTrackingAuthorization();
        rt::Context::current().system().debugTrace(TRACKING_STATUS +
                                                   package->trackingAuthorizationStatus());
    }
    package->setClientSideCallbacks(true);
    package->init(
        ios ? PhisicConstants::IRONSOURCE_APP_KEY_IOS : PhisicConstants::IRONSOURCE_APP_KEY_ANDROID,
        {rt::AdKind::Interstitial, rt::AdKind::RewardedVideo, rt::AdKind::Banner});
    package->validateIntegration();
}

void AllReklamaIronSource::LOAD_INTERSTITIAL_IMP() {
    mediation()->loadInterstitial();
}

bool AllReklamaIronSource::isRewardedVideoAvailable() {
    return mediation()->isRewardedVideoAvailable();
}

// The fields are filled by position, AdMob first and IronSource second. Both makers have the same
// type, so swapping them would still compile and start the wrong network.
AdNetworkMakers adNetworkMakers() {
    return {
        [](AllReklamaBase& service) { return std::make_shared<AllReklamaAdMob>(service); },
        [](AllReklamaBase& service) { return std::make_shared<AllReklamaIronSource>(service); },
    };
}

}  // namespace game
