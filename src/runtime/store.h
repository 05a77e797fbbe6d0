#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/json_read.h"

namespace rt {

struct StoreOptions {
    // Each flush traces "save NAME"; a native half's own file is kept without a trace line.
    bool traced = true;
    // Which reader limits the file is held to.
    JsonSource source = JsonSource::SaveFile;
};

// A named key-value store kept as <data-dir>/<name>.json. Changes stay in memory until
// flush, which replaces the file atomically. Every plain value keeps its type.
class LocalStore {
  public:
    LocalStore(std::filesystem::path file, std::string name, StoreOptions options = {});

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    bool has(std::string_view key) const;
    // The value, or nothing when the key is absent (a stored null is a value).
    std::optional<nlohmann::json> get(std::string_view key) const;
    void set(const std::string& key, nlohmann::json value);
    void remove(std::string_view key);
    void clear();
    // Saves the whole store (tracing "save NAME"): temporary file, fsync, rename, so the file on
    // disk is always either the old one or the new one, whole. Bytes the file already holds are
    // not written again. While the storage holds writes back (during a slot), the file is written
    // once when the hold ends, however many flushes came. False when it failed, or when the file
    // is damaged and could not be moved aside; the values stay in memory for the next flush.
    bool flush();

    // How many times the file was written since the store was opened.
    std::size_t writes() const { return writes_; }

    // Where a damaged file was moved (or copied) when the store was opened, if it was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    // For crash tests: runs when the temporary file is whole on disk, before the rename.
    std::function<void(const std::filesystem::path& temp)> beforeRename;

  private:
    friend class Storage;
    // What identifies one version of the file on disk.
    struct Stamp {
        std::uint64_t device = 0, inode = 0, size = 0, modified = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct OnDisk {
        std::string bytes;
        Stamp stamp;
    };
    static std::optional<Stamp> stampOf(const std::filesystem::path& file);

    void load();
    void setAside(const std::string& why);
    bool write();
    void remember(std::string bytes);

    std::filesystem::path file_;
    std::string name_;
    StoreOptions options_;
    nlohmann::json values_ = nlohmann::json::object();
    std::optional<std::filesystem::path> movedAside_;
    // A damaged file that could not be moved aside is never written over.
    bool keepDamaged_ = false;
    // Flushed while writes were held back.
    bool pending_ = false;
    // The storage's count of holds, when the store was opened through one.
    std::shared_ptr<const int> holds_;
    // What the file holds, as far as this store knows.
    std::optional<OnDisk> onDisk_;
    std::size_t writes_ = 0;
};

// Opens the stores of one data directory, which is created when missing.
class Storage {
  public:
    // Holds the stores' writes back while it lives; when the last hold ends, each store flushed
    // meanwhile is written once.
    class WriteHold {
      public:
        explicit WriteHold(Storage& storage);
        ~WriteHold();
        WriteHold(const WriteHold&) = delete;
        WriteHold& operator=(const WriteHold&) = delete;

      private:
        Storage& storage_;
    };

    // The directory is made absolute, so paths handed out stay valid whatever the working
    // directory later is.
    explicit Storage(std::filesystem::path dataDir);
    // The same store object for the same name (with the options it was first opened with).
    std::shared_ptr<LocalStore> open(const std::string& name, StoreOptions options = {});
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The runtime holds writes back for the length of each slot.
    WriteHold holdWrites() { return WriteHold(*this); }
    // Files written by the stores opened here.
    std::size_t writes() const;

    // The default data directory: $XDG_DATA_HOME/pxm2, else ~/.local/share/pxm2 (the home
    // directory from $HOME, else from the user database).
    static std::filesystem::path defaultDataDir();

  private:
    void writePending();

    std::filesystem::path dataDir_;
    std::map<std::string, std::shared_ptr<LocalStore>> open_;
    std::shared_ptr<int> holds_ = std::make_shared<int>(0);
};

}  // namespace rt
