#include "runtime/json_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

namespace {

constexpr std::size_t MiB = 1024 * 1024;

// Each limit lies far above any real document of its kind. Payloads nest at most half as deep
// as files: a payload that a native half keeps in its file sits a few levels down there and must
// still read back.
constexpr struct {
    JsonSource source;
    JsonLimits limits;
} LIMITS[] = {
    {JsonSource::SaveFile, {1 * MiB, 128}},      // a real save is a few hundred bytes
    {JsonSource::StandInState, {4 * MiB, 128}},  // sdk.json: a few kilobytes of player data
    {JsonSource::ShippedData, {4 * MiB, 128}},   // the shipped files are under 5 KB
    {JsonSource::AssetFile, {16 * MiB, 128}},    // the largest asset file is under 80 KB
    {JsonSource::NativeText, {4 * MiB, 64}},     // may carry the catalogue or the player data
};

// The library's own document builder, stopped at the first list or object too deep: the parser
// ends there, before anything deeper is built.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    using Builder = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

  public:
    DepthLimitedBuilder(nlohmann::json& result, int maxDepth)
        : Builder(result, true), maxDepth_(maxDepth) {}

    bool start_object(std::size_t elements) { return enter() && Builder::start_object(elements); }
    bool end_object() { return leave() && Builder::end_object(); }
    bool start_array(std::size_t elements) { return enter() && Builder::start_array(elements); }
    bool end_array() { return leave() && Builder::end_array(); }

    bool tooDeep() const { return tooDeep_; }

  private:
    bool enter() {
        tooDeep_ = ++depth_ > maxDepth_;
        return !tooDeep_;
    }
    bool leave() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

JsonLimits limitsFor(JsonSource source) {
    for (const auto& entry : LIMITS)
        if (entry.source == source) return entry.limits;
    return LIMITS[0].limits;
}

JsonReading readJson(std::string_view text, JsonSource source) {
    const JsonLimits limits = limitsFor(source);
    JsonReading reading;
    if (text.size() > limits.maxBytes) {
        reading.error = "is longer than " + std::to_string(limits.maxBytes) + " bytes";
        return reading;
    }
    nlohmann::json value;
    DepthLimitedBuilder builder(value, limits.maxDepth);
    try {
        if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
            reading.value = std::move(value);
        } else if (builder.tooDeep()) {
            reading.error = "nests deeper than " + std::to_string(limits.maxDepth) + " levels";
        } else {
            reading.error = "is not JSON";
        }
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number too big for a double is an out_of_range error.
        reading.error = error.what();
    }
    return reading;
}

JsonFileReading readJsonFile(const std::filesystem::path& file, JsonSource source) {
    JsonFileReading reading;
    const std::size_t maxBytes = limitsFor(source).maxBytes;
    // Not blocking: a named pipe in place of the file must not hang the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reading.missing = errno == ENOENT;
        reading.error = std::string("cannot be read: ") + std::strerror(errno);
        return reading;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        reading.error = "is not a file";
        return reading;
    }
    // The size on disk is only a first guess: the file may grow while it is read.
    std::string text;
    if (static_cast<std::size_t>(info.st_size) <= maxBytes)
        text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    int failure = 0;
    while (text.size() <= maxBytes) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = errno;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (failure != 0) {
        reading.error = std::string("cannot be read: ") + std::strerror(failure);
        return reading;
    }
    JsonReading parsed = readJson(text, source);
    reading.value = std::move(parsed.value);
    reading.error = std::move(parsed.error);
    if (reading.value) reading.text = std::move(text);
    return reading;
}

}  // namespace rt
