/*
 * Turns one JSON store into typed answers that outlive a run. A getter gives nothing when its key
 * is absent or holds another JSON type, so an entry of the wrong kind reads as unanswered. The
 * setters all end in setValue, which skips a value already held and otherwise sets and flushes it
 * before returning.
 */
#include "standins/sdk/sdk_state.h"

namespace standins::sdk {

using nlohmann::json;

SdkState::SdkState(rt::Storage& storage)
    : store_(storage.open(STORE_NAME, {false, rt::JsonSource::StandInState})) {}

std::optional<int> SdkState::age() const {
    auto kept = store_->get("age");
    // A number kept as 30.0 is refused like the text "30": an age must be stored as a JSON
    // integer.
    if (!kept || !kept->is_number_integer()) return std::nullopt;
    return rt::integerOf<int>(*kept);
}

std::optional<std::string> SdkState::privacy() const {
    auto answer = text("privacy");
    // Text other than the three known answers counts as no answer.
    if (answer && (*answer == "accept" || *answer == "accept-basic" || *answer == "refuse"))
        return answer;
    return std::nullopt;
}

std::optional<double> SdkState::privValue() const {
    auto kept = store_->get("privValue");
    if (!kept || !kept->is_number()) return std::nullopt;
    return kept->get<double>();
}

std::optional<std::string> SdkState::text(const char* key) const {
    auto kept = store_->get(key);
    if (!kept || !kept->is_string()) return std::nullopt;
    return kept->get<std::string>();
}

std::optional<json> SdkState::value(const char* key) const {
    return store_->get(key);
}

void SdkState::setValue(const char* key, const json& value) {
    // A value it already holds is not written again: each write waits for the disk.
    if (auto kept = store_->get(key); kept && *kept == value) return;
    store_->set(key, value);
    store_->flush();
}

void SdkState::setAge(int age) {
    setValue("age", age);
}

void SdkState::setPrivacy(const std::string& answer) {
    setValue("privacy", answer);
}

void SdkState::setPrivValue(double value) {
    setValue("privValue", value);
}

void SdkState::setText(const char* key, const std::string& value) {
    setValue(key, value);
}

}  // namespace standins::sdk
