#pragma once
// The rich-text markup of UI texts: "<color=#RRGGBB>", "<color=#RRGGBBAA>" or
// "<color=name>", "<b>" and "<size=N>", each closed by its "</...>" tag, and
// "<lt>", a "<" that opens nothing (what EscapeRichText puts for one).
// Parsing yields styled runs of plain text. A tag that is not understood (an
// unknown name, a bad value, a closing tag with nothing open, a "<" that never
// closes) is no markup at all: it stays in the text as written, so a mistake
// shows on screen instead of swallowing words. Tags left open run to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace ui {

struct TextStyle {
    Color color{1, 1, 1, 1};
    bool bold = false;
    float size = 14.0f;  // pixels per em, before the canvas scale

    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::string text;  // UTF-8, tags removed
    TextStyle style;

    bool operator==(const StyledRun&) const = default;
};

// Splits marked-up text into runs; neighbouring runs of the same style are
// joined and empty runs dropped.
std::vector<StyledRun> ParseRichText(std::string_view markup, const TextStyle& base);

// "#RRGGBB", "#RRGGBBAA" or one of the colour names (black, blue, cyan, green,
// grey/gray, magenta, orange, purple, red, white, yellow); none when it is none
// of these.
std::optional<Color> ParseColor(std::string_view value);

// Plain text (a club name, a chat line) made safe to put into markup: it
// shows exactly as written, whatever tags it seems to hold.
std::string EscapeRichText(std::string_view plain);

// The text with its markup removed, as it shows.
std::string StripRichText(std::string_view markup);

}  // namespace ui
