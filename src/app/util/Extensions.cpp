/*
 * Implements week numbers, epoch conversions, tick rounding and two text helpers as free functions
 * that keep no state. The date functions work on ticks or calendar fields, and the three rounding
 * ones share a check that rejects a zero span before it is used as a divisor.
 */
#include "app/util/Extensions.h"

#include "app/core/Constants.h"

namespace Extensions {

std::uint8_t GetWeekOfYear(const DateTime& date) {
    const DateTime jan1(date.Year(), 1, 1);
    // The weekday of 1 January shifts the day count so that weeks turn on Sunday. With 1 January
    // on a Wednesday (3), Saturday the 4th gives (3 + 3) / 7 + 1 = 1 and Sunday the 5th gives (4 +
    // 3) / 7 + 1 = 2.
    return static_cast<std::uint8_t>((date.DayOfYear() - 1 + jan1.DayOfWeek()) / 7 + 1);
}

int GetWeekOfMonth(const DateTime& date) {
    const DateTime first(date.Year(), date.Month(), 1);
    return GetWeekOfYear(date) - GetWeekOfYear(first) + 1;
}

std::int64_t GetEpochSecondsLong(const DateTime& date) {
    return (date.Ticks() - Constants::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

std::int32_t GetEpochSeconds(const DateTime& date) { return static_cast<std::int32_t>(GetEpochSecondsLong(date)); }

DateTime FromEpochSeconds(const DateTime&, std::int64_t seconds) {
    return Constants::UnixEpochTime().AddSeconds(seconds);
}

namespace {
std::int64_t spanTicks(TimeSpan span) {
    if (span.ticks == 0) throw std::invalid_argument("rounding a date to a zero time span");
    return span.ticks;
}
}  // namespace

DateTime Round(const DateTime& date, TimeSpan span) {
    const std::int64_t s = spanTicks(span);
    return DateTime::FromTicks((date.Ticks() + s / 2 + 1) / s * s);
}

DateTime Floor(const DateTime& date, TimeSpan span) {
    const std::int64_t s = spanTicks(span);
    return DateTime::FromTicks(date.Ticks() / s * s);
}

DateTime Ceil(const DateTime& date, TimeSpan span) {
    const std::int64_t s = spanTicks(span);
    // Adding s - 1 carries all but exact multiples into the next step: with a span of 10 ticks, 20
    // stays 20 and 21 becomes 30.
    return DateTime::FromTicks((date.Ticks() + s - 1) / s * s);
}

std::string FirstLetterToUpperCaseOrConvertNullToEmptyString(const std::optional<std::string>& text) {
    if (!text || text->empty()) return {};
    std::string out = *text;
    if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

char32_t CheckForEmoji(char32_t c) {
    // Emoji blocks, their modifiers (skin tones sit in the first range), the
    // variation selectors, the zero-width joiner, the keycap mark, tag
    // characters and the symbols commonly drawn as emoji.
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kEmoji[] = {
        {0x00A9, 0x00A9},   {0x00AE, 0x00AE},   {0x200D, 0x200D},   {0x203C, 0x203C},   {0x2049, 0x2049},
        {0x20E3, 0x20E3},   {0x2122, 0x2122},   {0x2139, 0x2139},   {0x2194, 0x21AA},   {0x231A, 0x23FF},
        {0x24C2, 0x24C2},   {0x25AA, 0x25FE},   {0x2600, 0x27BF},   {0x2934, 0x2935},   {0x2B05, 0x2B55},
        {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297},   {0x3299, 0x3299},   {0xD800, 0xDFFF},
        {0xFE00, 0xFE0F},   {0x1F000, 0x1FAFF}, {0xE0020, 0xE007F},
    };
    if (c == U'?') return U'\0';
    // Both ends of a range are inclusive, so a single code point is listed as two equal values.
    for (const Range& r : kEmoji)
        if (c >= r.first && c <= r.last) return U'\0';
    return c;
}

}  // namespace Extensions
