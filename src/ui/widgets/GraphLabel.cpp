/*
 * Apply reads the label's text, has it converted according to the format and writes it back only
 * if the conversion succeeded. The conversions are static and touch no component, so they can be
 * used on a bare text.
 */
#include "ui/widgets/GraphLabel.h"

#include "app/core/MonetaryHelpers.h"
#include "platform/DateTime.h"
#include "platform/ui/Text.h"
#include "ui/widgets/TimeDateHelpers.h"

#include <cctype>
#include <charconv>
#include <cstdio>

std::optional<DateTime> GraphLabel::ParseDate(std::string_view text) {
    if (auto iso = DateTime::ParseIso8601(text)) return iso;
    int a = 0, b = 0, y = 0;
    char tail = 0;
    // A string_view need not end in a null character, which sscanf relies on.
    const std::string s(text);
    // The extra %c catches trailing text: anything after the year makes the count 4 and the date
    // is refused.
    if (std::sscanf(s.c_str(), "%d/%d/%d%c", &a, &b, &y, &tail) == 3 && y >= 1 && y <= 9999) {
        int day = a, month = b;
        // "03/25/2024" has no month 25, so it is read as 25 March, while "04/03/2024" stays 4
        // March.
        if (month > 12 && day <= 12) std::swap(day, month);
        if (month >= 1 && month <= 12 && day >= 1 && day <= TimeDateHelpers::DaysInMonth(y, month))
            return DateTime(y, month, day);
    }
    return std::nullopt;
}

std::optional<std::string> GraphLabel::DateText(std::string_view text) {
    const std::optional<DateTime> date = ParseDate(text);
    if (!date) return std::nullopt;
    return TimeDateHelpers::GetShortMonthName(date->Month()) + " " + std::to_string(date->Year());
}

std::optional<std::string> GraphLabel::CurrencyText(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && !std::isdigit(static_cast<unsigned char>(text[first]))) ++first;
    if (first == text.size()) return std::nullopt;
    const std::string_view number = text.substr(first);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must reach the end of the text, so "1,500" stops at the comma and is left
    // unchanged.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return std::string(text.substr(0, first)) + MonetaryHelpers::GetValueText(value, true, "£");
}

void GraphLabel::Apply() {
    auto* label = gameObject()->GetComponent<ui::Text>();
    if (!label || label->text.empty()) return;
    if (format == Format::Date) {
        // A text that is no date turns the format to Number, so later calls leave the label alone.
        if (auto shown = DateText(label->text)) label->text = *shown;
        else format = Format::Number;
    } else if (format == Format::Currency) {
        if (auto shown = CurrencyText(label->text)) label->text = *shown;
    }
}
