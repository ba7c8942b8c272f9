// The date helpers' calendar rules and texts, and the season pass's
// remaining-time text on the server clock: days left, a last day that still
// "ends today", and "ended" only once the finish time has passed.
#include "WidgetScene.h"

#include "app/core/Constants.h"
#include "ui/widgets/TimeDateHelpers.h"

#include <cstdlib>

namespace {

// Fixture for tests of date rules and date texts. It pins the process to UTC on top of the widget
// scene, which loads the English texts the name and season tests compare against. The server clock
// lives in a singleton, so each test that depends on it sets ServerTime itself before asking for a
// result.
struct TimeTexts : widgettest::WidgetScene {
    void SetUp() override {
        WidgetScene::SetUp();
        // Local time is universal time here, so the conversions are exact.
        setenv("TZ", "UTC", 1);
        // The C library may keep using the zone it read earlier, so the changed TZ has to be read
        // in explicitly before a test converts a time.
        tzset();
    }
    void TearDown() override {
        // The flag is global and outlives the fixture. Clearing it here rather than at the end of
        // a test also covers a test that stops early.
        Constants::usingRTL = false;
        WidgetScene::TearDown();
    }
};

DateTime D(int y, int m, int d, int h = 0, int min = 0, int s = 0) { return DateTime(y, m, d, h, min, s); }

}  // namespace

