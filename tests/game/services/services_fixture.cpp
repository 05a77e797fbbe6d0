/*
 * Runs the SDK's native side inside the test process. The fixture installs a factory for the
 * extension; when the SDK asks for it, the factory stores the extension context and returns an
 * object that answers from the shared FakeSdk. Calls thus flow into that record, and statuses flow
 * back through the stored context. The SDK must therefore have been started before a test raises
 * an answer.
 */
#include "game/services/services_fixture.h"

#include <algorithm>

#include "game/services/ssylki.h"
#include "game/state/state_statics.h"
#include "sdk/nativeextensions/sdk/hexarind.h"

namespace services_test {

namespace {

class FakeSdkNative : public rt::NativeExtension {
  public:
    explicit FakeSdkNative(std::shared_ptr<FakeSdk> sdk) : sdk_(std::move(sdk)) {}

    nlohmann::json call(const std::string& function,
                        const std::vector<nlohmann::json>& args) override {
        // Recorded before any answer is chosen, so calls that get null back are counted as well.
        sdk_->calls.push_back({function, args});
        if (function == "ffiGetPrivValue") return sdk_->privValue;
        if (function == "ffiGetUserId") return sdk_->userId;
        if (function == "ffiGetDeviceId") return sdk_->deviceId;
        if (function == "ffiGetConfigValue" && !args.empty() && args[0].is_string()) {
            auto it = sdk_->config.find(args[0].get<std::string>());
            if (it != sdk_->config.end()) return it->second;
        }
        // Also the answer for a configuration key that is not in the map, which is how an absent
        // value reaches the SDK.
        return nullptr;
    }

    std::optional<std::string> logText(const std::string& function,
                                       const std::vector<nlohmann::json>& args) const override {
        if (function == "ffiLogNative" && !args.empty() && args[0].is_string())
            return args[0].get<std::string>();
        return std::nullopt;
    }

  private:
    std::shared_ptr<FakeSdk> sdk_;
};

}  // namespace

void FakeSdk::raise(const std::string& code, const nlohmann::json& payload) {
    // A null payload is sent as no payload at all; dumping it would send the text "null" instead.
    context->raiseStatus(
        code, payload.is_null() ? std::nullopt : std::optional<std::string>(payload.dump()));
}

bool FakeSdk::called(const std::string& function) const {
    return count(function) > 0;
}

int FakeSdk::count(const std::string& function) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const Call& c) { return c.function == function; }));
}

std::vector<std::string> FakeSdk::nativeLog() const {
    std::vector<std::string> lines;
    for (const Call& c : calls)
        if (c.function == "ffiLogNative" && !c.args.empty() && c.args[0].is_string())
            lines.push_back(c.args[0].get<std::string>());
    return lines;
}

rt::ContextOptions optionsFor(rt::Persona persona) {
    rt::ContextOptions options = testing_support::defaultOptions();
    options.system.persona = persona;
    return options;
}

ServicesFixture::ServicesFixture(rt::Persona persona) : RuntimeFixture(optionsFor(persona)) {
    // The statics outlive a test, so they are cleared here and again in the destructor: nothing
    // leaks in from an earlier test or out to a later one.
    game::resetStateStatics();
    game::SSYLKI::resetStatics();
    sdk::Hexarind::ResetStatics();
    // The factory captures this shared pointer, not the fixture, so the record lives as long as
    // anything still uses it.
    std::shared_ptr<FakeSdk> sdk = sdk_;
    context().native().install(".extensions.sdk.Hexarind", [sdk](rt::ExtensionContext& context) {
        sdk->context = &context;
        return std::make_unique<FakeSdkNative>(sdk);
    });
}

ServicesFixture::~ServicesFixture() {
    game::resetStateStatics();
    game::SSYLKI::resetStatics();
    sdk::Hexarind::ResetStatics();
}

void ServicesFixture::ageGate(bool passed, std::optional<std::string> band,
                              bool checkPrivacyPolicy) {
    nlohmann::json payload{{"passed", passed}, {"checkPrivacyPolicy", checkPrivacyPolicy}};
    // An absent band leaves "age" out of the payload, which is not the same as an empty text.
    if (band) payload["age"] = *band;
    sdk_->raise("AGE_GATE_STATUS", payload);
    slots(1);
}

void ServicesFixture::privacy(bool accepted) {
    sdk_->raise("PRIVACY_POLICY_STATUS", {{"accepted", accepted}});
    slots(1);
}

void ServicesFixture::configUpdated() {
    sdk_->raise("CONFIG_UPDATED", nullptr);
    slots(1);
}

}  // namespace services_test
