/*
 * Answers the bridge functions of a phone SDK offline, from local files, stored state and fixed
 * replies. SdkStandIn::call looks a name up in its own table, then offers it to the player-data
 * part, and reports a name neither knows. A handler returns its direct answer as JSON, null when
 * it has none, and sends results the game waits for as statuses through raise. Both parts share
 * the stored state, the random generator and that one way out. Age and privacy answers may instead
 * come later, from a prompt whose choice stores the answer and then raises the status.
 */
#include "standins/sdk/sdk_standin.h"

#include <chrono>
#include <iostream>

#include "runtime/context.h"
#include "runtime/files.h"
#include "standins/sdk/bridge_values.h"

namespace standins::sdk {

using nlohmann::json;

namespace {

// Only plain file names reach the cache folders: no separators, no leading dot.
std::string cacheName(const std::string& url) {
    // The query and fragment go first because they may hold a slash themselves:
    // "pics/a.png?from=x/y" must give "a.png", not "y".
    std::string path = url.substr(0, url.find_first_of("?#"));
    // Without a slash, find_last_of gives npos, and adding 1 wraps it to 0, so the whole text is
    // the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.empty() || name.front() == '.') return {};
    // One character outside the set refuses the whole name; it is not dropped or replaced, so the
    // name is either used exactly as written or not at all. The explicit ranges keep the test
    // independent of the locale.
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '_' || c == '-';
        if (!plain) return {};
    }
    return name;
}

}  // namespace

// Picks one whole configuration and never merges two: the remote file if it can be read, else the
// shipped one, else an empty object. Keys absent from a readable remote file are therefore not
// filled in from the shipped one.
json loadGameConfig(const SdkStandInOptions& options) {
    // The player's file is only read, never written, so a refused one is left where it is.
    if (options.remoteConfig) {
        auto config = readObjectFile(*options.remoteConfig);
        if (config.value) return std::move(*config.value);
        std::cerr << "pxm2: the remote configuration " << options.remoteConfig->string() << ' '
                  << config.error << "; using the shipped one\n";
    }
    auto shipped = options.dataFiles / "defaultGameConfig.json";
    auto config = readObjectFile(shipped);
    if (config.value) return std::move(*config.value);
    std::cerr << "pxm2: the shipped configuration " << shipped.string() << ' ' << config.error
              << '\n';
    // An empty object keeps the later key lookups and erases valid; they then find nothing.
    return json::object();
}

// The later initialisers read options_ and not the parameter, which has been moved from by then.
// The callback given to playerData_ captures this, so the object must stay at one address for its
// whole life.
SdkStandIn::SdkStandIn(rt::ExtensionContext& context, SdkStandInOptions options)
    : context_(context),
      options_(std::move(options)),
      state_(rt::Context::current().storage()),
      config_(loadGameConfig(options_)),
      playerData_(
          state_, options_.dataFiles,
          [this](const char* code, std::optional<json> payload) {
              raise(code, std::move(payload));
          },
          [] { return rt::Context::current().system().date(); }, random_) {
    // playerData_ already holds a reference to random_, so seeding here in the body reaches its
    // draws too. With a seed option the sequence repeats from run to run; without one it starts
    // from the system's random source.
    if (options_.seed) {
        random_.seed(*options_.seed ^ 0x5d4bf1a3c27e9061ull);
    } else {
        random_.seed(std::random_device{}());
    }
}

// Both limits are inclusive: 12 gives "0-12", 13 and 15 give "13-15", 16 gives "16+". The lowest
// band ends where answerAgeGate begins to ask for the privacy policy, so the two should change
// together.
std::string SdkStandIn::ageBand(int age) {
    if (age <= 12) return "0-12";
    if (age <= 15) return "13-15";
    return "16+";
}

// Any text other than the two accepting answers counts as a refusal and gives 0, the value
// getPrivValue also answers when nothing is stored.
int SdkStandIn::privValueOf(const std::string& answer) {
    if (answer == "accept") return 2;
    if (answer == "accept-basic") return 1;
    return 0;
}

