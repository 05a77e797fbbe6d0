/*
 * Keeps named key-value stores in memory and saves each to its own JSON file. Opening a store
 * reads its file at once; a file that cannot be used is set aside and the store starts empty.
 * Changes touch only memory until a flush, which writes immediately or, while a hold is alive,
 * marks the store as pending for the end of the last hold. Storage and the stores it opens share
 * one hold counter, and a store remembers the bytes and stamp of its file to skip needless writes.
 */
#include "runtime/store.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "runtime/context.h"
#include "runtime/files.h"

namespace rt {

namespace {

void message(const std::string& text) {
    std::fprintf(stderr, "pxm2: %s\n", text.c_str());
}

// The reader gives small non-negative numbers an unsigned type; the game wrote ints. The
// reader's depth limit bounds the recursion.
void normaliseIntegers(nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        // A 5 read as unsigned becomes a signed 5; a number above 9223372036854775807 does not fit
        // and keeps its unsigned type.
        auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            value = static_cast<std::int64_t>(n);
    } else if (value.is_structured()) {
        for (auto& element : value)
            normaliseIntegers(element);
    }
}

}  // namespace

LocalStore::LocalStore(std::filesystem::path file, std::string name, StoreOptions options)
    : file_(std::move(file)), name_(std::move(name)), options_(options) {
    load();
}

// Gives nothing when the file cannot be examined, as when it is missing. Seconds and nanoseconds
// are joined into one count: 2 s and 5 ns become 2000000005.
std::optional<LocalStore::Stamp> LocalStore::stampOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return Stamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                 static_cast<std::uint64_t>(info.st_size),
                 static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000u +
                     static_cast<std::uint64_t>(info.st_mtim.tv_nsec)};
}

void LocalStore::remember(std::string bytes) {
    auto stamp = stampOf(file_);
    // Without a stamp nothing is remembered, so the next flush writes the file rather than
    // trusting old knowledge.
    onDisk_.reset();
    if (stamp) onDisk_ = OnDisk{std::move(bytes), *stamp};
}

void LocalStore::load() {
    JsonFileReading reading = readJsonFile(file_, options_.source);
    // No file yet is no error: the values stay an empty object and onDisk_ stays unset, so the
    // first flush writes even an empty store.
    if (reading.missing) return;
    if (!reading.value) return setAside(reading.error);
    if (!reading.value->is_object()) return setAside("does not hold an object");
    normaliseIntegers(*reading.value);
    values_ = std::move(*reading.value);
    remember(std::move(reading.text));
}

void LocalStore::setAside(const std::string& why) {
    // The store starts empty, but the damaged file stays for whoever wants to look at it.
    KeptAside kept = moveAside(file_);
    const std::string what = "store " + name_ + ": " + file_.string() + " " + why;
    if (!kept.at) {
        // Nothing clears this flag again, so each later flush of this store object returns false.
        keepDamaged_ = true;
        message(what + " and " + kept.error + "; starting afresh without writing over it");
        return;
    }
    movedAside_ = kept.at;
    message(what + (kept.copied ? "; copied to " : "; moved aside to ") + kept.at->string() +
            " and starting afresh");
}

bool LocalStore::has(std::string_view key) const {
    return values_.contains(key);
}

std::optional<nlohmann::json> LocalStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
}

void LocalStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void LocalStore::clear() {
    values_ = nlohmann::json::object();
}

bool LocalStore::flush() {
    // Traced ahead of the tests below, so a refused, held back or unchanged flush leaves its line
    // too.
    if (options_.traced)
        if (Context* context = Context::tryCurrent()) context->trace().line("save " + name_);
    if (keepDamaged_) {
        message("store " + name_ + ": not written, " + file_.string() +
                " is damaged and could not be moved aside");
        return false;
    }
    // holds_ is null for a store made without a Storage, which then writes at once. While held,
    // true means only that the save is queued; a later failure shows on standard error.
    if (holds_ && *holds_ > 0) {
        pending_ = true;
        return true;
    }
    return write();
}

bool LocalStore::write() {
    // Cleared before anything can fail, so a failed write is tried again only after another flush.
    pending_ = false;
    // Bytes of a text that are not UTF-8 are written as the replacement character rather than
    // losing the whole save.
    std::string data = values_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The newline belongs to the compared bytes as well, so it must be added before the test
    // below.
    data += '\n';
    // Unchanged bytes in an untouched file are not written again.
    if (onDisk_ && onDisk_->bytes == data && stampOf(file_) == onDisk_->stamp) return true;
    std::string why;
    if (!writeFileAtomically(file_, data, why, beforeRename)) {
        message("store " + name_ + ": cannot write " + file_.string() + ": " + why);
        return false;
    }
    ++writes_;
    remember(std::move(data));
    return true;
}

Storage::WriteHold::WriteHold(Storage& storage) : storage_(storage) {
    // Holds nest: two of them take the count from 0 to 2, and only the step back to 0 writes.
    ++*storage_.holds_;
}

Storage::WriteHold::~WriteHold() {
    if (--*storage_.holds_ == 0) storage_.writePending();
}

void Storage::writePending() {
    for (const auto& [name, store] : open_) {
        if (!store->pending_) continue;
        // This runs inside the destructor of a hold, where an escaping exception would end the
        // program. Catching it per store also lets the remaining stores be written.
        try {
            store->write();
        } catch (const std::exception& error) {
            // Only a crash test's hook throws here; the values stay for the next flush.
            message("store " + name + ": not written: " + error.what());
        }
    }
}

Storage::Storage(std::filesystem::path dataDir) {
    std::error_code ec;
    dataDir_ = std::filesystem::absolute(dataDir, ec);
    if (ec) dataDir_ = std::move(dataDir);
    std::filesystem::create_directories(dataDir_, ec);
    // The first test stops the condition early, so the message keeps the reason why the directory
    // could not be created.
    if (ec || !std::filesystem::is_directory(dataDir_, ec))
        message("data directory " + dataDir_.string() + " cannot be made (" +
                (ec ? ec.message() : std::string("not a directory")) + "); nothing will be saved");
}

std::shared_ptr<LocalStore> Storage::open(const std::string& name, StoreOptions options) {
    auto it = open_.find(name);
    if (it != open_.end()) return it->second;
    auto store = std::make_shared<LocalStore>(dataDir_ / (name + ".json"), name, options);
    // The counter is shared, not pointed into the Storage, so a store that outlives its Storage
    // still reads a valid count.
    store->holds_ = holds_;
    open_.emplace(name, store);
    return store;
}

std::size_t Storage::writes() const {
    std::size_t total = 0;
    for (const auto& [name, store] : open_)
        total += store->writes();
    return total;
}

std::filesystem::path Storage::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "pxm2";
    std::filesystem::path home;
    if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
        home = env;
    } else {
        // The strings of the found entry lie in this buffer, so the directory is copied into home
        // before the block ends.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
            found != nullptr && found->pw_dir != nullptr)
            home = found->pw_dir;
        else
            home = ".";
    }
    return home / ".local" / "share" / "pxm2";
}

}  // namespace rt
