/*
 * Checks DateTime both as a count of ticks and as ISO 8601 text, each against dates worked out by
 * hand. The two tests share no state. Bad input has two outcomes: the constructor, FromTicks and
 * the arithmetic throw std::out_of_range, while ParseIso8601 returns nullopt.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(DateTimeTest, CivilDatesAndTicks) {
    const DateTime epoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks).Year(), 9999);

    const DateTime leap(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    // January has 31 days, so 29 February is day 31 + 29 = 60, counted from 1. DayOfWeek counts
    // from 0, which is Sunday.
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(leap.Hour(), 13);
    EXPECT_EQ(leap.Minute(), 45);
    EXPECT_EQ(leap.Second(), 30);
    EXPECT_EQ(leap.Millisecond(), 250);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2023, 1, 1).DayOfWeek(), 0);  // a Sunday

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    // Server times far out of range are refused, not wrapped.
    const DateTime now(2024, 1, 1);
    // Turning this many milliseconds into ticks would overflow 64 bits, so the range has to be
    // checked before multiplying.
    EXPECT_THROW(now.AddMilliseconds(INT64_MAX), std::out_of_range);
    EXPECT_THROW(now.AddMilliseconds(INT64_MIN), std::out_of_range);
    EXPECT_THROW(now + TimeSpan(INT64_MAX), std::out_of_range);
    EXPECT_THROW(now - TimeSpan(INT64_MIN), std::out_of_range);
    EXPECT_EQ(now.AddMilliseconds(1500).Millisecond(), 500);
}

TEST(DateTimeTest, Iso8601TextBothWays) {
    const DateTime utc(2023, 5, 17, 8, 9, 10, 123, DateTimeKind::Utc);
    // The fraction has seven digits, one for each power of ten down to a tick of 100 ns, so 123 ms
    // is written 1230000.
    EXPECT_EQ(utc.ToIso8601(), "2023-05-17T08:09:10.1230000Z");
    EXPECT_EQ(DateTime::ParseIso8601(utc.ToIso8601()), utc);
    EXPECT_EQ(DateTime::ParseIso8601("2023-05-17T08:09:10.123Z")->Kind(), DateTimeKind::Utc);
    // An offset becomes universal time.
    EXPECT_EQ(DateTime::ParseIso8601("2023-05-17T10:09:10.123+02:00"), utc);
    EXPECT_EQ(DateTime::ParseIso8601("2023-05-17"), DateTime(2023, 5, 17));
    for (const char* bad : {"", "2023-5-17", "2023-05-17T08", "2023-02-30T00:00:00Z", "2023-05-17T08:09:10Zjunk"})
        EXPECT_EQ(DateTime::ParseIso8601(bad), std::nullopt) << bad;
}

}  // namespace