// The table is built on the first call and shared afterwards. Names mapped to none are known and
// quietly give null, whereas a name left out of the table goes on to the player-data part and may
// be reported as unknown.
const std::map<std::string, SdkStandIn::Handler, std::less<>>& SdkStandIn::handlers() {
    static const std::map<std::string, Handler, std::less<>> table = {
        {"ffiLogNative", &SdkStandIn::none},
        {"ffiOnActivate", &SdkStandIn::none},
        {"ffiOnDeactivate", &SdkStandIn::none},
        {"ffiOnBack", &SdkStandIn::none},
        {"ffiAttachBridge", &SdkStandIn::none},
        {"ffiInit", &SdkStandIn::init},
        {"ffiDeeplinkReceivedClient", &SdkStandIn::deeplinkReceived},
        {"ffiSetPluginInformation", &SdkStandIn::none},
        {"ffiRegisterDevice", &SdkStandIn::none},
        {"ffiCheckAgeGate", &SdkStandIn::checkAgeGate},
        {"ffiCheckPrivacyPolicy", &SdkStandIn::checkPrivacyPolicy},
        {"ffiShowPrivacyPolicySettings", &SdkStandIn::showPrivacySettings},
        {"ffiSavePrivValue", &SdkStandIn::savePrivValue},
        {"ffiGetPrivValue", &SdkStandIn::getPrivValue},
        {"ffiClosedParentalGate", &SdkStandIn::none},
        {"ffiAddExternalId", &SdkStandIn::addExternalId},
        {"ffiRemoveExternalId", &SdkStandIn::removeExternalId},
        {"ffiGetHexarindUserId", &SdkStandIn::getUserId},
        {"ffiSetUserId", &SdkStandIn::setUserId},
        {"ffiGetUserId", &SdkStandIn::getUserId},
        {"ffiGetDeviceId", &SdkStandIn::getDeviceId},
        {"ffiConfirmUserIdChange", &SdkStandIn::none},
        {"ffiGetUserProvider", &SdkStandIn::getUserProvider},
        {"ffiDisableAutomaticRegisterForPushNotifications", &SdkStandIn::none},
        {"ffiRegisterForPushNotifications", &SdkStandIn::none},
        {"ffiEnablePushNotifications", &SdkStandIn::none},
        {"ffiDisablePushNotifications", &SdkStandIn::none},
        {"ffiRequestAllDangerousPermissions", &SdkStandIn::requestAllPermissions},
        {"ffiRequestDangerousPermission", &SdkStandIn::requestPermission},
        {"ffiShowNativeDialog", &SdkStandIn::none},
        {"ffiSetApplicationPackageName", &SdkStandIn::none},
        {"ffiShowAppRatePopup", &SdkStandIn::none},
        {"ffiSetAdTestDevice", &SdkStandIn::none},
        {"ffiShowHelpCenterWebview", &SdkStandIn::none},
        {"ffiShowAppSettings", &SdkStandIn::none},
        {"ffiRequestGameConfig", &SdkStandIn::requestGameConfig},
        {"ffiGetConfigAll", &SdkStandIn::getConfigAll},
        {"ffiGetConfigValue", &SdkStandIn::getConfigValue},
        {"ffiGetFeatureVersionId", &SdkStandIn::getFeatureVersionId},
        {"ffiGetFirebaseInstanceId", &SdkStandIn::getFirebaseInstanceId},
        {"ffiRequestFirebaseRemoteConfig", &SdkStandIn::requestFirebaseRemoteConfig},
        {"ffiSetFirebaseRemoteConfigDefaults", &SdkStandIn::setFirebaseDefaults},
        {"ffiGetBooleanFirebaseRemoteConfig", &SdkStandIn::getFirebaseValue},
        {"ffiGetDoubleFirebaseRemoteConfig", &SdkStandIn::getFirebaseValue},
        {"ffiGetLongFirebaseRemoteConfig", &SdkStandIn::getFirebaseValue},
        {"ffiGetStringFirebaseRemoteConfig", &SdkStandIn::getFirebaseValue},
        {"ffiRequestLocalization", &SdkStandIn::requestLocalization},
        {"ffiGetLocalization", &SdkStandIn::getLocalization},
        {"ffiGetLocalizationArgs", &SdkStandIn::getLocalization},
        {"ffiGetLocalizationMap", &SdkStandIn::getLocalization},
        {"ffiRequestPromotions", &SdkStandIn::requestPromotions},
        {"ffiGetAllPromotions", &SdkStandIn::getAllPromotions},
        {"ffiGetBundlePromotion", &SdkStandIn::none},
        {"ffiShowPromotionScreen", &SdkStandIn::none},
        {"ffiRequestSplashScreen", &SdkStandIn::noSplashScreen},
        {"ffiShowSplashScreen", &SdkStandIn::noSplashScreen},
        {"ffiRequestLiveEvent", &SdkStandIn::noLiveEvent},
        {"ffiOpenLiveEvent", &SdkStandIn::noLiveEvent},
        {"ffiGetLiveEventConfig", &SdkStandIn::none},
        {"ffiGetLiveEventStartDate", &SdkStandIn::liveEventDate},
        {"ffiGetLiveEventEndDate", &SdkStandIn::liveEventDate},
        {"ffiClaimToken", &SdkStandIn::claimToken},
        {"ffiRequestServerTime", &SdkStandIn::requestServerTime},
        {"ffiGetImagePath", &SdkStandIn::getImagePath},
        {"ffiRequestImage", &SdkStandIn::requestImage},
        {"ffiClearDiskCache", &SdkStandIn::clearDiskCache},
        {"ffiPreloadItemAndBundleImages", &SdkStandIn::preloadImages},
        {"ffiTrackEvent", &SdkStandIn::trackEvent},
    };
    return table;
}

