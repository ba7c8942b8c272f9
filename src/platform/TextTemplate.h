#pragma once
// Filling a text's placeholders: names in braces ("{Player Name}") replaced
// by their values, the names compared without regard to case. The app's
// translation service fills its texts with it, and so does the engine's
// commentary, which reaches no service above it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TextTemplate {

using Replacements = std::vector<std::pair<std::string, std::string>>;

// Each replacement in turn, over the whole text as the ones before it left
// it; a value put in is not searched again for its own name.
std::string Fill(std::string_view text, const Replacements& replacements);

}  // namespace TextTemplate
