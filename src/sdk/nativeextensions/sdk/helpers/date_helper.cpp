#include "sdk/nativeextensions/sdk/helpers/date_helper.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace sdk::helpers {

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
    double parts[] = {part(0, 4), part(5, 2), part(8, 2), part(11, 2), part(14, 2), part(17, 2)};
    for (double value : parts)
        if (!std::isfinite(value)) return Date{};
    std::tm local{};
    local.tm_year = static_cast<int>(parts[0]) - 1900;
    local.tm_mon = static_cast<int>(parts[1]) - 1;
    local.tm_mday = static_cast<int>(parts[2]);
    local.tm_hour = static_cast<int>(parts[3]);
    local.tm_min = static_cast<int>(parts[4]);
    local.tm_sec = static_cast<int>(parts[5]);
    local.tm_isdst = -1;
    std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1)) return Date{};
    return Date{std::chrono::milliseconds(static_cast<long long>(when) * 1000)};
}

}  // namespace sdk::helpers
