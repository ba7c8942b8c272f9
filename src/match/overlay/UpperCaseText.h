#pragma once
// The overlay's labels in capitals: a text, or a translation by its key,
// upper-cased character by character (ASCII letters only).
#include <string>
#include <string_view>

namespace overlay {

std::string UpperCase(std::string text);
// The translation of `key`, in capitals.
std::string UpperTranslation(std::string_view key);

}  // namespace overlay