// The table here wins over the player-data part if both should hold the same name.
json SdkStandIn::call(const std::string& function, const std::vector<json>& args) {
    auto it = handlers().find(function);
    if (it == handlers().end()) {
        // An empty optional means the name is not handled there. A handled function without an
        // answer gives a JSON null inside the optional, which still ends the search.
        if (auto answer = playerData_.call(function, args)) return *answer;
        // A function this half does not know answers nothing; it is reported once.
        if (unknownSeen_.insert(function).second)
            rt::Context::current().system().debugTrace("sdk stand-in: no answer for " + function);
        return json();
    }
    return (this->*(it->second))(args);
}

// Gives argument positions counted from zero, so {2} is the third argument. A function that takes
// a new secret argument has to be added here by hand; the default is an empty list.
std::vector<std::size_t> SdkStandIn::secretArguments(const std::string& function) const {
    // The social login's token and a reward token.
    if (function == "ffiUserLogin") return {2};
    if (function == "ffiClaimToken") return {0};
    return {};
}

// Gives text only for the game's own log call. A message that is not text is written out as JSON
// instead of being lost.
std::optional<std::string> SdkStandIn::logText(const std::string& function,
                                               const std::vector<json>& args) const {
    if (function != "ffiLogNative") return std::nullopt;
    auto text = textAt(args, 0);
    return text ? *text : compact(argAt(args, 0));
}

// No payload and a JSON null payload are different: the first passes no text at all, the second
// passes the text of a null.
void SdkStandIn::raise(const char* code, std::optional<json> payload) {
    context_.raiseStatus(code,
                         payload ? std::optional<std::string>(compact(*payload)) : std::nullopt);
}

bool SdkStandIn::isiOS() const {
    return rt::Context::current().system().persona() == rt::Persona::Ios;
}

std::filesystem::path SdkStandIn::dataDir() const {
    return rt::Context::current().storage().dataDir();
}

// The option outranks the stored answer, and the default comes last. The option is not written to
// the state, so a run without it goes back to what the player answered before.
int SdkStandIn::answeredAge() const {
    if (options_.age) return *options_.age;
    return state_.age().value_or(DEFAULT_AGE);
}

// Same order as answeredAge: option, stored answer, then "accept" when nobody has been asked.
std::string SdkStandIn::answeredPrivacy() const {
    if (options_.privacy) return *options_.privacy;
    return state_.privacy().value_or("accept");
}

// Makes an identifier on first use and stores it under the key, so later calls give the same one.
// The new digits come from the shared generator: a short form takes 16 draws and a UUID form 32,
// which shifts whatever is drawn afterwards in a seeded run.
std::string SdkStandIn::identifier(const char* key, bool uuidForm) {
    if (auto kept = state_.text(key)) return *kept;
    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    int length = uuidForm ? 32 : 16;
    for (int i = 0; i < length; ++i) {
        // The hyphens go in before digits 8, 12, 16 and 20, counted without hyphens, which gives
        // groups of 8, 4, 4, 4 and 12 digits, 36 characters in all.
        if (uuidForm && (i == 8 || i == 12 || i == 16 || i == 20)) id += '-';
        id += hex[random_() % 16];
    }
    if (!uuidForm) id = "hx-" + id;
    state_.setText(key, id);
    return id;
}

