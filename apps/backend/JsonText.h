#pragma once
// Reading JSON text that comes from outside: refused when it does not parse
// or nests deeper than kDeepestJson (deeper documents would exhaust the
// stack when the service writes them out again), so that what is stored can
// always be written back.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace backend {

inline constexpr int kDeepestJson = 64;

// The parsed value, or nothing when the text is not JSON or nests too deep.
inline std::optional<nlohmann::json> parseJsonText(const std::string& text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestJson) return std::nullopt;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

} // namespace backend
