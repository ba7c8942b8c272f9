/*
 * Fills placeholders by rebuilding the whole text once per replacement, in list order. A later
 * pair therefore also matches inside values put in earlier: "{A} {b}" with a = "{B}", then b =
 * "x", becomes "{B} {b}" and then "x x".
 */
#include "platform/TextTemplate.h"

#include <algorithm>

namespace TextTemplate {

namespace {

// Folds ASCII letters only; the bytes of other UTF-8 characters must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string Fill(std::string_view text, const Replacements& replacements) {
    std::string result(text);
    for (const auto& [name, value] : replacements) {
        const std::string placeholder = "{" + name + "}";
        std::string next;
        next.reserve(result.size());
        std::size_t pos = 0;
        while (pos < result.size()) {
            if (result.size() - pos >= placeholder.size() &&
                equalsIgnoreCase(std::string_view(result).substr(pos, placeholder.size()), placeholder)) {
                // The value goes to next while the search reads result, so a value holding its own
                // placeholder cannot loop.
                next += value;
                pos += placeholder.size();
            } else {
                next += result[pos++];
            }
        }
        result = std::move(next);
    }
    return result;
}

}  // namespace TextTemplate