// ---- Handlers ----

json SdkStandIn::none(const Args&) {
    return json();
}

// The prompt appears only if neither an option nor a stored answer gives the age and there is a
// player to ask. In that case the call returns before the status is raised; otherwise the status
// is raised during the call.
json SdkStandIn::checkAgeGate(const Args& args) {
    const json& minimum = argAt(args, 1);
    // A minimum that is missing or not a number becomes 0, which every age on offer passes.
    double required = minimum.is_number() ? minimum.get<double>() : 0;
    if (!options_.age && !state_.age() && options_.askPlayer) {
        askAge(required);
    } else {
        answerAgeGate(answeredAge(), required);
    }
    return json();
}

// Used by both the direct answer and the prompt, so the game sees the same status either way. Age
// 14 with a minimum of 16 gives passed false, the band "13-15" and checkPrivacyPolicy true.
void SdkStandIn::answerAgeGate(int age, double minimum) {
    raise("AGE_GATE_STATUS", json{{"passed", age >= minimum},
                                  {"age", ageBand(age)},
                                  // A child is not asked to accept a policy.
                                  {"checkPrivacyPolicy", age >= 13}});
}

void SdkStandIn::askAge(double minimum) {
    std::vector<ConsentPrompt::Choice> choices;
    // Each button stands for one sample age inside its band, and that number is what gets stored
    // and compared. The teen button counts as 14, so it passes a minimum of 13 but not one of 15.
    const std::tuple<const char*, const char*, int> ages[] = {
        {"btn_age_child", "Under 13", 10},
        {"btn_age_teen", "13 to 15", 14},
        {"btn_age_adult", "16 or older", DEFAULT_AGE}};
    for (const auto& [name, label, age] : ages)
        choices.push_back({name, label, [this, age = age, minimum] {
                               state_.setAge(age);
                               prompt_.reset();
                               answerAgeGate(age, minimum);
                           }});
    // The age gate needs its answer: the back key leaves it up.
    prompt_ = std::make_unique<ConsentPrompt>(ConsentPrompt::Question{
        "How old are you?", std::move(choices), PRIVACY_POLICY_LINK, nullptr});
}

// Follows the same rule as the age gate: ask only when no option and no stored answer exists and a
// player is there.
json SdkStandIn::checkPrivacyPolicy(const Args&) {
    if (!options_.privacy && !state_.privacy() && options_.askPlayer) {
        askPrivacy();
    } else {
        answerPrivacy(answeredPrivacy());
    }
    return json();
}

json SdkStandIn::showPrivacySettings(const Args&) {
    // The driver has no one to ask; the window lets the player change the answer.
    if (options_.askPlayer) askPrivacy(true);
    return json();
}

// The stored value is rewritten on each answer, even one taken from the options, so it replaces
// what savePrivValue put there. "accept-basic" stores 1 and still reports accepted as true; only
// "refuse" reports false.
void SdkStandIn::answerPrivacy(const std::string& answer) {
    state_.setPrivValue(privValueOf(answer));
    raise("PRIVACY_POLICY_STATUS", json{{"accepted", answer != "refuse"}});
}

// The settings flag changes only what the back key may do. The choices and their effect are the
// same for the first question and for the settings.
void SdkStandIn::askPrivacy(bool settings) {
    std::vector<ConsentPrompt::Choice> choices;
    const std::tuple<const char*, const char*, const char*> answers[] = {
        {"btn_accept", "Accept", "accept"},
        {"btn_accept_basic", "Accept basic", "accept-basic"},
        {"btn_refuse", "Refuse", "refuse"}};
    for (const auto& [name, label, answer] : answers)
        choices.push_back({name, label, [this, answer = std::string(answer)] {
                               state_.setPrivacy(answer);
                               prompt_.reset();
                               answerPrivacy(answer);
                           }});
    // The settings already hold an answer, so the back key may close them and keep it; the
    // first question needs one and keeps the key.
    std::function<void()> dismissed;
    if (settings) dismissed = [this] { prompt_.reset(); };
    prompt_ = std::make_unique<ConsentPrompt>(
        ConsentPrompt::Question{"Do you accept the privacy policy?", std::move(choices),
                                PRIVACY_POLICY_LINK, std::move(dismissed)});
}

