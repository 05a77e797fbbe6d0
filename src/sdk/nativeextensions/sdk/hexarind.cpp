/*
 * Connects the game to the native half of the SDK: calls go out through one extension context, and
 * answers come back as status events. Init starts a chain that may pause at the age gate or the
 * privacy policy and resumes from the status handlers, ending in HexarindInit. Each known status
 * first updates the helpers and is then dispatched as a typed event, so listeners see the new
 * data. Before HexarindInit the helpers are null, and the handlers check for that.
 */
#include "sdk/nativeextensions/sdk/hexarind.h"

#include <stdexcept>

#include "runtime/context.h"
#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/data/json_fields.h"
#include "sdk/nativeextensions/sdk/events/sdk_event_table.h"
#include "sdk/nativeextensions/sdk/helpers/log_redaction.h"

namespace sdk {

using constants::SDKEvents;
using helpers::JSONHelper;

// Static, so LogNative can reach it without an instance. It stays until ResetStatics.
std::shared_ptr<rt::ExtensionContext> Hexarind::extContext;
std::shared_ptr<Hexarind> Hexarind::_instance;
// True only while GetInstance is constructing; the constructor reads it to refuse direct use.
bool Hexarind::_isCreating = false;

namespace {

constexpr const char* kProtocolError = "Error initializing Hexarind protocol.";

// Looks for the mark anywhere in the manufacturer text, with case counting. Without a current
// context it gives false, which makes the SDK count as unsupported instead of failing.
bool manufacturerHas(const char* mark) {
    rt::Context* context = rt::Context::tryCurrent();
    return context != nullptr && context->system().manufacturer().find(mark) != std::string::npos;
}

// A key's value as the log shows it: undefined when absent, null when null.
std::string shownKey(const JsonValue& params, const char* key) {
    if (!params || !params->is_object() || !params->contains(key)) return "undefined";
    const Json& value = params->at(key);
    return value.is_null() ? "null" : JSONHelper::AsText(value);
}

// Starts from false, the answer on which the age gate and privacy steps do not go on.
bool flagKey(const JsonValue& params, const char* key) {
    bool flag = false;
    data::JsonFields(params).read(key, flag);
    return flag;
}

std::string redactedJson(const JsonValue& value) {
    // Redacts before writing, so the text handed to the log is made from the redacted copy. An
    // absent value has nothing to redact and is written as it is.
    return JSONHelper::Write(value ? JsonValue(helpers::RedactSecrets(*value)) : value);
}

}  // namespace

Hexarind::Hexarind() {
    // Comes before the _isCreating test, so on other platforms direct construction does not raise
    // and registers no listeners.
    if (!isSupported()) return;
    if (!_isCreating)
        throw std::logic_error("Use Hexarind.GetInstance() instead of 'new Hexarind()'.");
    if (!extContext) {
        std::shared_ptr<rt::ExtensionContext> created;
        try {
            created = rt::ExtensionContext::create(EXTENSION_ID, "");
        } catch (const std::exception& error) {
            throw std::runtime_error(
                std::string("Could not create the Hexarind extension context: ") + error.what());
        }
        if (!created) throw std::runtime_error("Failed creating Hexarind Extension Context.");
        // Stored only once creation has succeeded, so after a failure the next GetInstance tries
        // again.
        extContext = std::move(created);
        // Registered only along with a new context. An instance that found an existing context
        // would get no statuses, which is why ResetStatics drops both together.
        extContext->listen(rt::StatusEvent::STATUS, this, &Hexarind::onExtStatus);
    }
    // A current context is certain here, because isSupported has found one.
    rt::EventDispatcher& application = rt::Context::current().application();
    application.listen(rt::InvokeEvent::INVOKE, this, &Hexarind::OnInvokeEvent);
    application.listen(rt::Event::ACTIVATE, this, &Hexarind::OnActivate);
    application.listen(rt::Event::DEACTIVATE, this, &Hexarind::OnDeactivate);
    application.listen(rt::KeyEvent::KEY_DOWN, this, &Hexarind::OnKey);
}

Hexarind::~Hexarind() = default;

Hexarind& Hexarind::GetInstance() {
    if (_instance) return *_instance;
    // Must be set before make_shared, as the constructor checks it, and is cleared on both the
    // normal and the failing path. A failed attempt leaves _instance empty, so a later call starts
    // over.
    _isCreating = true;
    try {
        // Shared ownership is needed by weak_from_this in HexarindInit, which would give nothing
        // for an object not held by a shared_ptr.
        auto made = std::make_shared<Hexarind>();
        _isCreating = false;
        _instance = std::move(made);
    } catch (...) {
        _isCreating = false;
        throw;
    }
    return *_instance;
}

void Hexarind::ResetStatics() {
    _instance.reset();
    extContext.reset();
    _isCreating = false;
}

bool Hexarind::isAndroid() {
    return manufacturerHas("Android");
}

bool Hexarind::isiOS() {
    return manufacturerHas("iOS");
}

bool Hexarind::isSupported() {
    return isiOS() || isAndroid();
}

void Hexarind::Log(const std::string& msg) {
    if (!isSupported()) return;
    std::string line = std::string(TAG) + " " + msg;
    rt::Context::current().system().debugTrace(line);
    LogNative(line);
}

void Hexarind::LogNative(const std::string& LogMessage) {
    // Log may run before the context exists; the line then reaches the debug trace only.
    if (!isSupported() || !extContext) return;
    extContext->call("ffiLogNative", {Json(LogMessage)});
}

// ---- Application lifecycle ----

void Hexarind::OnActivate(rt::Event&) {
    Log("OnActivate");
    if (isAndroid()) nativeFunction("ffiOnActivate");
}

void Hexarind::OnDeactivate(rt::Event&) {
    Log("OnDeactivate");
    if (isAndroid()) nativeFunction("ffiOnDeactivate");
}

void Hexarind::OnKey(rt::KeyEvent& event) {
    Log("OnKey");
    // The back key is passed on for Android alone; other keys are just logged.
    if (event.keyCode == rt::KeyEvent::BACK && isAndroid()) nativeFunction("ffiOnBack");
}

void Hexarind::OnInvokeEvent(rt::InvokeEvent& event) {
    Log("OnInvokeEvent reason: " + event.reason);
    // Only the first argument of an openUrl call on iOS is taken as a link.
    if (!isiOS() || event.reason != "openUrl" || event.arguments.empty()) return;
    const std::string& link = event.arguments.front();
    // Weak matches are dropped before the cache, so they cannot overwrite a link kept earlier.
    if (link.find("is_weak_match=1") != std::string::npos) return;
    // Holds one link: a later one replaces it. It waits here until the privacy policy is accepted.
    deeplinkUrlCached = link;
    Log("Deeplink found, caching for processing after init: " + link);
}

// ---- The start-up chain ----

void Hexarind::Init(bool checkPrivacyPolicy, bool showAgeGate, bool ageGateShouldBlock,
                    std::int32_t ageGateMinimumAgeRequirement, bool coppaEnabled,
                    JsonValue externalIds, Text store) {
    if (!isSupported()) return;
    Log("Init " + pluginVersion);
    // Kept in members because HexarindInit may run much later, from a status handler, when these
    // arguments are gone. A store given by the caller wins over the platform's default.
    appStore = store ? std::move(store) : Text(isiOS() ? "Apple" : "GooglePlay");
    this->checkPrivacyPolicy = checkPrivacyPolicy;
    this->externalIds = std::move(externalIds);
    this->coppaEnabled = coppaEnabled;
    try {
        // Comes before the other native calls of the chain. A failure is logged and rethrown with
        // one fixed text, so the caller does not see the original message.
        nativeFunction("ffiAttachBridge");
    } catch (const std::exception&) {
        Log(kProtocolError);
        throw std::runtime_error(kProtocolError);
    }
    SetPluginInformation(pluginName, pluginVersion);
    // Exactly one branch runs. With the age gate shown, the privacy policy is not checked here
    // even if requested; onAgeGateStatus decides that from the payload.
    if (showAgeGate) {
        CheckAgeGate(ageGateShouldBlock, ageGateMinimumAgeRequirement);
    } else if (checkPrivacyPolicy) {
        CheckPrivacyPolicy();
    } else {
        HexarindInit();
    }
}

void Hexarind::HexarindInit() {
    // The helpers are made before ffiInit, so that data arriving as a result of it has somewhere
    // to go. Running this again replaces them, and pointers callers took earlier then refer to the
    // old helpers.
    GameData = std::make_shared<helpers::gamedata::HexarindGameDataHelper>();
    // The helper's changes come back here; a weak link, as callers may keep its views
    // longer than this SDK lives.
    PlayerData = std::make_shared<helpers::playerdata::PlayerDataHelper>(
        std::static_pointer_cast<Hexarind>(weak_from_this().lock()));
    Promotions = std::make_shared<helpers::promotions::PromotionsHelper>();
    try {
        // The external ids travel as JSON text inside one argument, or as null when none were
        // given.
        nativeFunction("ffiInit",
                       {Json(checkPrivacyPolicy), Json(coppaEnabled),
                        externalIds ? Json(JSONHelper::Write(externalIds)) : Json(nullptr)});
    } catch (const std::exception&) {
        Log(kProtocolError);
        throw std::runtime_error(kProtocolError);
    }
    // Reached only when ffiInit did not throw.
    RegisterDevice(appStore);
}

// ---- The status pump ----

Hexarind::StatusStep Hexarind::stepFor(std::string_view code) {
    static const std::pair<std::string_view, StatusStep> steps[] = {
        {SDKEvents::USER_DATA_AVAILABLE, &Hexarind::onUserDataAvailable},
        {SDKEvents::PLAYER_DATA_UPDATED, &Hexarind::onPlayerDataUpdated},
        {SDKEvents::USER_DATA_MERGE_SUCCESSFUL, &Hexarind::onMergeSuccessful},
        {SDKEvents::GAME_DATA_AVAILABLE, &Hexarind::onGameDataAvailable},
        {SDKEvents::PROMOTIONS_AVAILABLE, &Hexarind::onPromotionsAvailable},
        {SDKEvents::AGE_GATE_STATUS, &Hexarind::onAgeGateStatus},
        {SDKEvents::PRIVACY_POLICY_STATUS, &Hexarind::onPrivacyPolicyStatus},
    };
    for (const auto& [name, step] : steps)
        if (name == code) return step;
    // A null result is normal: the status needs no work here and goes straight to its event.
    return nullptr;
}

void Hexarind::onExtStatus(rt::StatusEvent& status) {
    const std::string& code = status.code;
    Log("onExtStatus: " + code + " == " +
        (status.level ? helpers::RedactSecretsInText(*status.level) : std::string("null")));
    // Without a payload every key counts as absent.
    JsonValue params = Json::object();
    if (status.level) {
        // Replaces the empty object, so the handlers must cope with whatever the decoder returns,
        // including an absent value.
        params = JSONHelper::JsonDecodeString(status.level);
        Log("onExtStatus " + code + " params: " + redactedJson(params));
    }
    const events::EventEntry* entry = events::findEvent(code);
    // An unknown code ends here, before any step. A status added to the table in stepFor therefore
    // does nothing unless the event table knows it too.
    if (entry == nullptr) return;
    // The step runs before the event is made, so listeners find the helpers already updated. A
    // step that returns false, such as an unreadable promotion list, suppresses the event.
    if (StatusStep step = stepFor(code); step != nullptr && !(this->*step)(params)) return;
    std::unique_ptr<rt::Event> event = entry->make(params);
    dispatch(*event);
}

// Wallet and inventory are texts inside the payload and go to the helper in one call. PlayerData
// is used unchecked, so callers test it first.
void Hexarind::updatePlayerData(const JsonValue& params) {
    Text wallet, inventory;
    data::JsonFields fields(params);
    fields.read("wallet", wallet);
    fields.read("inventory", inventory);
    PlayerData->UpdatePlayerData(wallet, inventory);
}

bool Hexarind::onUserDataAvailable(const JsonValue& params) {
    if (PlayerData) updatePlayerData(params);
    return true;
}

bool Hexarind::onPlayerDataUpdated(const JsonValue& params) {
    Log("Player Data has been updated with data: " + redactedJson(params));
    if (PlayerData) updatePlayerData(params);
    return true;
}

bool Hexarind::onMergeSuccessful(const JsonValue& params) {
    if (!PlayerData) return true;
    Log("Player Data has been updated with data: " + redactedJson(params));
    updatePlayerData(params);
    return true;
}

bool Hexarind::onGameDataAvailable(const JsonValue& params) {
    if (GameData) GameData->UpdateHexarindGameData(params);
    Log("HexarindSDK-Corvid Hexarind Game Data is available");
    return true;
}

bool Hexarind::onPromotionsAvailable(const JsonValue& params) {
    // Before HexarindInit there is no list to update, and the event is still raised.
    return !Promotions || Promotions->UpdatePromotions(params);
}

bool Hexarind::onAgeGateStatus(const JsonValue& params) {
    Log("User's age is: " + shownKey(params, "age"));
    // Not passing stops the chain, but the event still goes out so the game can react.
    if (!flagKey(params, "passed")) return true;
    // Read from the payload, not from the member set by Init. For example, passed true with
    // checkPrivacyPolicy false goes straight to HexarindInit.
    if (flagKey(params, "checkPrivacyPolicy")) {
        CheckPrivacyPolicy();
    } else {
        HexarindInit();
    }
    return true;
}

bool Hexarind::onPrivacyPolicyStatus(const JsonValue& params) {
    if (!flagKey(params, "accepted")) return true;
    // Initialisation comes first, so the cached link reaches the native half only after ffiInit.
    HexarindInit();
    RequestServerTime();
    if (deeplinkUrlCached) {
        std::string link = *deeplinkUrlCached;
        Log("Cached deeplink found, sending to iOS HexarindSDK: " + link);
        nativeFunction("ffiDeeplinkReceivedClient", {Json(link)});
        // Cleared after the call, so the link is sent once, yet stays cached if the call throws.
        deeplinkUrlCached.reset();
    }
    return true;
}

// ---- The operation layer ----

bool Hexarind::begin(std::string_view logName, Only only) {
    if (!isSupported()) return false;
    Log(std::string(logName));
    if (only == Only::Android && !isAndroid()) return false;
    if (only == Only::Ios && !isiOS()) return false;
    return true;
}

Json Hexarind::native(std::string_view operation, std::vector<Json> args) {
    std::string function = "ffi";
    function += operation;
    // Index 3 is the first letter after "ffi": "addExternalId" becomes "ffiAddExternalId". The
    // size test covers an empty name, and a name already in upper case is left alone.
    if (function.size() > 3 && function[3] >= 'a' && function[3] <= 'z')
        function[3] = static_cast<char>(function[3] - 'a' + 'A');
    return nativeFunction(function, std::move(args));
}

Json Hexarind::nativeFunction(const std::string& function, std::vector<Json> args) {
    // Without a context the answer is null, so code that uses the result must accept null.
    if (!extContext) return Json(nullptr);
    return extContext->call(function, std::move(args));
}

}  // namespace sdk
