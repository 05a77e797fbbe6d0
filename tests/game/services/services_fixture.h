#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/native.h"
#include "support/runtime_fixture.h"

namespace services_test {

// A native half of the SDK that the test steers: it answers the queries the service makes,
// records every call, and raises the statuses the test asks for.
struct FakeSdk {
    struct Call {
        std::string function;
        std::vector<nlohmann::json> args;
    };

    double privValue = 2;
    std::map<std::string, std::string> config;  // a missing key is an absent value
    nlohmann::json userId = nullptr;
    nlohmann::json deviceId = nullptr;
    std::vector<Call> calls;
    rt::ExtensionContext* context = nullptr;

    // Delivered in the next slot, as a phone would.
    void raise(const std::string& code, const nlohmann::json& payload);
    bool called(const std::string& function) const;
    int count(const std::string& function) const;
    // The lines the native log got, in order.
    std::vector<std::string> nativeLog() const;
};

rt::ContextOptions optionsFor(rt::Persona persona);

// A fresh runtime on one persona with the fake native half installed, and fresh game and SDK
// statics for each test.
class ServicesFixture : public testing_support::RuntimeFixture {
  protected:
    explicit ServicesFixture(rt::Persona persona = rt::Persona::Android);
    ~ServicesFixture() override;

    // Each answer in a slot of its own.
    void ageGate(bool passed, std::optional<std::string> band, bool checkPrivacyPolicy);
    void privacy(bool accepted);
    void configUpdated();

    std::shared_ptr<FakeSdk> sdk_ = std::make_shared<FakeSdk>();
};

}  // namespace services_test