// Completion is announced before the configuration and the catalogue. The catalogue goes out on
// each init, but the flag keeps a repeated init on iOS from announcing the configuration again.
json SdkStandIn::init(const Args&) {
    raise("INITIALIZATION_COMPLETED");
    // On iOS the configuration arrives once by itself; Android asks for it.
    if (isiOS() && !configSentAfterInit_) {
        configSentAfterInit_ = true;
        raise("CONFIG_UPDATED");
    }
    sendCatalogue();
    return json();
}

// Tries the file, then the fallback, and gives the first that can be read. Each failure is
// reported, and if both fail the answer is an empty object. Nothing is kept between calls, so a
// changed file is picked up by the next request.
json SdkStandIn::servedData(const char* file, const char* fallback) const {
    for (const char* name : {file, fallback}) {
        // Callers without a fallback pass null, which must not reach the path join.
        if (name == nullptr) continue;
        auto path = options_.dataFiles / name;
        auto data = readObjectFile(path);
        if (data.value) return std::move(*data.value);
        std::cerr << "pxm2: the SDK data file " << path.string() << ' ' << data.error << '\n';
    }
    return json::object();
}

// As the phone library does once it is initialised; the player's data comes from the
// player-data half.
void SdkStandIn::sendCatalogue() {
    raise("GAME_DATA_AVAILABLE", servedData("catalogue.json", "defaultGameData.json"));
}

// Only the calendar date is used, so the time is midnight at the start of that day and stays the
// same until the date changes. For 2 January 1970 one day has passed since the epoch, which gives
// 86400000 milliseconds.
json SdkStandIn::requestServerTime(const Args&) {
    rt::Date date = rt::Context::current().system().date();
    auto days = std::chrono::sys_days(std::chrono::year{date.year} /
                                      std::chrono::month{static_cast<unsigned>(date.month)} /
                                      std::chrono::day{static_cast<unsigned>(date.day)});
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(days.time_since_epoch()).count();
    raise("SERVER_TIME_REQUEST_SUCCESS", json{{"serverTime", ms}});
    return json();
}

json SdkStandIn::deeplinkReceived(const Args& args) {
    raise("DEEP_LINK_RECEIVED", json{{"url", argAt(args, 0)}, {"payload", nullptr}});
    return json();
}

json SdkStandIn::savePrivValue(const Args& args) {
    const json& value = argAt(args, 0);
    // A value that is not a number is ignored and the stored one stays.
    if (value.is_number()) state_.setPrivValue(value.get<double>());
    return json();
}

json SdkStandIn::getPrivValue(const Args&) {
    if (auto stored = state_.privValue()) return *stored;
    return 0;
}

// Both arguments must be text or nothing changes. A second id for the same partner replaces the
// first.
json SdkStandIn::addExternalId(const Args& args) {
    auto partner = textAt(args, 0);
    auto id = textAt(args, 1);
    if (partner && id) externalIds_[*partner] = *id;
    return json();
}

json SdkStandIn::removeExternalId(const Args& args) {
    if (auto partner = textAt(args, 0)) externalIds_.erase(*partner);
    return json();
}

json SdkStandIn::getUserId(const Args&) {
    return identifier("userId", false);
}

json SdkStandIn::getDeviceId(const Args&) {
    return identifier("deviceId", true);
}

// Provider and id are stored independently, so one may be changed without the other. The id goes
// under the key getUserId reads, so it takes the place of a generated one.
json SdkStandIn::setUserId(const Args& args) {
    auto provider = textAt(args, 0);
    auto id = textAt(args, 1);
    if (provider) state_.setText("provider", *provider);
    if (id) state_.setText("userId", *id);
    return json();
}

json SdkStandIn::getUserProvider(const Args&) {
    if (auto provider = state_.text("provider")) return *provider;
    return json();
}

// Grants are answered at once without asking anyone; the same holds for a single permission, whose
// name is sent back as it came.
json SdkStandIn::requestAllPermissions(const Args&) {
    raise("PERMISSION_RESPONSE",
          json{{"permission", "all"}, {"granted", true}, {"permanentlyDenied", false}});
    return json();
}

