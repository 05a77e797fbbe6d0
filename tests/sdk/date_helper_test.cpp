/*
 * Checks how dates are written as text and parsed from it, in time zones the tests choose
 * themselves. Each zone is set through TZ, and the expected text depends on the one set last; the
 * fixture puts the old value back at the end. Parsing has three outcomes that the tests keep
 * apart: no date, a date that is present but invalid, and a valid one.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <gtest/gtest.h>

#include "sdk/nativeextensions/sdk/helpers/date_helper.h"

namespace sdk_tests {
namespace {

using sdk::helpers::Date;
using sdk::helpers::DateHelper;

// Runs with a fixed local zone (POSIX form: the offset is the one to add to local time).
class ZoneTest : public ::testing::Test {
  protected:
    void zone(const char* tz) {
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; without it a conversion may go on using the previous
        // zone.
        tzset();
    }
    void SetUp() override {
        const char* old = std::getenv("TZ");
        if (old != nullptr) saved_ = old;
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A local date and time, as a date.
    Date local(int y, int mo, int d, int h, int mi, int s, int ms) {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        // A negative value lets mktime work out for itself whether summer time applies.
        tm.tm_isdst = -1;
        // mktime gives whole seconds, so they are scaled to milliseconds before ms is added.
        return Date{
            std::chrono::milliseconds(static_cast<long long>(std::mktime(&tm)) * 1000 + ms)};
    }

    // Stays absent when TZ was not set, so that tear-down removes the variable; an empty TZ would
    // not mean the same as none.
    std::optional<std::string> saved_;
};

TEST_F(ZoneTest, WritesLocalTimeWithSevenFractionDigitsAndTheZone) {
    zone("UTC-1");
    // The fraction is the milliseconds padded to three digits and followed by four zeros: 45
    // becomes 0450000.
    EXPECT_EQ(DateHelper::ToRFC3999(local(2019, 3, 7, 9, 5, 3, 45)),
              "2019-03-07T09:05:03.0450000+01:00");
    EXPECT_EQ(DateHelper::ToRFC3999(local(2019, 3, 7, 9, 5, 3, 5)),
              "2019-03-07T09:05:03.0050000+01:00");
    EXPECT_EQ(DateHelper::ToRFC3999(local(2019, 3, 7, 9, 5, 3, 999)),
              "2019-03-07T09:05:03.9990000+01:00");
    // The sign is the reverse of the written one: IST-5:30 comes out as +05:30, and BRT3 below as
    // -03:00.
    zone("IST-5:30");
    EXPECT_EQ(DateHelper::ToRFC3999(local(2020, 12, 31, 23, 59, 59, 0)),
              "2020-12-31T23:59:59.0000000+05:30");
    zone("BRT3");
    EXPECT_EQ(DateHelper::ToRFC3999(local(2001, 1, 2, 3, 4, 5, 6)),
              "2001-01-02T03:04:05.0060000-03:00");
    zone("UTC0");
    EXPECT_EQ(DateHelper::ToRFC3999(local(1999, 1, 1, 0, 0, 0, 0)),
              "1999-01-01T00:00:00.0000000+00:00");
}

TEST_F(ZoneTest, AnAbsentOrInvalidDateGivesAbsentText) {
    EXPECT_EQ(DateHelper::ToRFC3999(std::nullopt), std::nullopt);
    EXPECT_EQ(DateHelper::ToRFC3999(Date{}), std::nullopt);
}

TEST_F(ZoneTest, ParsesNineteenCharactersByPositionAsLocalTime) {
    zone("UTC-1");
    auto date = DateHelper::ParseDateFromString("2019-03-07T09:05:03");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(DateHelper::ToRFC3999(date), "2019-03-07T09:05:03.0000000+01:00");
    // The separators are not checked.
    EXPECT_EQ(DateHelper::ToRFC3999(DateHelper::ParseDateFromString("2019x03x07 09x05x03")),
              "2019-03-07T09:05:03.0000000+01:00");
}

TEST_F(ZoneTest, OtherLengthsGiveAbsentAndNonDigitsAnInvalidDate) {
    EXPECT_EQ(DateHelper::ParseDateFromString(std::nullopt), std::nullopt);
    // Eighteen characters here and twenty in the next line: one off in either direction is enough
    // for no date at all.
    EXPECT_EQ(DateHelper::ParseDateFromString("2019-03-07T09:05:0"), std::nullopt);
    EXPECT_EQ(DateHelper::ParseDateFromString("2019-03-07T09:05:033"), std::nullopt);
    // The length is right but the month holds a letter, so a date comes back that is not valid.
    // Callers have to check both presence and validity.
    auto bad = DateHelper::ParseDateFromString("2019-0a-07T09:05:03");
    ASSERT_TRUE(bad.has_value());
    EXPECT_FALSE(bad->valid());
}

// mktime answers -1 for the second before 1970 UTC: in UTC that is 23:59:59 on the last day
// of 1969, five and a half hours ahead it is 05:29:59 on the first day of 1970.
TEST_F(ZoneTest, TheSecondBeforeTheEpochAndTheEpochParseInEveryZone) {
    // With the zone data missing, the C library may fall back to UTC, and the Kolkata rows would
    // fail with misleading numbers.
    ASSERT_TRUE(std::filesystem::exists("/usr/share/zoneinfo/Asia/Kolkata"))
        << "the time zone data (Debian package tzdata) is missing";
    // Kolkata is 19800 seconds ahead of UTC. Its last second of 1969 lies one second before local
    // midnight, which gives -1 - 19800 = -19801.
    const struct {
        const char* zone;
        const char* text;
        long long seconds;  // since 1970 UTC
        const char* written;
    } cases[] = {
        {"UTC", "1969-12-31T23:59:59", -1, "1969-12-31T23:59:59.0000000+00:00"},
        {"UTC", "1970-01-01T00:00:00", 0, "1970-01-01T00:00:00.0000000+00:00"},
        {"Asia/Kolkata", "1970-01-01T05:29:59", -1, "1970-01-01T05:29:59.0000000+05:30"},
        {"Asia/Kolkata", "1970-01-01T05:30:00", 0, "1970-01-01T05:30:00.0000000+05:30"},
        {"Asia/Kolkata", "1969-12-31T23:59:59", -19801, "1969-12-31T23:59:59.0000000+05:30"},
    };
    for (const auto& c : cases) {
        zone(c.zone);
        auto date = DateHelper::ParseDateFromString(c.text);
        ASSERT_TRUE(date.has_value()) << c.zone << " " << c.text;
        ASSERT_TRUE(date->valid()) << c.zone << " " << c.text;
        EXPECT_EQ(date->sinceEpoch->count(), c.seconds * 1000) << c.zone << " " << c.text;
        EXPECT_EQ(DateHelper::ToRFC3999(date), c.written) << c.zone;
    }
}

TEST_F(ZoneTest, AYearBeyondTheRangeOfDatesGivesAnInvalidDate) {
    zone("UTC0");
    // Each year field is still four characters wide, so the texts pass the length check and yield
    // a date, though not a valid one.
    for (const char* text : {"9e99-01-01T00:00:00", "9e8 -01-01T00:00:00", "-9e9-01-01T00:00:00"}) {
        auto date = DateHelper::ParseDateFromString(text);
        ASSERT_TRUE(date.has_value()) << text;
        EXPECT_FALSE(date->valid()) << text;
    }
    EXPECT_TRUE(DateHelper::ParseDateFromString("9999-12-31T23:59:59")->valid());
}

}  // namespace
}  // namespace sdk_tests
