#include "runtime/json_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

namespace {

constexpr std::size_t MiB = 1024 * 1024;

// A real save is a few hundred bytes, sdk.json a few kilobytes, the shipped data files and the
// configuration under 5 KB, the largest asset file under 80 KB. A payload may carry the player
// data or the catalogue. Payloads nest at most half as deep as files: a payload that a native
// half keeps in its file sits a few levels down there and must still read back.
constexpr struct {
    JsonSource source;
    JsonLimits limits;
} LIMITS[] = {
    {JsonSource::SaveFile, {1 * MiB, 128}},    {JsonSource::StandInState, {4 * MiB, 128}},
    {JsonSource::ShippedData, {4 * MiB, 128}}, {JsonSource::AssetFile, {16 * MiB, 128}},
    {JsonSource::NativeText, {4 * MiB, 64}},
};

// Thrown from inside the parser to stop it at the first level too deep.
struct TooDeep {};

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
    using Event = nlohmann::json::parse_event_t;
    // The depth a start event reports is its parent's: the outermost list or object has 0.
    auto guard = [&limits](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) &&
            depth >= limits.maxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        reading.value = nlohmann::json::parse(text.begin(), text.end(), guard);
    } catch (const TooDeep&) {
        reading.error = "nests deeper than " + std::to_string(limits.maxDepth) + " levels";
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
