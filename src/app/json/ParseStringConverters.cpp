/*
 * Two stateless converters turn a JSON token into an optional value and back, one for whole
 * numbers and one for booleans. Reading takes null out first, brings the token to text, trims it
 * and then parses it strictly, so a token yields a value or throws. Writing gives a string, or
 * null for an empty optional.
 */
#include "app/json/ParseStringConverters.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace {

// The token's text: a JSON text as it is, other values as written.
std::string tokenText(const nlohmann::json& token) {
    // A JSON number 12 dumps as "12" and so takes the same path as the text "12".
    return token.is_string() ? token.get<std::string>() : token.dump();
}

std::string_view trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

const PurpleParseStringConverter PurpleParseStringConverter::Singleton;
const FluffyParseStringConverter FluffyParseStringConverter::Singleton;

bool PurpleParseStringConverter::CanConvert(std::type_index type) const {
    return type == typeid(std::int64_t) || type == typeid(std::optional<std::int64_t>);
}

std::optional<std::int64_t> PurpleParseStringConverter::ReadJson(const nlohmann::json& token) const {
    if (token.is_null()) return std::nullopt;
    // Held in a named variable because trim returns a view into it; a temporary would leave digits
    // dangling.
    const std::string text = tokenText(token);
    std::string_view digits = trim(text);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped here.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses a partial parse: "12x" and 1.5 both stop after their leading digits.
    // Overflow arrives through ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("Cannot unmarshal type long");
    return value;
}

nlohmann::json PurpleParseStringConverter::WriteJson(const std::optional<std::int64_t>& value) const {
    if (!value) return nullptr;
    return std::to_string(*value);
}

bool FluffyParseStringConverter::CanConvert(std::type_index type) const {
    return type == typeid(bool) || type == typeid(std::optional<bool>);
}

std::optional<bool> FluffyParseStringConverter::ReadJson(const nlohmann::json& token) const {
    if (token.is_null()) return std::nullopt;
    const std::string text = tokenText(token);
    std::string word(trim(text));
    // Only A to Z are lowered, so the result doesn't depend on the locale.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (word == "true") return true;
    if (word == "false") return false;
    throw std::invalid_argument("Cannot unmarshal type bool");
}

nlohmann::json FluffyParseStringConverter::WriteJson(const std::optional<bool>& value) const {
    if (!value) return nullptr;
    return *value ? "true" : "false";
}
