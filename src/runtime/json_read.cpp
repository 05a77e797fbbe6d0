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
    {JsonSource::AssetFile, {4 * MiB, 128}},     // the largest asset file is about 100 KB
    {JsonSource::NativeText, {4 * MiB, 64}},     // may carry the catalogue or the player data
};

// Stops the parser at the first list or object too deep, before anything deeper is seen, and
// keeps the reason of any other refusal rather than throwing it. Handler takes the events.
template <class Handler>
class DepthLimited : public Handler {
  public:
    template <class... Args>
    explicit DepthLimited(int maxDepth, Args&&... args)
        : Handler(std::forward<Args>(args)...), maxDepth_(maxDepth) {}

    bool start_object(std::size_t elements) { return enter() && Handler::start_object(elements); }
    bool end_object() { return --depth_, Handler::end_object(); }
    bool start_array(std::size_t elements) { return enter() && Handler::start_array(elements); }
    bool end_array() { return --depth_, Handler::end_array(); }
    // Not only syntax: a number too big for a double is an out_of_range error.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        error_ = error.what();
        return false;
    }

    // Parses the whole text; gives nothing when it was read, else why not.
    std::optional<std::string> parse(std::string_view text) {
        try {
            if (nlohmann::json::sax_parse(text.begin(), text.end(), this)) return std::nullopt;
        } catch (const nlohmann::json::exception& error) {
            return error.what();
        }
        if (tooDeep_) return "nests deeper than " + std::to_string(maxDepth_) + " levels";
        if (!error_.empty()) return error_;
        return "is not JSON";
    }

  private:
    bool enter() {
        tooDeep_ = ++depth_ > maxDepth_;
        return !tooDeep_;
    }

    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::string error_;
};

// Hands the parser's events on to a JsonEvents.
class EventRelay {
  public:
    using json = nlohmann::json;

    explicit EventRelay(JsonEvents& events) : events_(events) {}

    bool null() { return events_.null(), true; }
    bool boolean(bool value) { return events_.boolean(value), true; }
    bool number_integer(json::number_integer_t value) { return events_.integer(value), true; }
    bool number_unsigned(json::number_unsigned_t value) {
        return events_.unsignedInteger(value), true;
    }
    bool number_float(json::number_float_t value, const json::string_t&) {
        return events_.real(value), true;
    }
    bool string(json::string_t& value) { return events_.string(value), true; }
    bool binary(json::binary_t&) { return false; }  // never in a JSON text
    bool start_object(std::size_t) { return events_.startObject(), true; }
    bool key(json::string_t& name) { return events_.key(name), true; }
    bool end_object() { return events_.endObject(), true; }
    bool start_array(std::size_t) { return events_.startArray(), true; }
    bool end_array() { return events_.endArray(), true; }

  private:
    JsonEvents& events_;
};

// The library's own document builder.
using DocumentBuilder = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

std::string tooLong(const JsonLimits& limits) {
    return "is longer than " + std::to_string(limits.maxBytes) + " bytes";
}

}  // namespace

JsonLimits limitsFor(JsonSource source) {
    for (const auto& entry : LIMITS)
        if (entry.source == source) return entry.limits;
    return LIMITS[0].limits;
}

std::optional<std::string> readJsonEvents(std::string_view text, JsonSource source,
                                          JsonEvents& events) {
    const JsonLimits limits = limitsFor(source);
    if (text.size() > limits.maxBytes) return tooLong(limits);
    return DepthLimited<EventRelay>(limits.maxDepth, events).parse(text);
}

JsonReading readJson(std::string_view text, JsonSource source) {
    const JsonLimits limits = limitsFor(source);
    JsonReading reading;
    if (text.size() > limits.maxBytes) {
        reading.error = tooLong(limits);
        return reading;
    }
    nlohmann::json value;
    if (auto refused = DepthLimited<DocumentBuilder>(limits.maxDepth, value, false).parse(text))
        reading.error = std::move(*refused);
    else
        reading.value = std::move(value);
    return reading;
}

FileText readSourceFile(const std::filesystem::path& file, JsonSource source) {
    FileText reading;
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
    std::string& text = reading.text;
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
        text.clear();
        reading.error = std::string("cannot be read: ") + std::strerror(failure);
    }
    return reading;
}

JsonFileReading readJsonFile(const std::filesystem::path& file, JsonSource source) {
    JsonFileReading reading;
    FileText read = readSourceFile(file, source);
    reading.missing = read.missing;
    if (!read.error.empty()) {
        reading.error = std::move(read.error);
        return reading;
    }
    JsonReading parsed = readJson(read.text, source);
    reading.value = std::move(parsed.value);
    reading.error = std::move(parsed.error);
    if (reading.value) reading.text = std::move(read.text);
    return reading;
}

}  // namespace rt
