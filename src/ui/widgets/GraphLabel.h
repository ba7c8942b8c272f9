#pragma once
// An axis or legend label that rewrites its own text when it starts: a date
// becomes the short month name and the year ("Mar 2024"), a money amount
// after any leading text becomes its short money text with "£".
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

class DateTime;

class GraphLabel : public Component {
public:
    enum class Format { Number = 0, Currency = 1, Date = 2 };

    Format format = Format::Number;

    // Rewrites the text of the label's own text component.
    void Apply();
    // The rewritten texts; none leaves the text as it is.
    static std::optional<std::string> DateText(std::string_view text);
    static std::optional<std::string> CurrencyText(std::string_view text);
    // A date as written on an axis: "yyyy-MM-dd" (with an optional time),
    // "dd/MM/yyyy", or "MM/dd/yyyy" when the first number cannot be a day.
    static std::optional<DateTime> ParseDate(std::string_view text);

protected:
    void Start() override { Apply(); }
};