json SdkStandIn::requestPermission(const Args& args) {
    raise("PERMISSION_RESPONSE",
          json{{"permission", argAt(args, 0)}, {"granted", true}, {"permanentlyDenied", false}});
    return json();
}

json SdkStandIn::requestGameConfig(const Args&) {
    raise("CONFIG_UPDATED");
    return json();
}

// Answers the configuration as JSON text, not as an object. Only a real boolean true keeps the SDK
// sections; a number or the text "true" does not count.
json SdkStandIn::getConfigAll(const Args& args) {
    const json& withSdk = argAt(args, 0);
    // The copy is needed: erasing from config_ itself would lose the sections for every later
    // call.
    json all = config_;
    if (!(withSdk.is_boolean() && withSdk.get<bool>())) {
        // The native half's own settings stay inside unless asked for.
        all.erase("androidSdkConfig");
        all.erase("iosSdkConfig");
    }
    return compact(all);
}

// A missing key and a stored null both answer null. Text is returned bare, since writing it out as
// JSON would add quotes; any other value becomes its JSON text, so the number 5 gives "5".
json SdkStandIn::getConfigValue(const Args& args) {
    auto key = textAt(args, 0);
    if (!key) return json();
    auto it = config_.find(*key);
    if (it == config_.end() || it->is_null()) return json();
    if (it->is_string()) return *it;
    return compact(*it);
}

json SdkStandIn::getFeatureVersionId(const Args&) {
    return "default";
}

// Built on the stored device id, so it stays the same between calls, and asking for it first also
// creates that id.
json SdkStandIn::getFirebaseInstanceId(const Args&) {
    return "fi-" + identifier("deviceId", true);
}

json SdkStandIn::requestFirebaseRemoteConfig(const Args&) {
    raise("FIREBASE_REMOTE_CONFIG_UPDATED");
    return json();
}

// New defaults replace the earlier set as a whole. Text that cannot be read, or that is not an
// object, leaves the earlier set in force.
json SdkStandIn::setFirebaseDefaults(const Args& args) {
    auto text = textAt(args, 0);
    if (!text) return json();
    auto parsed = rt::readJson(*text, rt::JsonSource::NativeText);
    if (parsed.value && parsed.value->is_object()) firebaseDefaults_ = std::move(*parsed.value);
    return json();
}

// Serves the boolean, double, long and string functions alike and does not convert by type: a
// stored true comes back as the text "true". Only the defaults the game set itself are searched.
json SdkStandIn::getFirebaseValue(const Args& args) {
    auto key = textAt(args, 0);
    if (!key) return json();
    auto it = firebaseDefaults_.find(*key);
    if (it == firebaseDefaults_.end() || it->is_null()) return json();
    if (it->is_string()) return *it;
    return compact(*it);
}

json SdkStandIn::requestLocalization(const Args&) {
    raise("LOCALIZATION_NOT_AVAILABLE");
    return json();
}

// No translations are held here, so the caller gets its own second argument back unchanged.
json SdkStandIn::getLocalization(const Args& args) {
    return argAt(args, 1);
}

json SdkStandIn::requestPromotions(const Args&) {
    json served = servedData("promotions.json", nullptr);
    auto list = served.find("promotions");
    // A missing list, one that is not an array and an empty one are all reported as not available,
    // so the success status carries at least one promotion.
    if (list == served.end() || !list->is_array() || list->empty()) {
        raise("PROMOTIONS_NOT_AVAILABLE");
    } else {
        // The list is turned into text inside the payload, so the receiver has to parse it a
        // second time.
        raise("PROMOTIONS_AVAILABLE", json{{"promotions", compact(*list)}});
    }
    return json();
}

json SdkStandIn::getAllPromotions(const Args&) {
    json served = servedData("promotions.json", nullptr);
    auto list = served.find("promotions");
    // Unlike the request, this gives an empty array as text when there is nothing to show.
    return compact(list != served.end() && list->is_array() ? *list : json::array());
}

json SdkStandIn::noSplashScreen(const Args&) {
    raise("SPLASH_SCREEN_NOT_AVAILABLE");
    return json();
}

json SdkStandIn::noLiveEvent(const Args&) {
    raise("LIVE_EVENT_NOT_AVAILABLE");
    return json();
}

json SdkStandIn::liveEventDate(const Args&) {
    return -1;
}

