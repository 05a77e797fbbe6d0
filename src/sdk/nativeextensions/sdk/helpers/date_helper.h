#pragma once

#include <chrono>
#include <optional>

#include "sdk/nativeextensions/sdk/helpers/json_helper.h"

namespace sdk::helpers {

// A point in time to the millisecond, or an invalid date (made from parts that are no numbers).
struct Date {
    std::optional<std::chrono::milliseconds> sinceEpoch;

    bool valid() const { return sinceEpoch.has_value(); }
    static Date fromTimePoint(std::chrono::system_clock::time_point point);
};

// Date texts of the native half, in local time.
class DateHelper {
  public:
    // 2019-03-07T09:05:03.0450000+01:00; absent for an absent or invalid date.
    static Text ToRFC3999(const std::optional<Date>& date);
    // Reads YYYY-MM-DDTHH:MM:SS by position as local time; absent unless 19 characters long.
    static std::optional<Date> ParseDateFromString(const Text& dateString);
};

}  // namespace sdk::helpers
