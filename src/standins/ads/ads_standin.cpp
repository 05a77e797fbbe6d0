/*
 * Plays the two ad packages on a desktop by tracing calls and answering them with posted notices
 * in place of a network. A call that has a result does not deliver it before returning: answer()
 * queues it in the runtime, and the flag a listener may ask for is set just before its notice goes
 * out. The mediation package reports an interstitial as ready once init has run and as failed
 * before that. Everything reaches the runtime through the current context, and installAdStandIns
 * registers both packages there.
 */
#include "standins/ads/ads_standin.h"

#include <optional>

#include "runtime/context.h"

namespace standins::ads {

namespace {

rt::Context& runtime() {
    return rt::Context::current();
}

void trace(const std::string& what) {
    runtime().trace().line("ads " + what);
}

const char* flag(bool on) {
    return on ? "true" : "false";
}

const char* kindName(rt::AdKind kind) {
    switch (kind) {
        case rt::AdKind::Interstitial:
            return "interstitial";
        case rt::AdKind::RewardedVideo:
            return "rewardedVideo";
        case rt::AdKind::Banner:
            return "banner";
    }
    // Reached by a value outside the three enumerators, which C++ allows an enum to hold.
    return "banner";
}

// Sends the notice in the next slot, traced when it is delivered; nothing once the package
// or advert is gone.
template <class E, class Before>
void answer(rt::EventDispatcher& target, std::shared_ptr<E> event, Before before) {
    // The target has to be owned by a shared_ptr, or this pointer is empty and the notice is
    // dropped. Being weak, it does not keep the target alive while the notice waits.
    std::weak_ptr<rt::EventDispatcher> self = target.weak_from_this();
    runtime().post([self, event, before] {
        auto package = self.lock();
        // This check comes before the callback because callers capture a raw this in it; the
        // locked pointer then keeps the target alive until the dispatch is over.
        if (!package) return;
        // The state changes before the dispatch, so a listener that asks isLoaded() or
        // isRewardedVideoAvailable() on the notice gets true.
        before();
        trace("notice " + event->type());
        package->dispatch(*event);
    });
}

// For notices that change no state.
void answer(rt::EventDispatcher& target, std::shared_ptr<rt::Event> event) {
    answer(target, std::move(event), [] {});
}

}  // namespace

// ---- Adverts ----

const char* StandInAd::name() const {
    return format_ == rt::AdFormat::Interstitial ? "interstitial" : "rewardedVideo";
}

void StandInAd::setAdUnitId(const std::string& adUnitId) {
    adUnitId_ = adUnitId;
    trace(std::string(name()) + " setAdUnitId \"" + adUnitId + "\"");
}

// Succeeds whatever the request holds and whether or not an ad unit was set. isLoaded() stays
// false until the notice is delivered.
void StandInAd::load(const rt::AdRequest&) {
    trace(std::string(name()) + " load");
    auto event = std::make_shared<rt::AdEvent>(rt::AdEvent::LOADED);
    // The reward is filled in before the event is queued, so the loaded notice of a rewarded video
    // already carries 1 "coins"; an interstitial's keeps the event's defaults.
    if (format_ == rt::AdFormat::RewardedVideo) {
        event->rewardAmount = 1;
        event->rewardType = "coins";
    }
    answer(*this, event, [this] { loaded_ = true; });
}

// ---- The advertising package ----

bool AdMobStandIn::isSupported() const {
    return runtime().system().persona() != rt::Persona::Other;
}

void AdMobStandIn::setup(const std::string& applicationId) {
    trace("admob setup \"" + applicationId + "\"");
}

// On an unsupported persona the call is traced but no notice follows, so a caller must not wait
// for one there.
void AdMobStandIn::initialise() {
    trace("admob initialise");
    if (!isSupported()) return;
    answer(*this, std::make_shared<rt::AdMobEvent>(
                      rt::AdMobEvent::INITIALISED, std::string(),
                      std::vector<rt::MediationAdapterStatus>{{ADAPTER, "ready", 0, "stand-in"}}));
}

rt::AdRequestConfiguration AdMobStandIn::requestConfiguration() const {
    return configuration_;
}

// The whole configuration is kept and returned later; the trace shows just the consent tag.
void AdMobStandIn::setRequestConfiguration(const rt::AdRequestConfiguration& configuration) {
    configuration_ = configuration;
    trace("admob tagForUnderAgeOfConsent " + std::to_string(configuration.tagForUnderAgeOfConsent));
}

// The list holds a strong reference because answer() holds a weak one: a caller may drop its
// advert right after load() and the notice still goes out. Nothing here removes adverts, so they
// live as long as the package.
std::shared_ptr<rt::AdMobAd> AdMobStandIn::keep(rt::AdFormat format) {
    auto ad = std::make_shared<StandInAd>(format);
    adverts_.push_back(ad);
    return ad;
}

std::shared_ptr<rt::AdMobAd> AdMobStandIn::createInterstitial() {
    trace("admob createInterstitial");
    return keep(rt::AdFormat::Interstitial);
}

std::shared_ptr<rt::AdMobAd> AdMobStandIn::createRewardedVideo() {
    trace("admob createRewardedVideo");
    return keep(rt::AdFormat::RewardedVideo);
}

// ---- The mediation package ----

void IronSourceStandIn::registerAppForAdNetworkAttribution() {
    trace("ironsource registerAppForAdNetworkAttribution");
}

// Takes effect at once and without a notice: the status reads "notDetermined" before this call and
// AUTHORIZED after it.
void IronSourceStandIn::requestTrackingAuthorization() {
    trace("ironsource requestTrackingAuthorization");
    trackingRequested_ = true;
}

std::string IronSourceStandIn::trackingAuthorizationStatus() const {
    return trackingRequested_ ? AUTHORIZED : "notDetermined";
}

void IronSourceStandIn::setClientSideCallbacks(bool on) {
    trace(std::string("ironsource setClientSideCallbacks ") + flag(on));
}

// The kinds affect the trace alone, for example: ironsource init "key" interstitial banner.
// Rewarded video becomes available even when it is not among them.
void IronSourceStandIn::init(const std::string& appKey, const std::vector<rt::AdKind>& kinds) {
    std::string line = "ironsource init \"" + appKey + "\"";
    for (rt::AdKind kind : kinds)
        line += std::string(" ") + kindName(kind);
    trace(line);
    // Set at once, unlike videoAvailable_, so a loadInterstitial directly after init is already
    // answered as ready.
    initialised_ = true;
    // The package loads rewarded videos by itself.
    answer(*this,
           std::make_shared<rt::IronSourceEvent>(
               rt::IronSourceEvent::REWARDED_VIDEO_AVAILABILITY_CHANGED, std::string("true")),
           [this] { videoAvailable_ = true; });
}

void IronSourceStandIn::validateIntegration() {
    trace("ironsource validateIntegration");
}

void IronSourceStandIn::setConsent(bool consent) {
    trace(std::string("ironsource setConsent ") + flag(consent));
}

void IronSourceStandIn::loadInterstitial() {
    trace("ironsource loadInterstitial");
    if (initialised_) {
        answer(*this,
               std::make_shared<rt::IronSourceEvent>(rt::IronSourceEvent::INTERSTITIAL_AD_READY));
        return;
    }
    // The failure carries its details as JSON text, which the listener has to parse.
    answer(*this, std::make_shared<rt::IronSourceEvent>(
                      rt::IronSourceEvent::INTERSTITIAL_AD_LOAD_FAILED,
                      std::string(R"({"error_description":"not initialised","error_code":508})")));
}

void IronSourceStandIn::onPause() {
    trace("ironsource onPause");
}

void IronSourceStandIn::onResume() {
    trace("ironsource onResume");
}

// Both are made as shared pointers, which answer() depends on.
void installAdStandIns() {
    runtime().packages().setAdmob(std::make_shared<AdMobStandIn>());
    runtime().packages().setIronSource(std::make_shared<IronSourceStandIn>());
}

}  // namespace standins::ads