// A claim is refused whatever the token is. The reward type is sent back so that the game can
// match the failure to its request.
json SdkStandIn::claimToken(const Args& args) {
    raise("REWARD_TOKEN_CLAIM_FAILED",
          json{{"error",
                {{"id", 1}, {"name", "UnknownToken"}, {"message", "no reward for this token"}}},
               {"rewardType", argAt(args, 1)}});
    return json();
}

// Looks for a picture on disk and fetches nothing. An absolute path or file address that exists
// wins; otherwise the last part of the address is looked up in the cache folders. The error code
// overloads make an unreadable path count as not found instead of throwing.
std::optional<std::filesystem::path> SdkStandIn::cachedPicture(const std::string& url) const {
    std::error_code ec;
    // A local file is served as it is.
    std::string local = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    if (!local.empty() && local.front() != '/' && url.rfind("file://", 0) == 0) local = "/" + local;
    if (!local.empty() && local.front() == '/' && std::filesystem::is_regular_file(local, ec))
        return local;
    std::string name = cacheName(url);
    if (name.empty()) return std::nullopt;
    // The data folder comes first, so a picture there takes precedence over a shipped one of the
    // same name. Only the file name counts: addresses that end in the same name share one picture.
    for (const auto& folder : {dataDir() / "image-cache", options_.dataFiles / "image-cache"}) {
        auto file = folder / name;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

json SdkStandIn::getImagePath(const Args& args) {
    auto url = textAt(args, 0);
    if (!url) return json();
    if (auto file = cachedPicture(*url)) return file->string();
    return json();
}

json SdkStandIn::requestImage(const Args& args) {
    // Sent back with success and failure alike, since it is what ties the status to the request.
    // It uses the raw arguments, so it is complete even if the address is not text.
    json imageContext{
        {"id", argAt(args, 1)}, {"imageType", argAt(args, 2)}, {"imageUrl", argAt(args, 0)}};
    auto url = textAt(args, 0);
    auto file = url ? cachedPicture(*url) : std::nullopt;
    if (file) {
        raise("IMAGE_LOAD_SUCCESS",
              json{{"localPath", file->string()}, {"imageContext", imageContext}});
    } else {
        raise("IMAGE_LOAD_FAILED", json{{"error",
                                         {{"id", 404},
                                          {"name", "ImageNotCached"},
                                          {"message", "the picture cannot be fetched"}}},
                                        {"imageContext", imageContext}});
    }
    return json();
}

json SdkStandIn::clearDiskCache(const Args&) {
    std::error_code ec;
    // Only the cache in the data folder is removed; shipped pictures can still be found
    // afterwards. The error code keeps a failed removal from throwing.
    std::filesystem::remove_all(dataDir() / "image-cache", ec);
    return json();
}

json SdkStandIn::preloadImages(const Args&) {
    raise("IMAGE_PRELOADING_COMPLETED");
    return json();
}

// Records the event twice: as one JSON line in the analytics file and as a line in the trace. A
// failed append is reported, and the trace still gets its line.
json SdkStandIn::trackEvent(const Args& args) {
    const json& name = argAt(args, 0);
    const json& paramsText = argAt(args, 1);
    // Parameters that arrive as JSON text are decoded first, so the log holds them as an object
    // and not as a quoted string.
    json params = paramsText;
    if (paramsText.is_string()) {
        // A text that is not JSON is kept as sent.
        auto parsed = rt::readJson(paramsText.get<std::string>(), rt::JsonSource::NativeText);
        if (parsed.value) params = std::move(*parsed.value);
    }
    std::string eventName = name.is_string() ? name.get<std::string>() : compact(name);
    json line{{"event", name}, {"params", params}};
    if (!rt::appendLine(dataDir() / "analytics.jsonl", compact(line)))
        std::cerr << "pxm2: cannot append to " << (dataDir() / "analytics.jsonl").string() << '\n';
    rt::Context::current().trace().line("analytics " + eventName + " " + compact(params));
    return json();
}

void installSdkStandIn(rt::NativeHost& host, SdkStandInOptions options) {
    host.install(SdkStandIn::ID_SUFFIX,
                 [options = std::move(options)](rt::ExtensionContext& context) {
                     return std::make_unique<SdkStandIn>(context, options);
                 });
}

}  // namespace standins::sdk
