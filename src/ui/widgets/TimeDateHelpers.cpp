/*
 * Holds three groups of functions that share small helpers. Calendar operations work on the
 * DateTime fields, and the Unix conversions all end in the milliseconds version. Date texts come
 * either from Format, with its fixed English names, or from Translation under keys that start with
 * "date-". Constants::usingRTL decides between the two for FormatDay and FormatMonthOnly.
 */
#include "ui/widgets/TimeDateHelpers.h"

#include "app/account/CustomerDataController.h"
#include "app/core/Constants.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"

#include <ctime>
#include <regex>

namespace {

constexpr const char* ShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* ShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Fills with zeros on the left: 7 at width 2 gives "07". A longer number is kept whole, never cut.
std::string Padded(int value, std::size_t width) {
    std::string s = std::to_string(value);
    while (s.size() < width) s = "0" + s;
    return s;
}

// Short and full names make separate keys, such as "date-Mar" and "date-March"; for May both are
// "date-May".
std::string Key(const char* prefix, const char* name) { return std::string(prefix) + name; }

// The server clock as a local date: what "now" means for the calendar.
DateTime ServerNowLocal() {
    const DateTime now = CustomerDataController::Instance().ServerTime;
    // The ticks are counted from the Unix epoch and cut to whole milliseconds, then go through the
    // same local conversion as any other stamp.
    const std::int64_t ms = (now.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    return TimeDateHelpers::UnixTimeStampToDateTimeMilliseconds(ms);
}

}  // namespace

int TimeDateHelpers::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap years only when divisible by 400: February has 29 days in 2000 but 28
    // in 1900.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && leap) return 29;
    // A month outside 1 to 12 gives 0 instead of reading past the table.
    return month >= 1 && month <= 12 ? days[month - 1] : 0;
}

int TimeDateHelpers::GetDaysInMonth(const DateTime& date) { return DaysInMonth(date.Year(), date.Month()); }

DateTime TimeDateHelpers::GetStartOfMonth(const DateTime& date) {
    // Passing the kind on keeps a local date local and a UTC date UTC.
    return DateTime(date.Year(), date.Month(), 1, 0, 0, 0, 0, date.Kind());
}

DateTime TimeDateHelpers::GetEndOfMonth(const DateTime& date) {
    // The milliseconds are 0, so a moment within the last second, such as 23:59:59.500, is later
    // than this end.
    return DateTime(date.Year(), date.Month(), GetDaysInMonth(date), 23, 59, 59, 0, date.Kind());
}

DateTime TimeDateHelpers::TruncateDate(const DateTime& date) { return date.Date(); }

DateTime TimeDateHelpers::AddMonths(const DateTime& date, int months) {
    // Counts months from year 0, so that division restores year and month across year ends. 31
    // January 2024 plus 1 gives 24289, which is year 2024, month 2, and the day is cut from 31 to
    // 29. Minus 1 gives 24287, December 2023.
    int index = date.Year() * 12 + (date.Month() - 1) + months;
    const int year = index / 12, month = index % 12 + 1;
    const int day = std::min(date.Day(), DaysInMonth(year, month));
    // Taken from the original date and added back below, so only the calendar day changes.
    const TimeSpan timeOfDay = date - date.Date();
    return DateTime(year, month, day, 0, 0, 0, 0, date.Kind()) + timeOfDay;
}

DateTime TimeDateHelpers::GetNthDayOfMonth(int index, int weekday, int month, int year) {
    // Zeros are filled in before month 13 is handled, so year 0 with month 13 means January after
    // the current server year.
    if (year == 0 || month == 0) {
        const DateTime now = ServerNowLocal();
        if (year == 0) year = now.Year();
        if (month == 0) month = now.Month();
    }
    if (month == 13) {
        month = 1;
        ++year;
    }
    // Starts on day 1 and steps forward to the first match, at most six steps for a weekday from 0
    // to 6.
    DateTime day(year, month, 1);
    while (day.DayOfWeek() != weekday) day = day + TimeSpan::FromDays(1);
    if (index >= 2 && index <= 5) {
        const DateTime nth = day + TimeSpan::FromDays(7 * (index - 1));
        // Only the fifth can leave the month: the fourth falls on day 28 at the latest (7 + 21). A
        // first match on the 3rd puts the fifth on the 31st; one on the 4th always misses.
        if (index == 5 && nth.Month() != month) return NoDate();
        return nth;
    }
    return day;
}

DateTime TimeDateHelpers::UnixTimeStampToDateTimeMilliseconds(std::int64_t milliseconds) {
    // Rounds down for negative times too, so the remainder stays within 0 to 999: -1 ms becomes
    // second -1 and 999 ms.
    const std::int64_t seconds = milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
    const std::int64_t rest = milliseconds - seconds * 1000;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Uses the time zone set on the device. The result counts years from 1900 and months from 0,
    // hence the additions below.
    localtime_r(&t, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec, static_cast<int>(rest), DateTimeKind::Local);
}

