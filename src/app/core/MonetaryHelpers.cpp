/*
 * Turns money amounts into short texts, rounds and steps them to even-looking values, and stores
 * the currency code in the preferences. The text code uses the double result of ToNearest
 * directly, while the integer methods pass theirs through toInt32, which clamps to 32 bits. Steps
 * come from tables of ascending bounds in which the first match decides, so the order of the
 * entries matters.
 */
#include "app/core/MonetaryHelpers.h"

#include "app/core/Translation.h"
#include "platform/Preferences.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Fixed-point text of a value with the given decimals, then its trailing
// zeros, ".", "," and "/" removed (each removal all copies at the end).
std::string fixedTrimmed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // The order matters: "100.00" first loses its zeros down to the point, then the point, and
    // ends as "100". The callers ask for two or three decimals, so the point shields the zeros of
    // the whole part.
    for (char c : {'0', '.', ',', '/'})
        while (!text.empty() && text.back() == c) text.pop_back();
    if (text.empty() || text == "-") text = "0";
    return text;
}

std::int32_t toInt32(double value) {
    // Written as a negated comparison so that NaN also lands here instead of reaching the cast,
    // which would be undefined for it.
    if (!(value >= std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

struct Band {
    double bound;
    std::int32_t step;
};

constexpr std::array<Band, 12> steppingBands{{{50, 2}, {100, 5}, {500, 25}, {1000, 50}, {5000, 250}, {10000, 500},
                                              {50000, 2500}, {100000, 5000}, {500000, 25000}, {1000000, 50000},
                                              {5000000, 250000}, {10000000, 500000}}};

// A bound itself belongs to the next band when going up and to the lower band in stepDown. From 50
// the step up is 5, to 55, and the step down is 2, to 48. Negative values take the smallest step.
std::int32_t stepUp(std::int32_t value) {
    for (const Band& b : steppingBands)
        if (value < b.bound) return b.step;
    return 1000000;
}

std::int32_t stepDown(std::int32_t value) {
    for (const Band& b : steppingBands)
        if (value <= b.bound) return b.step;
    return 1000000;
}

}  // namespace

const std::map<std::int32_t, std::string>& MonetaryHelpers::CONST_CURRENCY_SYMBOLS() {
    static const std::map<std::int32_t, std::string> table{{1, "£"}, {2, "€"}, {3, "$"}};
    return table;
}
const std::map<std::int32_t, double>& MonetaryHelpers::CONST_CURRENCY_CONVERSION() {
    static const std::map<std::int32_t, double> table{{1, 1.0}, {2, 1.1}, {3, 1.5}};
    return table;
}
const std::map<std::int32_t, std::string>& MonetaryHelpers::CONST_CURRENCY_SYMBOLS_CHINA() {
    static const std::map<std::int32_t, std::string> table{{4, "¥"}, {3, "$"}};
    return table;
}
const std::map<std::int32_t, double>& MonetaryHelpers::CONST_CURRENCY_CONVERSION_CHINA() {
    static const std::map<std::int32_t, double> table{{4, 9.07}, {3, 1.5}};
    return table;
}

double MonetaryHelpers::ToNearest(double number, double step) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double multiples = std::nearbyint(number / step);
    std::fesetround(mode);
    return multiples * step;
}

std::int32_t MonetaryHelpers::toNearest(double number, double step) { return toInt32(ToNearest(number, step)); }

// An exact multiple stays as it is; 101 with step 25 gives 125, and -30 gives -25, since ceil
// moves towards positive infinity.
std::int32_t MonetaryHelpers::toNearestUp(double number, double step) {
    return toInt32(std::ceil(number / step) * step);
}

// The size without its sign chooses the band, and the sign is put back in front of the currency
// sign at the end. Larger amounts are rounded more coarsely before they are scaled.
std::string MonetaryHelpers::GetValueText(double value, bool, std::string_view currencySign) {
    const double a = std::fabs(value);
    const std::string million = Translation::GetText("million");
    const std::string thousand = Translation::GetText("thousand");
    auto shown = [](double number, int decimals) { return fixedTrimmed(static_cast<float>(number), decimals); };
    std::string number;
    std::string unit;
    if (a >= 1e9) {
        number = shown(a / 1e9, 2);
        unit = "bn";
    } else if (a >= 1e7) {
        const double rounded = ToNearest(a, 500000);
        // Rounding can reach the next unit: 999,800,000 becomes 1,000,000,000 and is shown as
        // "1bn" rather than as 1000 million.
        if (rounded >= 1e9) {
            number = shown(rounded / 1e9, 2);
            unit = "bn";
        } else {
            number = shown(rounded / 1e6, 2);
            unit = million;
        }
    } else if (a >= 1e6) {
        number = shown(ToNearest(a, 250000) / 1e6, 2);
        unit = million;
    } else if (a >= 500000) {
        const double rounded = ToNearest(a, 50000);
        if (rounded >= 1e6) {
            number = shown(rounded / 1e6, 2);
            unit = million;
        } else {
            number = shown(rounded / 1e3, 2);
            unit = thousand;
        }
    } else if (a >= 100000) {
        number = shown(ToNearest(a, 1000) / 1e3, 2);
        unit = thousand;
    } else if (a >= 10000) {
        number = shown(ToNearest(a, 250) / 1e3, 2);
        unit = thousand;
    } else if (a >= 1000) {
        // Steps of 25 need three decimals in thousands: 1234 rounds to 1225 and shows as 1.225.
        number = shown(ToNearest(a, 25) / 1e3, 3);
        unit = thousand;
    } else {
        number = fixedTrimmed(a, 2);
    }
    std::string text = value < 0 ? "- " : "";
    text += currencySign;
    text += number;
    text += unit;
    return text;
}

std::int32_t MonetaryHelpers::RoundMonetaryValue(double amount) {
    static constexpr std::array<Band, 10> bands{{{250, 10}, {1000, 25}, {5000, 50}, {10000, 100}, {50000, 500},
                                                 {100000, 1000}, {500000, 5000}, {1000000, 10000},
                                                 {10000000, 100000}, {50000000, 500000}}};
    std::int32_t step = 1000000;
    for (const Band& b : bands) {
        // Bounds are exclusive, so 250 already rounds by 25. An amount of 1234 takes step 50 and
        // gives 1250; amounts beyond the last band keep the step of 1000000.
        if (amount < b.bound) {
            step = b.step;
            break;
        }
    }
    return toNearest(amount, step);
}

std::int32_t MonetaryHelpers::IncrementMonetaryValue(std::int32_t value, bool round) {
    const std::int32_t step = stepUp(value);
    // Added as doubles, so a value near the 32-bit limit is clamped instead of overflowing. With
    // rounding, 52 goes to 57 and then to 55, back on the grid of its step.
    const double next = static_cast<double>(value) + step;
    return round ? toNearest(next, step) : toInt32(next);
}

std::int32_t MonetaryHelpers::DecrementMonetaryValue(std::int32_t value, bool round) {
    const std::int32_t step = stepDown(value);
    const double next = static_cast<double>(value) - step;
    return round ? toNearest(next, step) : toInt32(next);
}

void MonetaryHelpers::SetCurrency(std::string_view countryCode) {
    // A saved code wins, so the country only decides while none is stored. The match is
    // case-sensitive, and an unlisted country gets code 3.
    if (Preferences::HasKey(PrefCurrency)) return;
    static constexpr std::array<std::string_view, 26> euro{"AT", "BE", "BG", "CY", "CZ", "DE", "EE", "ES", "FI",
                                                           "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                                           "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
    std::int32_t code = 3;
    if (countryCode == "GB") {
        code = 1;
    } else {
        for (auto c : euro)
            if (countryCode == c) code = 2;
    }
    Preferences::SetInt(PrefCurrency, code);
}

// Overwrites any saved code without checking it against the tables, and from then on the country
// overload changes nothing.
void MonetaryHelpers::SetCurrency(std::int32_t currencyCode) { Preferences::SetInt(PrefCurrency, currencyCode); }
