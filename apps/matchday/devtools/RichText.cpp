/*
 * Breaks the text into lines and each line into plain and coloured runs, then hands the runs to
 * ImGui in order. RichText does the splitting, colourOf turns a tag's hex digits into a colour,
 * and run draws one piece. A flag that starts false on each line tells run whether to continue
 * beside the previous piece.
 */
#include "devtools/RichText.h"

#include <imgui.h>

#include <cstdint>
#include <cstdlib>

namespace game::dev {

namespace {

// Eight digits are read as RRGGBBAA, any other length as RRGGBB with full alpha: "FF000080" gives
// red at about half alpha (128 / 255).
ImVec4 colourOf(const std::string& hex) {
    const std::uint32_t v = static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
    const auto c = [v](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
    return hex.size() == 8 ? ImVec4(c(24), c(16), c(8), c(0)) : ImVec4(c(16), c(8), c(0), 1);
}

// Empty text returns before SameLine, so a tag at the start of a line leaves the flag false. The
// "%s" keeps percent signs in the text from being read as formats.
void run(const std::string& text, const ImVec4* colour, bool& lineStarted) {
    if (text.empty()) return;
    if (lineStarted) ImGui::SameLine(0, 0);
    if (colour) ImGui::TextColored(*colour, "%s", text.c_str());
    else ImGui::TextUnformatted(text.c_str());
    lineStarted = true;
}

}  // namespace

void RichText(const std::string& text) {
    static const std::string open = "<color=#", close = "</color>";
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        bool started = false;
        std::size_t at = 0;
        while (at < line.size()) {
            const std::size_t tag = line.find(open, at);
            if (tag == std::string::npos) {
                run(line.substr(at), nullptr, started);
                break;
            }
            run(line.substr(at, tag - at), nullptr, started);
            const std::size_t hexEnd = line.find('>', tag);
            if (hexEnd == std::string::npos) {
                run(line.substr(tag), nullptr, started);
                break;
            }
            const ImVec4 colour = colourOf(line.substr(tag + open.size(), hexEnd - tag - open.size()));
            const std::size_t end = line.find(close, hexEnd);
            run(line.substr(hexEnd + 1, end == std::string::npos ? std::string::npos : end - hexEnd - 1), &colour,
                started);
            at = end == std::string::npos ? line.size() : end + close.size();
        }
        // A line that drew nothing still needs an item to take up its height; empty input
        // therefore gives one blank line.
        if (!started) ImGui::TextUnformatted("");
        if (lineEnd == text.size()) break;
        lineStart = lineEnd + 1;
    }
}

}  // namespace game::dev
