#include "runtime/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "runtime/context.h"

namespace rt {

namespace {

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%S", &local);
    return buffer;
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

LocalStore::LocalStore(std::filesystem::path file, std::string name)
    : file_(std::move(file)), name_(std::move(name)) {
    load();
}

void LocalStore::load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto parsed = nlohmann::json::parse(text.str());
        if (!parsed.is_object()) throw std::runtime_error("not an object");
        values_ = std::move(parsed);
        return;
    } catch (const std::exception&) {
    }
    // Keep the damaged file for whoever wants to look at it; start empty.
    std::filesystem::path aside = file_;
    aside += ".bad-" + timestamp();
    std::filesystem::rename(file_, aside, ec);
    std::string message = "store " + name_ + ": " + file_.string() + " is damaged; moved aside to " +
                          aside.string() + " and starting afresh";
    if (Context* context = Context::tryCurrent(); context != nullptr && context->trace().enabled())
        context->trace().line("trace " + message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

bool LocalStore::has(std::string_view key) const { return values_.contains(key); }

std::optional<nlohmann::json> LocalStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it;
}

void LocalStore::set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }

void LocalStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void LocalStore::clear() { values_ = nlohmann::json::object(); }

bool LocalStore::flush() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temp = file_;
    temp += ".tmp";
    std::string data = values_.dump(1);
    data += '\n';
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok) {
        std::filesystem::rename(temp, file_, ec);
        ok = !ec;
    }
    if (!ok) std::filesystem::remove(temp, ec);
    if (ok) {
        // The rename itself lasts only once the directory is on disk too.
        int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    if (Context* context = Context::tryCurrent()) context->trace().line("save " + name_);
    return ok;
}

Storage::Storage(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
}

std::shared_ptr<LocalStore> Storage::open(const std::string& name) {
    auto it = open_.find(name);
    if (it != open_.end()) return it->second;
    auto store = std::make_shared<LocalStore>(dataDir_ / (name + ".json"), name);
    open_.emplace(name, store);
    return store;
}

std::filesystem::path Storage::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::filesystem::path(xdg) / "pxm2";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && *home != '\0' ? home : ".";
    return base / ".local" / "share" / "pxm2";
}

}  // namespace rt
