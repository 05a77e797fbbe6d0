/*
 * Connects the consent SDK with the advertising adapters. INITIALISATION subscribes to three SDK
 * events and starts the SDK; the age gate and privacy policy handlers set the two consent flags in
 * PhisicConstants, and the configuration handler applies links and promotion lists, picks an
 * adapter and starts it. Adapters derive from this same class: on the service, steps such as
 * Connect forward to the adapter it holds, and in the adapter they do the work. The calls that the
 * game makes into the SDK first check that it is supported.
 */
#include "game/services/all_reklama_base.h"

#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/services/fallback_id.h"
#include "game/state/all_constants.h"
#include "game/state/phisic_constants.h"
#include "runtime/ad_packages.h"
#include "runtime/context.h"
#include "runtime/json_read.h"
#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/events/agegate/agegate_events.h"
#include "sdk/nativeextensions/sdk/events/privacypolicy/privacypolicy_events.h"
#include "sdk/nativeextensions/sdk/hexarind.h"

namespace game {

using sdk::Hexarind;
using sdk::constants::SDKEvents;

namespace {

// The age bands on which a passed age gate settles consent without the policy: a child's
// answer means non-personalised advertising. iOS reports "16+" for everyone else.
bool childBand(bool ios, const std::optional<std::string>& band) {
    // An absent band differs from "16+", so on iOS it counts as a child's; elsewhere it does not
    // equal "0-12" and does not count.
    if (ios) return band != "16+";
    return band == "0-12";
}

// The main screen opens the social links only as web pages; anything else is not taken.
bool webPage(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

// `kept` is the member that stores the identifier, so one is made on the first call and later
// calls return the same one while the object lives.
std::string fallback(std::string& kept) {
    if (kept.empty()) kept = makeFallbackId([] { return rt::Context::current().random(); });
    return kept;
}

// A JSON value as a log line shows it: texts bare, absent keys as undefined.
std::string shown(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return "undefined";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

AllReklamaBase::AllReklamaBase(AdNetworkMakers networks,
                               std::shared_ptr<PromoListsReceiver> linkStore)
    : networks_(std::move(networks)), linkStore_(std::move(linkStore)) {}

AllReklamaBase::~AllReklamaBase() = default;

void AllReklamaBase::INITIALISATION() {
    if (!Hexarind::isSupported()) return;
    Hexarind& sdk = Hexarind::GetInstance();
    // The listeners are added before Init, so that events raised while the SDK starts find them in
    // place.
    sdk.listen(SDKEvents::CONFIG_UPDATED, this, &AllReklamaBase::onConfigUpdatedEvent);
    sdk.listen(SDKEvents::AGE_GATE_STATUS, this, &AllReklamaBase::onAgeGateStatusEvent);
    sdk.listen(SDKEvents::PRIVACY_POLICY_STATUS, this, &AllReklamaBase::onPrivacyPolicyStatusEvent);
    sdk.DisableAutomaticRegisterForPushNotificationsiOS();
    sdk.Init(true, true, true, 1, false, nlohmann::json{{"MyExternalPartner", "MyExternalId"}},
             std::nullopt);
}

void AllReklamaBase::Privacy_Main_Menu_Function() {
    log("Privacy_Main_Menu_Function");
    if (Hexarind::isSupported()) Hexarind::GetInstance().ShowPrivacyPolicySettings();
}

void AllReklamaBase::LEVEL_START(const std::string& levelName) {
    if (Hexarind::isSupported()) Hexarind::GetInstance().TrackLevelStartEvent(levelName);
}

void AllReklamaBase::LEVEL_COMPLETE(const std::string& levelName) {
    if (Hexarind::isSupported()) Hexarind::GetInstance().TrackLevelCompleteEvent(levelName);
}

void AllReklamaBase::LEVEL_FAILED(const std::string& levelName) {
    if (Hexarind::isSupported()) Hexarind::GetInstance().TrackLevelFailedEvent(levelName);
}

void AllReklamaBase::OTHER_EVENTS(const std::string& milestone) {
    if (Hexarind::isSupported()) Hexarind::GetInstance().TrackMilestoneAchievedEvent(milestone);
}

// The SDK's own identifier wins whenever it has one, so the answer can change from the fallback to
// that one during a run.
std::string AllReklamaBase::RETURN_USERID() {
    if (Hexarind::isSupported()) {
        if (auto id = Hexarind::GetInstance().GetUserId()) return *id;
    }
    return fallback(_userID);
}

std::string AllReklamaBase::RETURN_DEVICEID() {
    if (Hexarind::isSupported()) {
        if (auto id = Hexarind::GetInstance().GetDeviceId()) return *id;
    }
    return fallback(_deviceID);
}

void AllReklamaBase::onAgeGateStatusEvent(sdk::events::agegate::AgeGateStatusEvent& event) {
    log("onAgeGateStatusEvent");
    // Settled without the policy: no policy check follows, or a child passed the gate.
    if (!event.checkPrivacyPolicy || (event.passed && childBand(isiOS(), event.age))) {
        // With a policy check still to come, a passed gate with a band such as "13-15" gets here
        // on iOS. On Android it leaves both flags alone, and an accepted policy sets them in
        // onPrivacyPolicyStatusEvent.
        PhisicConstants::SET_CONSENT = false;
        PhisicConstants::STATUS_FOR_ALL_LIBRARIES = true;
    }
}

void AllReklamaBase::onPrivacyPolicyStatusEvent(
    sdk::events::privacypolicy::PrivacyPolicyStatusEvent& event) {
    log("onPrivacyPolicyStatusEvent");
    // A policy that is not accepted leaves both flags as they were and requests no configuration.
    if (!event.accepted) return;
    Hexarind& sdk = Hexarind::GetInstance();
    PhisicConstants::STATUS_FOR_ALL_LIBRARIES = true;
    // An accepted policy opens the libraries whatever the value is, but consent needs at least 2:
    // with 1, STATUS_FOR_ALL_LIBRARIES is true and SET_CONSENT is false.
    PhisicConstants::SET_CONSENT = sdk.GetPrivValue() >= 2;
    // iOS sends its configuration by itself once the SDK is initialised.
    if (!isiOS()) sdk.RequestGameConfig();
}

void AllReklamaBase::onConfigUpdatedEvent(rt::Event&) {
    log("onConfigUpdatedEvent");
    Hexarind& sdk = Hexarind::GetInstance();
    applySocialLinks(sdk.GetConfigValue("Links"));

    // The lists are kept here even when there is no link store to pass them to.
    promoLists_ = {sdk.GetConfigValue("MoreAppsData"), sdk.GetConfigValue("UniverseData"),
                   sdk.GetConfigValue("LevelEndData")};
    if (linkStore_)
        linkStore_->updateCrossPromoFromGameConfig(promoLists_.moreApps, promoLists_.universe,
                                                   promoLists_.levelEnd);

    // The adapter has to be chosen first because the four calls below forward to it. Consent goes
    // in before Connect, so the network starts with the player's choice, and the advert request
    // comes last. Each configuration update runs the whole sequence again.
    chooseAdapter(sdk.GetConfigValue("AdsMode"));
    ADD_LISTENERS();
    SET_CONSENT_IMP();
    Connect();
    LOAD_INTERSTITIAL_IMP();
}

void AllReklamaBase::applySocialLinks(const ConfigText& value) {
    const SocialLinks links = readSocialLinks(value);
    auto take = [](const ConfigText& link, std::optional<std::string>& target, const char* key) {
        // An absent link keeps the value that All_Constants already has, and so does a refused
        // one, but just the refusal is logged.
        if (!link) return;
        if (webPage(*link)) {
            target = link;
        } else {
            log(std::string("Links: ") + key + " is not an http or https link; ignored");
        }
    };
    take(links.facebook, All_Constants::FACEBOOK_LINK, "FacebookLink");
    take(links.twitter, All_Constants::TWITTER_LINK, "TwitterLink");
}

void AllReklamaBase::chooseAdapter(const ConfigText& adsMode) {
    const std::optional<AdNetwork> named = networkNamed(adsMode);
    if (!named) return;  // names no network: the adapter there is stays
    network_ = *named;
    const AdapterMaker& make =
        *named == AdNetwork::IronSource ? networks_.ironSource : networks_.admob;
    // A new adapter is made even when the same network is named again. It is built before the
    // assignment releases the previous one, so for a moment both exist. An empty maker leaves no
    // adapter, and the forwarding steps then do no more than log.
    allReklama = make ? make(*this) : nullptr;
}

void AllReklamaBase::ADD_LISTENERS() {
    log("ADD_LISTENERS base");
    if (allReklama) allReklama->ADD_LISTENERS();
}

void AllReklamaBase::SET_CONSENT_IMP() {
    log("SET_CONSENT_IMP");
    if (allReklama) allReklama->SET_CONSENT_IMP();
}

void AllReklamaBase::Connect() {
    log("Connect");
    if (allReklama) allReklama->Connect();
}

void AllReklamaBase::LOAD_INTERSTITIAL_IMP() {
    log("LOAD_INTERSTITIAL_IMP");
    if (allReklama) allReklama->LOAD_INTERSTITIAL_IMP();
}

// False also when no adapter has been chosen.
bool AllReklamaBase::isRewardedVideoAvailable() {
    log("isRewardedVideoAvailable");
    return allReklama && allReklama->isRewardedVideoAvailable();
}

void AllReklamaBase::onInterstitialAdReady(const ConfigText&) {
    log("onInterstitialAdReady");
}

void AllReklamaBase::onInterstitialAdLoadFailed(const ConfigText& data) {
    logLoadFailure("onInterstitialAdLoadFailed", data);
}

void AllReklamaBase::onRewardedVideoAvailabilityChanged(const ConfigText&) {
    log("onRewardedVideoAvailabilityChanged");
}

void AllReklamaBase::onRewardedVideoAdShowFailed(const ConfigText& data) {
    logLoadFailure("onRewardedVideoAdShowFailed", data);
}

// One listener serves several mediation events: the table pairs an event type with its handler,
// and a type that is not in it is passed over.
void AllReklamaBase::onMediationCallback(rt::Event& event) {
    using Handler = void (AllReklamaBase::*)(const ConfigText&);
    static constexpr std::pair<std::string_view, Handler> handlers[] = {
        {rt::IronSourceEvent::REWARDED_VIDEO_AVAILABILITY_CHANGED,
         &AllReklamaBase::onRewardedVideoAvailabilityChanged},
        {rt::IronSourceEvent::INTERSTITIAL_AD_READY, &AllReklamaBase::onInterstitialAdReady},
        {rt::IronSourceEvent::INTERSTITIAL_AD_LOAD_FAILED,
         &AllReklamaBase::onInterstitialAdLoadFailed},
    };
    auto* callback = dynamic_cast<rt::IronSourceEvent*>(&event);
    // An event of another class still reaches the handler for its type, but without data.
    const ConfigText data = callback ? callback->data : std::nullopt;
    for (const auto& [type, handler] : handlers)
        if (event.type() == type) (this->*handler)(data);
}

void AllReklamaBase::logLoadFailure(const std::string& name, const ConfigText& data) {
    log(name);
    // Absent text and text that cannot be read both become a JSON null, so they end in the "no
    // data" line, as does valid JSON that is not an object, such as [1].
    const nlohmann::json details =
        data ? rt::readJson(*data, rt::JsonSource::NativeText).value.value_or(nullptr) : nullptr;
    if (!details.is_object()) {
        log(name + ": no data");
        return;
    }
    // A key that is missing still gets its place in the line: {"error_code":509} gives "desc:
    // undefined code: 509".
    log(name + ": desc: " + shown(details, "error_description") +
        " code: " + shown(details, "error_code"));
}

// Without a current context the answer is false, so callers then follow their Android branch.
bool AllReklamaBase::isiOS() {
    rt::Context* context = rt::Context::tryCurrent();
    return context != nullptr && context->system().manufacturer().find("iOS") != std::string::npos;
}

// The caller builds the text in either case; outside the debug mode just the native write is
// skipped.
void AllReklamaBase::log(const std::string& text) {
    if (PhisicConstants::DEBUG_MODE) Hexarind::LogNative(LOG_PREFIX + text);
}

}  // namespace game
