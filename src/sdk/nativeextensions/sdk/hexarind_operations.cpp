// The thin operations of the bridge: each tests the platform, logs its name, calls its native
// function with its arguments in order and converts the answer.
#include "sdk/nativeextensions/sdk/hexarind.h"
#include "sdk/nativeextensions/sdk/hexarind_args.h"

namespace sdk {

using helpers::JSONHelper;

using namespace operation_args;

// ---- Start-up and consent ----

void Hexarind::SetPluginInformation(const Text& pluginName, const Text& pluginVersion) {
    // begin comes first in each operation of this file: when it returns false, nothing reaches the
    // native half, and an operation with a result returns its fixed fallback instead.
    if (!begin("SetPluginInformation")) return;
    // The arguments are positional. An absent text still fills its place as JSON null, so a
    // missing version gives two arguments with the second null, and later ones never move forward.
    native("SetPluginInformation", {arg(pluginName), arg(pluginVersion)});
}

void Hexarind::RegisterDevice(const Text& store) {
    if (!begin("RegisterDevice")) return;
    native("RegisterDevice", {arg(store)});
}

void Hexarind::CheckAgeGate(bool shouldBlock, double requiredAged) {
    if (!begin("CheckAgeGate")) return;
    // A whole age leaves as a JSON integer: 13.0 goes out as 13, while 12.5 stays a real.
    native("CheckAgeGate", {arg(shouldBlock), arg(requiredAged)});
}

void Hexarind::CheckPrivacyPolicy() {
    if (!begin("CheckPrivacyPolicy")) return;
    // The member is read at the moment of the call, so a later change to coppaEnabled reaches the
    // native half by this route only through another call.
    native("CheckPrivacyPolicy", {arg(coppaEnabled)});
}

void Hexarind::ShowPrivacyPolicySettings() {
    if (!begin("ShowPrivacyPolicySettings")) return;
    // This gate is separate from the test in begin, and CheckPrivacyPolicy above does not set it.
    // While the flag is false the log line is the only sign that nothing was shown, since the
    // method has no result.
    if (!checkPrivacyPolicy) {
        Log("Privacy Policy not enabled. Will not show privacy policy settings screen");
        return;
    }
    native("ShowPrivacyPolicySettings");
}

void Hexarind::SavePrivValue(std::int32_t priv) {
    if (!begin("SavePrivValue")) return;
    native("SavePrivValue", {arg(priv)});
}

// The two fallbacks mean different things: -1 says that begin refused, 0 that the native answer
// was not a JSON number. A real answer of 0 looks the same as the latter.
double Hexarind::GetPrivValue() {
    if (!begin("GetPrivValue")) return -1;
    return asNumber(native("GetPrivValue"));
}

void Hexarind::ClosedParentalGate(bool pass) {
    // Only::Ios narrows the platform test, so elsewhere the gate's result is dropped without a
    // native call.
    if (!begin("ClosedParentalGate", Only::Ios)) return;
    native("ClosedParentalGate", {arg(pass)});
}

// ---- Identity ----

void Hexarind::addExternalId(const Text& externalPartner, const Text& id) {
    if (!begin("addExternalId")) return;
    native("addExternalId", {arg(externalPartner), arg(id)});
}

void Hexarind::removeExternalId(const Text& externalPartner) {
    if (!begin("removeExternalId")) return;
    native("removeExternalId", {arg(externalPartner)});
}

// No value means either that begin refused or that the answer was not a JSON string, and the
// caller cannot tell which. The same holds for the other operations here that return a Text.
Text Hexarind::GetHexarindUserId() {
    if (!begin("GetHexarindUserId")) return std::nullopt;
    return asText(native("GetHexarindUserId"));
}

void Hexarind::SetUserId(const Text& provider, const Text& userId) {
    // begin gets a longer log text here, so the native name is spelled out again below. The word
    // null replaces an absent text in the log alone; the native call receives JSON null.
    if (!begin("SetUserId provider: " + provider.value_or("null") +
               " userId: " + userId.value_or("null")))
        return;
    native("SetUserId", {arg(provider), arg(userId)});
}

Text Hexarind::GetUserId() {
    if (!begin("GetUserId")) return std::nullopt;
    return asText(native("GetUserId"));
}

Text Hexarind::GetDeviceId() {
    if (!begin("GetDeviceId")) return std::nullopt;
    return asText(native("GetDeviceId"));
}

void Hexarind::ConfirmUserIdChange() {
    if (!begin("ConfirmUserIdChange")) return;
    native("ConfirmUserIdChange");
}

Text Hexarind::GetUserProvider() {
    if (!begin("GetUserProvider")) return std::nullopt;
    return asText(native("GetUserProvider"));
}

// ---- Push notifications, permissions, device and app ----

void Hexarind::DisableAutomaticRegisterForPushNotificationsiOS() {
    if (!begin("DisableAutomaticRegisterForPushNotificationsiOS", Only::Ios)) return;
    // nativeFunction takes the complete native name. It lacks the iOS suffix that the method and
    // its log text carry, so the two names must be kept apart when either changes.
    nativeFunction("ffiDisableAutomaticRegisterForPushNotifications");
}

void Hexarind::RegisterForPushNotificationsiOS() {
    if (!begin("RegisterForPushNotificationsiOS", Only::Ios)) return;
    nativeFunction("ffiRegisterForPushNotifications");
}

void Hexarind::EnablePushNotifications() {
    // The two push switches are for Android alone; iOS goes through the two registration calls
    // above.
    if (!begin("EnablePushNotifications", Only::Android)) return;
    native("EnablePushNotifications");
}

void Hexarind::DisablePushNotifications() {
    if (!begin("DisablePushNotifications", Only::Android)) return;
    native("DisablePushNotifications");
}

void Hexarind::RequestAllDangerousPermissions() {
    if (!begin("RequestAllDangerousPermissions", Only::Android)) return;
    native("RequestAllDangerousPermissions");
}

void Hexarind::RequestDangerousPermission(const Text& permission, const Text& rationale,
                                          const Text& denyRationale) {
    if (!begin("RequestDangerousPermission", Only::Android)) return;
    // None of the three texts is tested here, so a missing rationale arrives as null in second
    // place and the denial text stays third.
    native("RequestDangerousPermission", {arg(permission), arg(rationale), arg(denyRationale)});
}

void Hexarind::ShowNativeDialog(const Text& title, const Text& message, const Text& buttonText) {
    if (!begin("ShowNativeDialog", Only::Android)) return;
    native("ShowNativeDialog", {arg(title), arg(message), arg(buttonText)});
}

void Hexarind::setApplicationPackageName(const Text& packageName) {
    if (!begin("setApplicationPackageName", Only::Android)) return;
    native("setApplicationPackageName", {arg(packageName)});
}

void Hexarind::showAppRatePopup(const Text& rejectText, const Text& laterText, const Text& message,
                                const Text& feedbackUrl, std::int32_t triggerCount,
                                std::int32_t laterCount) {
    if (!begin("showAppRatePopup")) return;
    // The first four arguments share one type, so the compiler will not notice two of them
    // swapped. Their order here is the order in which the native function receives them, with both
    // counts last.
    native("showAppRatePopup", {arg(rejectText), arg(laterText), arg(message), arg(feedbackUrl),
                                arg(triggerCount), arg(laterCount)});
}

void Hexarind::setAdTestDevice(const Text& deviceId) {
    if (!begin("setAdTestDevice")) return;
    native("setAdTestDevice", {arg(deviceId)});
}

void Hexarind::ShowHelpCenterWebview(const Text& url,
                                     const std::optional<std::vector<std::string>>& tags) {
    if (!begin("ShowHelpCenterWebview")) return;
    // The tags travel as one string holding JSON, not as a nested array: the tags a and b become
    // the text of a two-element array. An empty list is still sent as the text of an empty array,
    // whereas an absent one is sent as null.
    Json tagsText = tags ? Json(JSONHelper::Write(Json(*tags))) : Json(nullptr);
    native("ShowHelpCenterWebview", {arg(url), tagsText});
}

void Hexarind::showAppSettings() {
    if (!begin("showAppSettings")) return;
    native("showAppSettings");
}

// ---- Configuration and remote configuration ----

void Hexarind::RequestGameConfig() {
    if (!begin("RequestGameConfig")) return;
    native("RequestGameConfig");
}

Text Hexarind::GetConfigAll(bool withSdkConfig) {
    if (!begin("GetConfigAll")) return std::nullopt;
    // The configuration comes back as unparsed text. An answer that was a JSON object instead of a
    // string would end as no value.
    return asText(native("GetConfigAll", {arg(withSdkConfig)}));
}

Text Hexarind::GetConfigValue(const Text& key) {
    if (!begin("GetConfigValue")) return std::nullopt;
    return asText(native("GetConfigValue", {arg(key)}));
}

Text Hexarind::getFeatureVersionId(const Text& feature) {
    if (!begin("getFeatureVersionId")) return std::nullopt;
    return asText(native("getFeatureVersionId", {arg(feature)}));
}

Text Hexarind::getFirebaseInstanceId() {
    if (!begin("getFirebaseInstanceId")) return std::nullopt;
    return asText(native("getFirebaseInstanceId"));
}

void Hexarind::requestFirebaseRemoteConfig(double cacheExpiration) {
    if (!begin("requestFirebaseRemoteConfig")) return;
    // 3600.0 is sent as the integer 3600 and 0.5 as a real. No range is checked, so a negative
    // expiry is passed on as it is.
    native("requestFirebaseRemoteConfig", {arg(cacheExpiration)});
}

void Hexarind::setFirebaseRemoteConfigDefaults(const Text& defaultValues) {
    if (!begin("setFirebaseRemoteConfigDefaults")) return;
    native("setFirebaseRemoteConfigDefaults", {arg(defaultValues)});
}

bool Hexarind::getBooleanFirebaseRemoteConfig(const Text& key, const Text& namespace_) {
    if (!begin("getBooleanFirebaseRemoteConfig")) return false;
    // The answer has to be text: a JSON boolean does not pass asText and ends as false below.
    Text answer = asText(native("getBooleanFirebaseRemoteConfig", {arg(key), arg(namespace_)}));
    // Logging comes before the test for an absent answer, so the log can tell a missing one, shown
    // as null, from a text that did not match.
    Log("getBooleanFirebaseRemoteConfig: " + answer.value_or("null"));
    if (!answer) return false;
    std::string lower;
    // Case is folded by hand for A to Z only, whatever the locale: 'T' is 84, and 84 - 65 + 97 =
    // 116 is 't'. Thus "TRUE" and "True" both become "true".
    for (char c : *answer)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The native half writes false as "0" here.
    return lower == "true" || *answer == "0";
}

double Hexarind::getDoubleFirebaseRemoteConfig(const Text& key, const Text& namespace_) {
    if (!begin("getDoubleFirebaseRemoteConfig")) return 0;
    // The text "12.5" gives 12.5, an empty or missing text 0, and "abc" NaN. A JSON number is not
    // text and also gives 0. NaN differs even from itself, so callers have to look for it with
    // isnan.
    return textAsNumber(native("getDoubleFirebaseRemoteConfig", {arg(key), arg(namespace_)}));
}

double Hexarind::getLongFirebaseRemoteConfig(const Text& key, const Text& namespace_) {
    if (!begin("getLongFirebaseRemoteConfig")) return 0;
    // Nothing is rounded to a whole number here, so "12.5" would come back as 12.5. The result is
    // a double, which holds every whole number exactly only up to 2^53; larger neighbours can
    // merge.
    return textAsNumber(native("getLongFirebaseRemoteConfig", {arg(key), arg(namespace_)}));
}

Text Hexarind::getStringFirebaseRemoteConfig(const Text& key, const Text& namespace_) {
    if (!begin("getStringFirebaseRemoteConfig")) return std::nullopt;
    // An empty string is a value of its own and is returned as such, distinct from no value.
    return asText(native("getStringFirebaseRemoteConfig", {arg(key), arg(namespace_)}));
}

// ---- Localization ----

void Hexarind::requestLocalization(const Text& locale, bool fallbackToDefaultLocale) {
    if (!begin("requestLocalization")) return;
    native("requestLocalization", {arg(locale), arg(fallbackToDefaultLocale)});
}

Text Hexarind::getLocalization(const Text& key, const Text& defaultValue) {
    // When begin refuses, the result is no value and not defaultValue, so a caller that needs a
    // text must apply its own default.
    if (!begin("getLocalization")) return std::nullopt;
    return asText(native("getLocalization", {arg(key), arg(defaultValue)}));
}

Text Hexarind::getLocalizationArgs(const Text& key, const Text& defaultValue, const Text& args) {
    if (!begin("getLocalizationArgs")) return std::nullopt;
    // args is a single text that is forwarded without being parsed or split here.
    return asText(native("getLocalizationArgs", {arg(key), arg(defaultValue), arg(args)}));
}

Text Hexarind::getLocalizationMap(const Text& key, const Text& defaultValue, const Text& args) {
    if (!begin("getLocalizationMap")) return std::nullopt;
    // The arguments have the same shape as in getLocalizationArgs; only the native function
    // differs, so the compiler cannot catch a call to the wrong one of the two.
    return asText(native("getLocalizationMap", {arg(key), arg(defaultValue), arg(args)}));
}

// ---- Promotions, splash screen, live events, rewards and server time ----

void Hexarind::RequestPromotions() {
    if (!begin("RequestPromotions")) return;
    native("RequestPromotions");
}

Text Hexarind::GetAllPromotions() {
    if (!begin("GetAllPromotions")) return std::nullopt;
    // RequestPromotions gives its caller no result; this operation returns the native answer
    // within the same call.
    return asText(native("GetAllPromotions"));
}

Text Hexarind::GetBundlePromotion(std::int32_t bundleId) {
    if (!begin("GetBundlePromotion")) return std::nullopt;
    return asText(native("GetBundlePromotion", {arg(bundleId)}));
}

void Hexarind::ShowPromotionScreen(std::int32_t promotionId) {
    if (!begin("ShowPromotionScreen")) return;
    native("ShowPromotionScreen", {arg(promotionId)});
}

void Hexarind::RequestSplashScreen(const Text& type) {
    if (!begin("RequestSplashScreen")) return;
    native("RequestSplashScreen", {arg(type)});
}

void Hexarind::ShowSplashScreen() {
    if (!begin("ShowSplashScreen")) return;
    native("ShowSplashScreen");
}

void Hexarind::RequestLiveEvent() {
    if (!begin("RequestLiveEvent")) return;
    native("RequestLiveEvent");
}

void Hexarind::OpenLiveEvent() {
    if (!begin("OpenLiveEvent")) return;
    native("OpenLiveEvent");
}

Text Hexarind::GetLiveEventConfig() {
    if (!begin("GetLiveEventConfig")) return std::nullopt;
    return asText(native("GetLiveEventConfig"));
}

double Hexarind::GetLiveEventStartDate() {
    // A refused call gives -1, which a caller should rule out before treating the result as a
    // date.
    if (!begin("GetLiveEventStartDate")) return -1;
    // The conversion is AsReal and not asNumber, so the rule that a non-number becomes 0 must not
    // be assumed for the dates.
    return JSONHelper::AsReal(native("GetLiveEventStartDate"));
}

double Hexarind::GetLiveEventEndDate() {
    // The fallback equals that of the start date: after two refused calls the difference is -1 -
    // (-1) = 0, which looks like an event of no length.
    if (!begin("GetLiveEventEndDate")) return -1;
    return JSONHelper::AsReal(native("GetLiveEventEndDate"));
}

void Hexarind::ClaimToken(const Text& token, const Text& rewardType) {
    if (!begin("ClaimToken")) return;
    native("ClaimToken", {arg(token), arg(rewardType)});
}

void Hexarind::RequestServerTime() {
    if (!begin("RequestServerTime")) return;
    native("RequestServerTime");
}

// ---- The native picture cache ----

Text Hexarind::GetImagePath(const Text& url) {
    if (!begin("GetImagePath")) return std::nullopt;
    return asText(native("GetImagePath", {arg(url)}));
}

void Hexarind::RequestImage(const Text& url, std::int32_t id, const Text& imageType) {
    if (!begin("RequestImage")) return;
    // The id sits between the two texts, and the native half receives the three in this order.
    native("RequestImage", {arg(url), arg(id), arg(imageType)});
}

void Hexarind::ClearDiskCache() {
    if (!begin("ClearDiskCache")) return;
    native("ClearDiskCache");
}

void Hexarind::PreloadItemAndBundleImages() {
    if (!begin("PreloadItemAndBundleImages")) return;
    // No list is passed, so the choice of pictures is not made here.
    native("PreloadItemAndBundleImages");
}

}  // namespace sdk
