#include "sdk/nativeextensions/sdk/helpers/date_helper.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace sdk::helpers {

namespace {

constexpr int kNoWeekday = -1;
// A date reaches at most 100 million days either side of 1970, as script dates do; this
// also keeps its milliseconds from overflowing.
constexpr long long kLastSecond = 100'000'000LL * 24 * 3600;

// One number of a date text and the calendar field it sets, less the field's base.
struct DatePart {
    double number;
    int base;
    int& field;

    // Cut toward zero; false for a number that no calendar field can hold (NaN included).
    bool store() const {
        double value = std::trunc(number) - base;
        if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
            return false;
        field = static_cast<int>(value);
        return true;
    }
};

}  // namespace

Date Date::fromTimePoint(std::chrono::system_clock::time_point point) {
    return Date{std::chrono::duration_cast<std::chrono::milliseconds>(point.time_since_epoch())};
}

Text DateHelper::ToRFC3999(const std::optional<Date>& date) {
    if (!date || !date->valid()) return std::nullopt;
    long long ms = date->sinceEpoch->count();
    long long seconds = ms / 1000;
    long long millis = ms % 1000;
    if (millis < 0) {
        millis += 1000;
        seconds -= 1;
    }
    std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return std::nullopt;
    long offset = local.tm_gmtoff;
    char sign = offset < 0 ? '-' : '+';
    long magnitude = offset < 0 ? -offset : offset;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03lld0000%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, millis, sign, magnitude / 3600,
                  (magnitude % 3600) / 60);
    return std::string(buffer);
}

std::optional<Date> DateHelper::ParseDateFromString(const Text& dateString) {
    if (!dateString || dateString->size() != 19) return std::nullopt;
    const std::string& text = *dateString;
    auto part = [&](std::size_t from, std::size_t count) {
        return JSONHelper::NumberFromText(std::string_view(text).substr(from, count));
    };
    std::tm local{};
    const DatePart parts[] = {
        {part(0, 4), 1900, local.tm_year}, {part(5, 2), 1, local.tm_mon},
        {part(8, 2), 0, local.tm_mday},    {part(11, 2), 0, local.tm_hour},
        {part(14, 2), 0, local.tm_min},    {part(17, 2), 0, local.tm_sec},
    };
    for (const DatePart& p : parts)
        if (!p.store()) return Date{};
    local.tm_isdst = -1;
    // mktime answers -1 both when it fails and for the last second before 1970 UTC; only a
    // success fills in the weekday.
    local.tm_wday = kNoWeekday;
    std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1) && local.tm_wday == kNoWeekday) return Date{};
    if (when > kLastSecond || when < -kLastSecond) return Date{};
    return Date{std::chrono::milliseconds(static_cast<long long>(when) * 1000)};
}

}  // namespace sdk::helpers
