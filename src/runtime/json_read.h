#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace rt {

// Where a JSON text comes from. Everything the program did not write in this run is read
// through this reader, so each kind of text has one size and one nesting limit, far above any
// real document of its kind: a deeper document is refused while it is parsed, so nothing that
// later walks a value (copying, comparing, writing, masking) can meet one deep enough to
// exhaust the stack.
enum class JsonSource {
    SaveFile,      // a store of the data directory: the game's save, the game service's file
    StandInState,  // what a native half keeps in the data directory (sdk.json)
    ShippedData,   // the native halves' shipped data files and a --remote-config file
    AssetFile,     // a file of the asset library
    NativeText,    // a status payload or a JSON text that crosses the native bridge
};

struct JsonLimits {
    std::size_t maxBytes;
    int maxDepth;  // levels of lists and objects, the outermost one counted
};

JsonLimits limitsFor(JsonSource source);

struct JsonReading {
    std::optional<nlohmann::json> value;  // absent when the text was refused
    std::string error;                    // why it was refused
};

// Parses one whole text. Never throws for what the text holds: a refused text gives no value
// and the reason.
JsonReading readJson(std::string_view text, JsonSource source);

// The values of one JSON text as they come, in document order, for a reader that builds its own
// values rather than a document.
class JsonEvents {
  public:
    virtual ~JsonEvents() = default;
    virtual void null() = 0;
    virtual void boolean(bool value) = 0;
    virtual void integer(std::int64_t value) = 0;           // a negative whole number
    virtual void unsignedInteger(std::uint64_t value) = 0;  // a whole number from 0 up
    virtual void real(double value) = 0;
    virtual void string(std::string_view value) = 0;
    virtual void startObject() = 0;
    virtual void key(std::string_view name) = 0;  // before each member's value
    virtual void endObject() = 0;
    virtual void startArray() = 0;
    virtual void endArray() = 0;
};

// Reads one whole text into the handler, within the source's limits and as readJson refuses.
// Gives nothing when the whole text was read, else why it was refused (the handler may have seen
// part of the text by then). Never throws for what the text holds.
std::optional<std::string> readJsonEvents(std::string_view text, JsonSource source,
                                          JsonEvents& events);

struct FileText {
    bool missing = false;  // there is no file: nothing was refused
    std::string text;      // the bytes read, when they were
    std::string error;     // when there is something but it was not read: why
};

// Reads a whole file into memory, never more than the source's size limit (a text that is longer
// is refused when it is read as JSON).
FileText readSourceFile(const std::filesystem::path& file, JsonSource source);

struct JsonFileReading {
    bool missing = false;  // there is no file: nothing was refused
    std::optional<nlohmann::json> value;
    std::string error;  // when there is something but it was not read: why
    std::string text;   // the bytes read, when they were
};

// Reads a whole file into memory (never more than the source's size limit) and parses it.
JsonFileReading readJsonFile(const std::filesystem::path& file, JsonSource source);

// A JSON number as an integer of type Int: a whole number when Int holds it, a real cut toward
// zero when the result fits. Anything else (no number, NaN, an infinity, out of range) gives
// nothing, never an undefined conversion.
template <class Int>
std::optional<Int> integerOf(const nlohmann::json& value) {
    static_assert(std::is_integral_v<Int>);
    using Limits = std::numeric_limits<Int>;
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<Int>(n);
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if constexpr (std::is_signed_v<Int>) {
            if (n < static_cast<std::int64_t>(Limits::min()) ||
                n > static_cast<std::int64_t>(Limits::max()))
                return std::nullopt;
        } else {
            if (n < 0 || static_cast<std::uint64_t>(n) > Limits::max()) return std::nullopt;
        }
        return static_cast<Int>(n);
    }
    if (value.is_number_float()) {
        double cut = std::trunc(value.get<double>());
        // Both bounds are powers of two, so exact as doubles; NaN fails every comparison.
        constexpr double low = static_cast<double>(Limits::min());
        constexpr double aboveHigh = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
        if (!(cut >= low && cut < aboveHigh)) return std::nullopt;
        return static_cast<Int>(cut);
    }
    return std::nullopt;
}

template <class Int>
Int integerOr(const nlohmann::json& value, Int fallback) {
    return integerOf<Int>(value).value_or(fallback);
}

}  // namespace rt
