#pragma once
// UTF-8 helpers of the UI: decoding into code points and encoding back, and
// the byte length of the last character (for erasing it).
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Malformed bytes decode as U+FFFD each.
std::vector<char32_t> DecodeUtf8(std::string_view s);
void AppendUtf8(std::string& out, char32_t c);
size_t LastCharacterBytes(std::string_view s);
// The text's first `count` characters, each kept whole (a cut in the middle
// of a character's bytes would show as a broken glyph).
std::string FirstCharacters(std::string_view s, size_t count);

}  // namespace ui
