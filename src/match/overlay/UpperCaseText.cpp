/*
 * Capitalises labels, translating first when given a key.
 */
#include "match/overlay/UpperCaseText.h"

#include "app/core/Translation.h"

#include <algorithm>
#include <cctype>

namespace overlay {

std::string UpperCase(std::string text) {
    // Taken as unsigned char because std::toupper is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string UpperTranslation(std::string_view key) { return UpperCase(Translation::GetText(key)); }

}  // namespace overlay
