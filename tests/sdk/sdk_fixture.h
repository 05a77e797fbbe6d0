#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/native.h"
#include "sdk/nativeextensions/sdk/hexarind.h"
#include "support/runtime_fixture.h"

namespace sdk_tests {

using nlohmann::json;

// A native half that records every call and answers what the test tells it.
struct NativeRecorder {
    std::vector<std::pair<std::string, std::vector<json>>> calls;
    std::map<std::string, json> answers;
    std::set<std::string> failing;
    rt::ExtensionContext* context = nullptr;

    // The calls other than the native log, as "function args-json".
    std::vector<std::string> callLines() const;
};

class RecordingNative : public rt::NativeExtension {
  public:
    explicit RecordingNative(std::shared_ptr<NativeRecorder> recorder)
        : recorder_(std::move(recorder)) {}
    json call(const std::string& function, const std::vector<json>& args) override;
    std::optional<std::string> logText(const std::string& function,
                                       const std::vector<json>& args) const override;

  private:
    std::shared_ptr<NativeRecorder> recorder_;
};

rt::ContextOptions optionsFor(rt::Persona persona);

// A runtime of the given phone with the bridge's statics reset around each test.
class SdkFixture : public testing_support::RuntimeFixture {
  protected:
    explicit SdkFixture(rt::Persona persona = rt::Persona::Android);
    ~SdkFixture() override;

    // Installs the recording native half.
    std::shared_ptr<NativeRecorder> installRecorder();
    // Raises a status from the native side, as the native half would.
    void raise(const std::string& code, std::optional<std::string> level = std::nullopt);
    // Trace lines that start with one of the prefixes.
    std::vector<std::string> traceOf(std::initializer_list<std::string> prefixes);

    sdk::Hexarind& bridge() { return sdk::Hexarind::GetInstance(); }

    std::shared_ptr<NativeRecorder> recorder_;
};

}  // namespace sdk_tests
