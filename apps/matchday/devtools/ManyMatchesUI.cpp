/*
 * Registers the panel as the shared instance and parses its match count strictly.
 */
#include "devtools/ManyMatchesUI.h"

#include <charconv>

namespace game::dev {

void ManyMatchesUI::Awake() { Instance = this; }

int ManyMatchesUI::GetNumMatchesToRun() const {
    const std::string& text = numberOfMatches;
    const std::size_t b = text.find_first_not_of(" \t");
    const std::size_t e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return 0;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // from_chars accepts a minus sign but no plus, so one plus is skipped here.
    if (*first == '+') ++first;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole trimmed text must be a number that fits an int: " +12 " gives 12, "12a" gives 0,
    // and "-3" stays -3.
    return ec == std::errc() && ptr == last ? value : 0;
}

}  // namespace game::dev
