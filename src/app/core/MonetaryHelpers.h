#pragma once
// Money texts and amounts: short texts for amounts of money and other large
// counts (a sign, a number with at most three decimals and a translated unit
// word), rounding to "nice" steps, the steps of plus and minus buttons, and
// the user's default currency from the device's country. No state of its
// own; the currency is the stored preference "prefcurrency". Used by player
// cards, the draft-points and stadium screens, the shop and coin screens,
// purchase confirmations, pack panels and graphs, and the first-launch set-up
// of the customer data.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class MonetaryHelpers {
public:
    // Currency code -> sign and conversion factor; the regional tables of the
    // build for that region. No text applies a factor.
    static const std::map<std::int32_t, std::string>& CONST_CURRENCY_SYMBOLS();
    static const std::map<std::int32_t, double>& CONST_CURRENCY_CONVERSION();
    static const std::map<std::int32_t, std::string>& CONST_CURRENCY_SYMBOLS_CHINA();
    static const std::map<std::int32_t, double>& CONST_CURRENCY_CONVERSION_CHINA();

    // "£1.25 million", "£12.25k", "- £2.5k", "999". The conversion flag has no
    // effect. The unit texts are the translations of "million" and
    // "thousand" (holding their own leading space), and "bn".
    static std::string GetValueText(double value, bool convert, std::string_view currencySign);

    // The nearest multiple of step, ties to the even multiple.
    static double ToNearest(double number, double step);
    static std::int32_t toNearest(double number, double step);
    // The smallest multiple of step not below the number.
    static std::int32_t toNearestUp(double number, double step);
    // The amount rounded to the step of its band (10 below 250 ... 1,000,000
    // from 50,000,000).
    static std::int32_t RoundMonetaryValue(double amount);
    // The next amount up or down by the step of the value's band; with the
    // round flag the result is rounded to that step.
    static std::int32_t IncrementMonetaryValue(std::int32_t value, bool round);
    static std::int32_t DecrementMonetaryValue(std::int32_t value, bool round);

    // Stores the default currency of a country (two capital letters) unless
    // one is stored: 1 for "GB", 2 for the euro countries, 3 otherwise.
    static void SetCurrency(std::string_view countryCode);
    // Stores the currency code.
    static void SetCurrency(std::int32_t currencyCode);

    static constexpr std::string_view PrefCurrency = "prefcurrency";
};
