#pragma once
// A text with colour tags ("<color=#RRGGBBAA>...</color>", as the memory
// viewer writes its lines) drawn in a window of the developer tools'
// layer: each tagged run in its colour, the rest in the text colour, line
// by line. A tag that is not closed colours the rest of its line.
#include <string>

namespace game::dev {

void RichText(const std::string& text);

}  // namespace game::dev
