#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/store.h"

namespace standins::sdk {

// What the SDK's native half keeps between runs, in sdk.json of the data directory: the
// player's answers to the age gate and the privacy policy, the stored privacy value, the
// player's identifiers and the player data. A store of the runtime's that traces nothing:
// written atomically at each change, a damaged file moved aside, never overwritten.
class SdkState {
  public:
    static constexpr const char* STORE_NAME = "sdk";

    explicit SdkState(rt::Storage& storage);

    std::optional<int> age() const;
    std::optional<std::string> privacy() const;
    std::optional<double> privValue() const;
    std::optional<std::string> text(const char* key) const;
    std::optional<nlohmann::json> value(const char* key) const;

    // Each setter writes the file, unless the value is the one it holds already.
    void setAge(int age);
    void setPrivacy(const std::string& answer);
    void setPrivValue(double value);
    void setText(const char* key, const std::string& value);
    void setValue(const char* key, const nlohmann::json& value);

    const std::filesystem::path& file() const { return store_->file(); }

  private:
    std::shared_ptr<rt::LocalStore> store_;
};

}  // namespace standins::sdk
