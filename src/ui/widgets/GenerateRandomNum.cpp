#include "ui/widgets/GenerateRandomNum.h"

#include "platform/Random.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>

void GenerateRandomNum::Start() {
    currentStat = 0;
    if (!currentStatText) return;
    const std::string& shown = currentStatText->text;
    int value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // A text that holds no whole number starts the roll at 0.
    if (error == std::errc() && end == shown.data() + shown.size()) currentStat = value;
}

void GenerateRandomNum::Update() {
    if (!text) return;
    // A stat above the top rolls nothing but itself.
    const int low = std::min(currentStat, Highest);
    text->text = std::to_string(Random::Range(low, Highest + 1));
}
