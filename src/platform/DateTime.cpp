#include "platform/DateTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian).
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

constexpr std::int64_t kDaysTo0001 = daysFromCivil(1, 1, 1);  // negative: days from 0001-01-01 to 1970

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw std::out_of_range("DateTime: no such date " + std::to_string(year) + "-" + std::to_string(month) +
                                "-" + std::to_string(day));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("DateTime: no such time of day");
    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                              kDaysTo0001;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
    return DateTime(ticks, kind);
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(ticks_, span.ticks, &ticks)) throw std::out_of_range("DateTime: ticks out of range");
    return FromTicks(ticks, kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(ticks_, span.ticks, &ticks)) throw std::out_of_range("DateTime: ticks out of range");
    return FromTicks(ticks, kind_);
}

DateTime DateTime::addScaled(std::int64_t count, std::int64_t ticksEach) const {
    std::int64_t span = 0;
    if (__builtin_mul_overflow(count, ticksEach, &span)) throw std::out_of_range("DateTime: ticks out of range");
    return *this + TimeSpan(span);
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return FromTicks(UnixEpochTicks + sinceEpoch * 10, DateTimeKind::Utc);
}

void DateTime::civil(int& year, int& month, int& day) const {
    civilFromDays(ticks_ / TimeSpan::TicksPerDay + kDaysTo0001, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    civil(y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    const int y = Year();
    const std::int64_t jan1 = daysFromCivil(y, 1, 1) - kDaysTo0001;
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - jan1) + 1;
}
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

std::string DateTime::ToIso8601() const {
    int y, m, d;
    civil(y, m, d);
    char buf[64];  // room for the longest text these fields can make: nothing is cut off
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", y, m, d, Hour(), Minute(), Second(),
                  static_cast<long long>(ticks_ % TimeSpan::TicksPerSecond), kind_ == DateTimeKind::Utc ? "Z" : "");
    return buf;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    auto number = [&](std::size_t digits, int& out) {
        if (pos + digits > text.size()) return false;
        for (std::size_t i = 0; i < digits; ++i)
            if (text[pos + i] < '0' || text[pos + i] > '9') return false;
        std::from_chars(text.data() + pos, text.data() + pos + digits, out);
        pos += digits;
        return true;
    };
    auto literal = [&](char c) {
        if (pos >= text.size() || text[pos] != c) return false;
        ++pos;
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!number(4, y) || !literal('-') || !number(2, mo) || !literal('-') || !number(2, d)) return std::nullopt;
    std::int64_t fractionTicks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    if (pos < text.size()) {
        if (!literal('T') && !literal(' ')) return std::nullopt;
        if (!number(2, h) || !literal(':') || !number(2, mi)) return std::nullopt;
        if (literal(':')) {
            if (!number(2, s)) return std::nullopt;
            if (literal('.')) {
                std::int64_t scale = TimeSpan::TicksPerSecond;
                std::size_t digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    scale /= 10;
                    fractionTicks += (text[pos] - '0') * scale;
                    ++pos;
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
            }
        }
        if (literal('Z')) {
            kind = DateTimeKind::Utc;
        } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            const bool negative = text[pos] == '-';
            ++pos;
            int oh = 0, om = 0;
            if (!number(2, oh) || !literal(':') || !number(2, om) || oh > 23 || om > 59) return std::nullopt;
            offsetTicks = (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
            kind = DateTimeKind::Utc;
        }
        if (pos != text.size()) return std::nullopt;
    }
    try {
        DateTime base(y, mo, d, h, mi, s, 0, kind);
        return FromTicks(base.ticks_ + fractionTicks - offsetTicks, kind);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}
