#pragma once

#include <filesystem>
#include <functional>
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
    // Writes the whole store: temporary file, fsync, rename, so the file on disk is always
    // either the old one or the new one, whole. Traces "save NAME". False when it failed; the
    // values stay in memory for the next flush.
    bool flush();

    // How many times the file was written since the store was opened.
    std::size_t writes() const { return writes_; }

    // Where a damaged file was moved when the store was opened, if it was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    // For crash tests: runs when the temporary file is whole on disk, before the rename.
    std::function<void(const std::filesystem::path& temp)> beforeRename;

  private:
    void load();
    void setAside(const std::string& why);

    std::filesystem::path file_;
    std::string name_;
    nlohmann::json values_ = nlohmann::json::object();
    std::optional<std::filesystem::path> movedAside_;
    // A damaged file that could not be moved aside is never written over.
    bool keepDamaged_ = false;
    std::size_t writes_ = 0;
};

// Opens the stores of one data directory, which is created when missing.
class Storage {
  public:
    // The directory is made absolute, so paths handed out stay valid whatever the working
    // directory later is.
    explicit Storage(std::filesystem::path dataDir);
    // The same store object for the same name.
    std::shared_ptr<LocalStore> open(const std::string& name);
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Files written by the stores opened here.
    std::size_t writes() const;

    // The default data directory: $XDG_DATA_HOME/pxm2, else ~/.local/share/pxm2 (the home
    // directory from $HOME, else from the user database).
    static std::filesystem::path defaultDataDir();

  private:
    std::filesystem::path dataDir_;
    std::map<std::string, std::shared_ptr<LocalStore>> open_;
};

}  // namespace rt
