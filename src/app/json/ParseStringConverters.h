#pragma once
// Converters for numbers and flags that the backend writes as JSON texts:
// 64-bit whole numbers ("-12") and booleans ("true"). Reading takes the
// token's text, so a plain JSON number or boolean is accepted too; null
// reads as none. Writing gives a JSON text, none as null.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <typeindex>

class PurpleParseStringConverter {
public:
    static const PurpleParseStringConverter Singleton;

    bool CanConvert(std::type_index type) const;
    // Decimal text with an optional sign, white space around it allowed;
    // anything else is std::invalid_argument "Cannot unmarshal type long".
    std::optional<std::int64_t> ReadJson(const nlohmann::json& token) const;
    nlohmann::json WriteJson(const std::optional<std::int64_t>& value) const;
};

class FluffyParseStringConverter {
public:
    static const FluffyParseStringConverter Singleton;

    bool CanConvert(std::type_index type) const;
    // "true" or "false" in any letter case, white space around it allowed;
    // anything else is std::invalid_argument "Cannot unmarshal type bool".
    std::optional<bool> ReadJson(const nlohmann::json& token) const;
    nlohmann::json WriteJson(const std::optional<bool>& value) const;
};
