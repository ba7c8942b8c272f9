#pragma once
// Date operations and date texts of the menus: start and end of a month,
// the n-th weekday of a month, Unix time stamps as dates in local time,
// fixed-pattern date texts (day, month, year, hours and minutes, English
// names for the "en-EN" locale) and the translated day and month names.
// "Now", where an operation needs it, is the server clock, never the
// device's. Stateless.
#include "platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

class TimeDateHelpers {
public:
    // Day 1 of the date's month at 00:00:00.
    static DateTime GetStartOfMonth(const DateTime& date);
    static DateTime GetFirstOfMonthDate(const DateTime& date) { return GetStartOfMonth(date); }
    // The month's last day at 23:59:59.
    static DateTime GetEndOfMonth(const DateTime& date);
    static int GetDaysInMonth(const DateTime& date);
    static int DaysInMonth(int year, int month);
    static DateTime TruncateDate(const DateTime& date);
    // The index-th weekday (Sunday 0) of the month (1 to 12; 13 is January
    // of the next year; 0 the current month) of the year (0 the current
    // year): 2 to 5 give the second to fifth, any other index the first.
    // A fifth that falls in the next month is the smallest date ("none").
    static DateTime GetNthDayOfMonth(int index, int weekday, int month, int year);
    // The smallest date, meaning none.
    static DateTime NoDate() { return DateTime::FromTicks(0); }
    // 1970-01-01 00:00:00 UTC plus the time, in local time.
    static DateTime UnixTimeStampToDateTime(std::int32_t seconds);
    static DateTime LongUnixTimeStampToDateTime(std::int64_t seconds);
    static DateTime UnixTimeStampToDateTimeMilliseconds(std::int64_t milliseconds);
    // Whether the text holds a date "yyyy-MM-dd" (year 1000 to 2999).
    static bool IsStringDateChinese(std::string_view text);
    // The date month by month: the same day, kept within the new month.
    static DateTime AddMonths(const DateTime& date, int months);

    // Pattern texts ("dd" day, "MM" month, "MMM" short month name, "yyyy",
    // "yy", "ddd" short day name, "HH" and "H" hours, "mm" minutes).
    static std::string Format(const DateTime& date, std::string_view pattern);
    static std::string FormatShortDateForVersion(const DateTime& date);
    static std::string FormatShortDateForFixture(const DateTime& date);
    static std::string FormatDayAndTimeForVersion(const DateTime& date) { return Format(date, "ddd HH:mm"); }
    static std::string FormatShorterDateForVersion(const DateTime& date) { return Format(date, "dd/MM/yy"); }
    static std::string FormatTimeOnly(const DateTime& date) { return Format(date, "HH:mm"); }
    static std::string FormatYearOnly(const DateTime& date) { return Format(date, "yyyy"); }
    static std::string FormatDayInNumberOnly(const DateTime& date) { return Format(date, "dd"); }
    // Right to left: the translated long day / full month name.
    static std::string FormatDay(const DateTime& date);
    static std::string FormatMonthOnly(const DateTime& date);

    // Translated names; empty outside Sunday 0 ... Saturday 6 and 1 ... 12.
    static std::string GetLongDayName(int weekday);
    static std::string GetShortDayName(const DateTime& date) { return GetShortDayNameByDay(date.DayOfWeek()); }
    static std::string GetShortDayNameByDay(int weekday);
    static std::string GetShortMonthName(int month);
    static std::string GetFullMonthName(int month);
    static std::string GetFullMonthName(const DateTime& date) { return GetFullMonthName(date.Month()); }
    // "3 Mar 2024": the day without a leading zero, the short month name and
    // the year.
    static std::string GetCurrentDateString(const DateTime& date);

private:
    static std::string Format(const DateTime& date, std::string_view pattern, std::string_view locale);
};
