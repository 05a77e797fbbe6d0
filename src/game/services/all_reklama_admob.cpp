/*
 * Drives the AdMob package through the steps the consent service calls: identifiers and setup,
 * consent, initialisation, then the interstitial. The rewarded video stands outside that chain and
 * starts from the package's INITIALISED notice. Listeners on the package belong to this adapter
 * and go with it, while those on the adverts are registered for the service and reach it through a
 * ServiceRef. A failed interstitial is just reported, whereas a failed rewarded video is also
 * loaded again, up to a limit.
 */
#include "game/services/all_reklama_admob.h"

#include <exception>
#include <utility>

#include "game/state/phisic_constants.h"
#include "runtime/ad_packages.h"
#include "runtime/context.h"
#include "runtime/geometry.h"

namespace game {

namespace {

std::shared_ptr<rt::AdMobPackage> admobPackage() {
    return rt::Context::current().packages().admob();
}

// The service outlives its adapters, so the adverts' notices are the service's: they still
// reach it after the adapter that asked for them is gone, and never once the service is.
struct ServiceRef {
    AllReklamaBase* service;
    // The raw pointer cannot show that the service is gone, so this token is checked before each
    // use.
    std::weak_ptr<const void> alive;
    AllReklamaBase* get() const { return alive.expired() ? nullptr : service; }
};

// The first load and the retries both come through here, so they leave the same log line.
void loadVideo(rt::AdMobAd& video) {
    AllReklamaBase::log("rewardedVideo_load");
    video.load(rt::AdRequest{});
}

std::string adapterLine(const rt::MediationAdapterStatus& adapter) {
    return "adapter: " + adapter.name + " : " + adapter.state + " [" +
           rt::formatNumber(adapter.latency) + "] - " + adapter.description;
}

}  // namespace

AllReklamaAdMob::AllReklamaAdMob(AllReklamaBase& service)
    : _allReklama(service), package_(admobPackage()) {}

// The package is shared with the context and can outlive this adapter, so handlers bound to `this`
// must be dropped here.
AllReklamaAdMob::~AllReklamaAdMob() {
    package_->unlistenAll(this);
}

// The unit identifiers are stored before the support check, so their getters answer even where the
// package is not supported.
void AllReklamaAdMob::ADD_LISTENERS() {
    log("ADD_LISTENERS Admob");
    std::string applicationId;
    if (isiOS()) {
        log("ADD_LISTENERS iOS");
        admob_adUnitId_interstitial = PhisicConstants::IOS_INTERSTITIAL_PLACEMENT_NAME_ADMOB;
        admob_adUnitId_rewardedVideoAd = PhisicConstants::IOS_VIDEO_PLACEMENT_NAME_ADMOB;
        applicationId = PhisicConstants::ADMOB_APP_KEY_IOS;
    } else {
        log("ADD_LISTENERS Android");
        admob_adUnitId_interstitial = PhisicConstants::ANDROID_INTERSTITIAL_PLACEMENT_NAME_ADMOB;
        admob_adUnitId_rewardedVideoAd = PhisicConstants::ANDROID_VIDEO_PLACEMENT_NAME_ADMOB;
        applicationId = PhisicConstants::ADMOB_APP_KEY_ANDROID;
    }
    if (!package_->isSupported()) return;
    try {
        log(std::string("isSupported: ") + (package_->isSupported() ? "true" : "false"));
        log("version: " + package_->version());
        // Registered before setup(), so an error notice raised during setup is logged as well.
        package_->listen(rt::AdMobEvent::ERROR, this, &AllReklamaAdMob::onPackageError);
        package_->setup(applicationId);
        // Connect asks for the initialisation later, so this listener is in place before the
        // notice can answer it. If setup() throws, this line is skipped and the rewarded video is
        // not requested, since onInitialised is what starts it.
        package_->listen(rt::AdMobEvent::INITIALISED, this, &AllReklamaAdMob::onInitialised);
    } catch (const std::exception& error) {
        log(std::string("ERROR: ") + error.what());
    }
}

void AllReklamaAdMob::onPackageError(rt::Event& event) {
    auto* notice = dynamic_cast<rt::AdMobEvent*>(&event);
    log("error::" + (notice ? notice->message : std::string()));
}

void AllReklamaAdMob::onInitialised(rt::Event& event) {
    log("initialised");
    // Dropped after the first notice, so a repeated one does not start another load.
    package_->unlisten(rt::AdMobEvent::INITIALISED, this, &AllReklamaAdMob::onInitialised);
    log(package_->platformVersion());
    if (auto* notice = dynamic_cast<rt::AdMobEvent*>(&event))
        for (const rt::MediationAdapterStatus& adapter : notice->adapters)
            log(adapterLine(adapter));
    rewardedVideo_load();
}

// The current configuration is read, changed in one field and written back, which keeps its other
// settings. SET_CONSENT true gives 0 and false gives 1. The service calls this before Connect, so
// the tag is in place when the package initialises.
void AllReklamaAdMob::SET_CONSENT_IMP() {
    log("SET_CONSENT_IMP");
    rt::AdRequestConfiguration configuration = package_->requestConfiguration();
    configuration.tagForUnderAgeOfConsent = PhisicConstants::SET_CONSENT ? 0 : 1;
    package_->setRequestConfiguration(configuration);
}

void AllReklamaAdMob::Connect() {
    log("Connect");
    package_->initialise();
}

void AllReklamaAdMob::LOAD_INTERSTITIAL_IMP() {
    log("LOAD_INTERSTITIAL_IMP");
    if (!package_->isSupported() || !package_->interstitialsSupported()) return;
    // The advert is created once and kept; later calls just load it again, which keeps its
    // listeners from being added twice.
    if (!_interstitial) {
        _interstitial = package_->createInterstitial();
        _interstitial->setAdUnitId(admob_adUnitId_interstitial.value_or(""));
        // The listeners capture this reference and not the adapter's `this`, because a notice may
        // arrive after the service has replaced the adapter.
        ServiceRef ref{&_allReklama, _allReklama.aliveToken()};
        _interstitial->listen(rt::AdEvent::LOADED, &_allReklama, [ref](rt::Event&) {
            log("interstitial loaded and ready to display");
            if (AllReklamaBase* service = ref.get()) service->onInterstitialAdReady();
        });
        _interstitial->listen(rt::AdEvent::ERROR, &_allReklama, [ref](rt::Event& event) {
            auto* notice = dynamic_cast<rt::AdEvent*>(&event);
            log("interstitial: error: " + std::to_string(notice ? notice->errorCode : 0));
            if (AllReklamaBase* service = ref.get()) service->onInterstitialAdLoadFailed();
        });
    }
    _interstitial->load(rt::AdRequest{});
}

void AllReklamaAdMob::rewardedVideo_load() {
    if (!package_->isSupported() || !package_->rewardedVideosSupported()) {
        log("rewardedVideo_load");
        log("Rewarded Video Ads NOT SUPPORTED");
        return;
    }
    if (!_rewardedVideoAd) {
        _rewardedVideoAd = package_->createRewardedVideo();
        ServiceRef ref{&_allReklama, _allReklama.aliveToken()};
        // Successive failures since the last load; the retries stop at the limit.
        auto failures = std::make_shared<int>(0);
        // Weak because the advert holds the listener that captures it: a shared pointer there
        // would make the advert keep itself alive.
        std::weak_ptr<rt::AdMobAd> video = _rewardedVideoAd;
        _rewardedVideoAd->listen(
            rt::AdEvent::LOADED, &_allReklama, [ref, failures](rt::Event& event) {
                auto* notice = dynamic_cast<rt::AdEvent*>(&event);
                *failures = 0;
                if (notice)
                    log(notice->type() + "::" + std::to_string(notice->rewardAmount) + "[" +
                        notice->rewardType + "]");
                if (AllReklamaBase* service = ref.get())
                    service->onRewardedVideoAvailabilityChanged();
            });
        _rewardedVideoAd->listen(
            rt::AdEvent::ERROR, &_allReklama, [ref, failures, video](rt::Event& event) {
                auto* notice = dynamic_cast<rt::AdEvent*>(&event);
                if (notice)
                    log(notice->type() + "::" + std::to_string(notice->errorCode) +
                        "::" + notice->message);
                AllReklamaBase* service = ref.get();
                // The service hears of each failure, also of one that is retried below.
                if (service) service->onRewardedVideoAdShowFailed();
                auto ad = video.lock();
                // No retry follows when the service or the advert is gone, when
                // STATUS_FOR_ALL_LIBRARIES is not set, or when a video is loaded already. With the
                // limit at 3, errors that find the count at 0, 1 and 2 load again, and the fourth
                // in a row finds 3 and stops.
                if (!service || !ad || !PhisicConstants::STATUS_FOR_ALL_LIBRARIES ||
                    ad->isLoaded() || *failures >= MAX_VIDEO_RETRIES)
                    return;
                // Counted before the load, so an error raised from inside load() already sees the
                // higher count and the chain still ends.
                ++*failures;
                loadVideo(*ad);
            });
        _rewardedVideoAd->setAdUnitId(admob_adUnitId_rewardedVideoAd.value_or(""));
    }
    loadVideo(*_rewardedVideoAd);
}

// False as well before the INITIALISED notice has led to the video being created.
bool AllReklamaAdMob::isRewardedVideoAvailable() {
    return _rewardedVideoAd && _rewardedVideoAd->isLoaded();
}

}  // namespace game