DateTime TimeDateHelpers::UnixTimeStampToDateTime(std::int32_t seconds) {
    // Widened before multiplying, because a 32-bit product would overflow beyond about 2.1 million
    // seconds.
    return UnixTimeStampToDateTimeMilliseconds(static_cast<std::int64_t>(seconds) * 1000);
}

DateTime TimeDateHelpers::LongUnixTimeStampToDateTime(std::int64_t seconds) {
    return UnixTimeStampToDateTimeMilliseconds(seconds * 1000);
}

bool TimeDateHelpers::IsStringDateChinese(std::string_view text) {
    // Compiled once, on the first call. The search accepts the date anywhere in the text, and the
    // day is matched against 01 to 31 whatever the month.
    static const std::regex date(R"(([12]\d{3}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])))");
    return std::regex_search(text.begin(), text.end(), date);
}

std::string TimeDateHelpers::Format(const DateTime& date, std::string_view pattern) {
    return Format(date, pattern, Helpers::GetLocale());
}

std::string TimeDateHelpers::Format(const DateTime& date, std::string_view pattern, std::string_view) {
    // Every locale this build writes for shows English names.
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Equal neighbouring characters form one run, and its length picks the form: for 3 March,
        // "d" gives "3", "dd" gives "03" and "ddd" the day name. Longer runs of d or M still give
        // the short name.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
            case 'd':
                if (run >= 3) out += ShortDays[date.DayOfWeek()];
                else out += run == 2 ? Padded(date.Day(), 2) : std::to_string(date.Day());
                break;
            case 'M':
                if (run >= 3) out += ShortMonths[date.Month() - 1];
                else out += run == 2 ? Padded(date.Month(), 2) : std::to_string(date.Month());
                break;
            case 'y': out += run >= 4 ? Padded(date.Year(), 4) : Padded(date.Year() % 100, 2); break;
            case 'H': out += run >= 2 ? Padded(date.Hour(), 2) : std::to_string(date.Hour()); break;
            case 'm': out += run >= 2 ? Padded(date.Minute(), 2) : std::to_string(date.Minute()); break;
            // Anything else, separators included, is copied as it stands, so "dd/MM/yy" gives
            // "03/03/24" for 3 March 2024.
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::string TimeDateHelpers::FormatShortDateForVersion(const DateTime& date) {
    // Only the Chinese form is made here; other locales go to Helpers.
    if (Helpers::GetLocale() == "zh-CN") return Format(date, "yyyy-MM-dd", "zh-CN");
    return Helpers::FormatShortDateForVersion(date);
}

std::string TimeDateHelpers::FormatShortDateForFixture(const DateTime& date) {
    const std::string locale = Helpers::GetLocale();
    if (locale == "zh-CN") return Format(date, "yyyy-MM-dd", locale);
    // Gives for example "03 Mar 9:05", with the hour unpadded. The Chinese form above carries no
    // time.
    return Format(date, "dd MMM H:mm", locale == "th-TH" && !Constants::usingRTL ? "en-EN" : locale);
}

std::string TimeDateHelpers::FormatDay(const DateTime& date) {
    return Constants::usingRTL ? GetLongDayName(date.DayOfWeek()) : Format(date, "ddd");
}

std::string TimeDateHelpers::FormatMonthOnly(const DateTime& date) {
    return Constants::usingRTL ? GetFullMonthName(date.Month()) : Format(date, "MMM");
}

std::string TimeDateHelpers::GetLongDayName(int weekday) {
    static constexpr const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                            "Saturday"};
    // The range is tested before the table is read, so a bad number gives an empty text and no
    // lookup.
    return weekday >= 0 && weekday <= 6 ? Translation::GetText(Key("date-", names[weekday])) : std::string();
}

std::string TimeDateHelpers::GetShortDayNameByDay(int weekday) {
    return weekday >= 0 && weekday <= 6 ? Translation::GetText(Key("date-", ShortDays[weekday])) : std::string();
}

std::string TimeDateHelpers::GetShortMonthName(int month) {
    return month >= 1 && month <= 12 ? Translation::GetText(Key("date-", ShortMonths[month - 1])) : std::string();
}

std::string TimeDateHelpers::GetFullMonthName(int month) {
    static constexpr const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? Translation::GetText(Key("date-", names[month - 1])) : std::string();
}

std::string TimeDateHelpers::GetCurrentDateString(const DateTime& date) {
    // The month goes through Translation, so unlike in Format it isn't fixed to English.
    return std::to_string(date.Day()) + " " + GetShortMonthName(date.Month()) + " " + Padded(date.Year(), 4);
}
