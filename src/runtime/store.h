#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt {

// A named key-value store kept as <data-dir>/<name>.json. Changes stay in memory until
// flush, which replaces the file atomically. Every plain value keeps its type.
class LocalStore {
public:
    LocalStore(std::filesystem::path file, std::string name);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    bool has(std::string_view key) const;
    // The value, or nothing when the key is absent (a stored null is a value).
    std::optional<nlohmann::json> get(std::string_view key) const;
    void set(const std::string& key, nlohmann::json value);
    void remove(std::string_view key);
    void clear();
    // Writes the whole store: temporary file, fsync, rename. Traces "save NAME".
    bool flush();

private:
    void load();

    std::filesystem::path file_;
    std::string name_;
    nlohmann::json values_ = nlohmann::json::object();
};

// Opens the stores of one data directory, which is created when missing.
class Storage {
public:
    explicit Storage(std::filesystem::path dataDir);
    // The same store object for the same name.
    std::shared_ptr<LocalStore> open(const std::string& name);
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // The default data directory: $XDG_DATA_HOME/pxm2, else ~/.local/share/pxm2.
    static std::filesystem::path defaultDataDir();

private:
    std::filesystem::path dataDir_;
    std::map<std::string, std::shared_ptr<LocalStore>> open_;
};

}  // namespace rt