TEST_F(TimeTexts, TheNthWeekdayOfAMonth) {
    struct Case {
        int index, weekday, month, year;
        DateTime expected;
    };
    // Weekdays count from 0 for Sunday. January 2024 starts on a Monday, so its fifth Monday is 1
    // + 4 * 7 = 29. In February 2023 the Mondays are 6, 13, 20 and 27; a fifth would fall in
    // March, so NoDate is expected instead of a date in the wrong month.
    const Case cases[] = {
        {5, 1, 2, 2023, TimeDateHelpers::NoDate()},  // February 2023 has four Mondays
        {5, 1, 1, 2024, D(2024, 1, 29)},
        {1, 0, 13, 2023, D(2024, 1, 7)},  // month 13: January of the next year
        {2, 3, 3, 2024, D(2024, 3, 13)},
        {4, 6, 6, 2024, D(2024, 6, 22)},
        {9, 2, 5, 2024, D(2024, 5, 7)},  // any other index: the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeDateHelpers::GetNthDayOfMonth(c.index, c.weekday, c.month, c.year), c.expected)
            << c.index << " " << c.weekday << " " << c.month << " " << c.year;
}

TEST_F(TimeTexts, TheCurrentYearAndMonthAreTheServerClocks) {
    CustomerDataController::Instance().ServerTime = DateTime(2031, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    // Zero for month or year means "take it from the server clock": both are zero here, giving
    // July 2031, whose first Tuesday is the 1st. The next call fixes March and takes only the year
    // from the clock.
    EXPECT_EQ(TimeDateHelpers::GetNthDayOfMonth(1, 2, 0, 0), D(2031, 7, 1));
    EXPECT_EQ(TimeDateHelpers::GetNthDayOfMonth(1, 2, 3, 0), D(2031, 3, 4));
}

TEST_F(TimeTexts, MonthBoundsAndStamps) {
    // First, middle and last day of a leap February must all give the same bounds, and the 8
    // o'clock in the input must not leak into them.
    for (int day : {1, 14, 29}) {
        EXPECT_EQ(TimeDateHelpers::GetEndOfMonth(D(2024, 2, day, 8)), D(2024, 2, 29, 23, 59, 59));
        EXPECT_EQ(TimeDateHelpers::GetStartOfMonth(D(2024, 2, day, 8)), D(2024, 2, 1));
    }
    EXPECT_EQ(TimeDateHelpers::GetDaysInMonth(D(2023, 2, 3)), 28);
    // The century rule: 2000 divides by 400 and is a leap year, 1900 does not and keeps 28 days.
    EXPECT_EQ(TimeDateHelpers::GetDaysInMonth(D(2000, 2, 3)), 29);
    EXPECT_EQ(TimeDateHelpers::GetDaysInMonth(D(1900, 2, 3)), 28);
    EXPECT_EQ(TimeDateHelpers::TruncateDate(D(2024, 5, 6, 7, 8, 9)), D(2024, 5, 6));
    EXPECT_EQ(TimeDateHelpers::UnixTimeStampToDateTimeMilliseconds(0), D(1970, 1, 1));
    // One full day plus 3661 seconds, which is 1 hour, 1 minute and 1 second, so a mix-up between
    // the fields would show.
    EXPECT_EQ(TimeDateHelpers::UnixTimeStampToDateTime(86400 + 3661), D(1970, 1, 2, 1, 1, 1));
    EXPECT_EQ(TimeDateHelpers::LongUnixTimeStampToDateTime(1709424000), D(2024, 3, 3));
    EXPECT_EQ(TimeDateHelpers::UnixTimeStampToDateTimeMilliseconds(1709424000500).Millisecond(), 500);
    // February has no 31st, so the day is cut back to the month's last one. The next case crosses
    // the year end: month 11 + 3 = 14 becomes February 2025, with the hour kept.
    EXPECT_EQ(TimeDateHelpers::AddMonths(D(2024, 1, 31), 1), D(2024, 2, 29));
    EXPECT_EQ(TimeDateHelpers::AddMonths(D(2024, 11, 15, 6), 3), D(2025, 2, 15, 6));
    EXPECT_TRUE(TimeDateHelpers::IsStringDateChinese("played on 2023-07-04 at home"));
    EXPECT_FALSE(TimeDateHelpers::IsStringDateChinese("04/07/2023"));
    // Same shape as the accepted date, so the year's digits matter too, not just the dashes.
    EXPECT_FALSE(TimeDateHelpers::IsStringDateChinese("3023-07-04"));
}

TEST_F(TimeTexts, PatternsAndNames) {
    const DateTime d = D(2024, 3, 3, 9, 5);  // a Sunday
    struct Case {
        std::string shown, expected;
    };
    // The texts are produced while this array is being filled, so all of them use the
    // left-to-right patterns. The fixture pattern alone leaves the hour unpadded, "9:05" against
    // "09:05". Numbers just outside 0-6 for days and 1-12 for months give an empty name.
    const Case cases[] = {
        {TimeDateHelpers::FormatShortDateForVersion(d), "03 Mar 2024"},
        {TimeDateHelpers::FormatShortDateForFixture(d), "03 Mar 9:05"},
        {TimeDateHelpers::FormatDayAndTimeForVersion(d), "Sun 09:05"},
        {TimeDateHelpers::FormatShorterDateForVersion(d), "03/03/24"},
        {TimeDateHelpers::FormatTimeOnly(d), "09:05"},
        {TimeDateHelpers::FormatYearOnly(d), "2024"},
        {TimeDateHelpers::FormatDayInNumberOnly(d), "03"},
        {TimeDateHelpers::FormatDay(d), "Sun"},
        {TimeDateHelpers::FormatMonthOnly(d), "Mar"},
        {TimeDateHelpers::GetCurrentDateString(d), "3 Mar 2024"},
        {TimeDateHelpers::GetLongDayName(6), "Saturday"},
        {TimeDateHelpers::GetShortDayName(d), "Sun"},
        {TimeDateHelpers::GetShortDayNameByDay(3), "Wed"},
        {TimeDateHelpers::GetShortMonthName(12), "Dec"},
        {TimeDateHelpers::GetFullMonthName(9), "September"},
        {TimeDateHelpers::GetFullMonthName(d), "March"},
        {TimeDateHelpers::GetLongDayName(7), ""},
        {TimeDateHelpers::GetShortMonthName(0), ""},
        {TimeDateHelpers::GetFullMonthName(13), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
    // Must come after the table above is built; from here the same date gives an all-number
    // version date and full day and month names.
    Constants::usingRTL = true;
    EXPECT_EQ(TimeDateHelpers::FormatShortDateForVersion(d), "03/03/2024");
    EXPECT_EQ(TimeDateHelpers::FormatDay(d), "Sunday");
    EXPECT_EQ(TimeDateHelpers::FormatMonthOnly(d), "March");
}

TEST_F(TimeTexts, TheSeasonPassTextCountsOnTheServerClock) {
    auto& customer = CustomerDataController::Instance();
    const DateTime finish(2030, 6, 30, 12, 0, 0, 0, DateTimeKind::Utc);
    customer.SeasonFinishTime = finish;
    struct Case {
        TimeSpan before;  // server time = finish - before
        std::string text;
    };
    // Whole days decide the text: 5 days 3 hours counts as 5, 1 day 1 hour takes the singular, and
    // 23 hours leaves 0 days but is still before the finish.
    const Case cases[] = {
        {TimeSpan::FromDays(5) + TimeSpan::FromHours(3), "5 days left"},
        {TimeSpan::FromDays(2), "2 days left"},
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(1), "1 day left"},
        {TimeSpan::FromHours(23), "Season ends today"},  // the last day: not yet ended
        {TimeSpan::FromMinutes(1), "Season ends today"},
        {TimeSpan::FromMinutes(-1), "Season ended"},  // past the finish time
        {TimeSpan::FromDays(-3), "Season ended"},
    };
    for (const Case& c : cases) {
        // A negative span moves the clock past the finish: minus one minute puts the server at
        // 12:01 against a 12:00 finish.
        customer.ServerTime = finish - c.before;
        EXPECT_EQ(customer.GetBattlePassEndDate(), c.text) << c.before.TotalSeconds();
    }
}

TEST_F(TimeTexts, EveryKeyTheWidgetsShowHasAnEnglishText) {
    // A text containing "###" counts as a missing translation in the checks below.
    std::vector<std::string> keys = {"gvx-empty", "gvx-pages", "w", "l", "d", "gvx-days-left", "gvx-day-left",
                                     "gvx-season-ends-today", "gvx-season-ended", "million", "thousand"};
    for (const char* a : {"tackling", "passing", "strength", "finishing", "pace", "dribbling", "longPassing",
                          "commandOfArea", "distribution", "handling", "oneOnOnes", "shotStopping", "positioning",
                          "savingPenalties"})
        keys.push_back(std::string("attr-") + a);
    for (const char* p : {"gk", "rb", "lb", "cb", "dmc", "mc", "amc", "lw", "fc", "rw", "d", "dm", "m", "am", "f", "r",
                          "l", "c"})
        keys.push_back(std::string("gvx-pos-") + p);
    for (int i = 0; i < 7; ++i) {
        // An empty name contains no "###" and would slip through the next two checks, so emptiness
        // is tested separately.
        EXPECT_FALSE(TimeDateHelpers::GetLongDayName(i).empty());
        EXPECT_EQ(TimeDateHelpers::GetShortDayNameByDay(i).find("###"), std::string::npos);
        EXPECT_EQ(TimeDateHelpers::GetLongDayName(i).find("###"), std::string::npos);
    }
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(TimeDateHelpers::GetShortMonthName(m).find("###"), std::string::npos) << m;
        EXPECT_EQ(TimeDateHelpers::GetFullMonthName(m).find("###"), std::string::npos) << m;
    }
    for (const std::string& key : keys) EXPECT_EQ(Translation::GetText(key).find("###"), std::string::npos) << key;
}
