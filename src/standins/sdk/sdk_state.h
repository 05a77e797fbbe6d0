#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace standins::sdk {

// What the SDK's native half keeps between runs, in sdk.json of the data directory: the
// player's answers to the age gate and the privacy policy, the stored privacy value, the
// player's identifiers and the player data. Written atomically; a damaged file is moved aside,
// never overwritten.
class SdkState {
  public:
    explicit SdkState(std::filesystem::path file);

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

    const std::filesystem::path& file() const { return file_; }

  private:
    void load();
    void save() const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace standins::sdk
