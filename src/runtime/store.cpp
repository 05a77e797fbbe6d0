#include "runtime/store.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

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

void message(const std::string& text) {
    std::fprintf(stderr, "pxm2: %s\n", text.c_str());
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The reader gives small non-negative numbers an unsigned type; the game wrote ints.
void normaliseIntegers(nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            value = static_cast<std::int64_t>(n);
    } else if (value.is_structured()) {
        for (auto& element : value)
            normaliseIntegers(element);
    }
}

// A name beside `file` that no earlier damaged file has taken.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".bad-" + timestamp();
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec) || ec; ++n) {
        aside = file;
        aside += ".bad-" + timestamp() + "-" + std::to_string(n);
        if (n > 1000) break;
    }
    return aside;
}

}  // namespace

LocalStore::LocalStore(std::filesystem::path file, std::string name)
    : file_(std::move(file)), name_(std::move(name)) {
    load();
}

void LocalStore::load() {
    std::error_code ec;
    auto status = std::filesystem::status(file_, ec);
    if (!std::filesystem::exists(status)) return;
    if (!std::filesystem::is_regular_file(status)) return setAside("is not a file");
    std::ifstream in(file_, std::ios::binary);
    if (!in) return setAside("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) return setAside("is not valid JSON");
    if (!parsed.is_object()) return setAside("does not hold an object");
    normaliseIntegers(parsed);
    values_ = std::move(parsed);
}

void LocalStore::setAside(const std::string& why) {
    // The store starts empty, but the damaged file stays for whoever wants to look at it.
    std::filesystem::path aside = asideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        ec.clear();
        std::filesystem::copy_file(file_, aside, ec);
    }
    if (ec) {
        keepDamaged_ = true;
        message("store " + name_ + ": " + file_.string() + " " + why +
                " and cannot be moved aside (" + ec.message() +
                "); starting afresh without writing over it");
        return;
    }
    movedAside_ = aside;
    message("store " + name_ + ": " + file_.string() + " " + why + "; moved aside to " +
            aside.string() + " and starting afresh");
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
    if (Context* context = Context::tryCurrent()) context->trace().line("save " + name_);
    if (keepDamaged_) {
        message("store " + name_ + ": not written, " + file_.string() +
                " is damaged and could not be moved aside");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temp = file_;
    temp += ".tmp";
    // Bytes of a text that are not UTF-8 are written as the replacement character rather than
    // losing the whole save.
    std::string data = values_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    data += '\n';
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok && beforeRename) beforeRename(temp);
    if (ok) {
        std::filesystem::rename(temp, file_, ec);
        ok = !ec;
    }
    if (!ok) {
        message("store " + name_ + ": cannot write " + file_.string() + ": " +
                (ec ? ec.message() : std::string(std::strerror(errno))));
        std::filesystem::remove(temp, ec);
        return false;
    }
    ++writes_;
    // The rename itself lasts only once the directory is on disk too.
    int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

Storage::Storage(std::filesystem::path dataDir) {
    std::error_code ec;
    dataDir_ = std::filesystem::absolute(dataDir, ec);
    if (ec) dataDir_ = std::move(dataDir);
    std::filesystem::create_directories(dataDir_, ec);
    if (ec || !std::filesystem::is_directory(dataDir_, ec))
        message("data directory " + dataDir_.string() + " cannot be made (" +
                (ec ? ec.message() : std::string("not a directory")) + "); nothing will be saved");
}

std::shared_ptr<LocalStore> Storage::open(const std::string& name) {
    auto it = open_.find(name);
    if (it != open_.end()) return it->second;
    auto store = std::make_shared<LocalStore>(dataDir_ / (name + ".json"), name);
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
