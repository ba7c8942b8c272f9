/*
 * Scans markup once from left to right and builds runs of text that share a style. The parser
 * keeps a stack of colours, a stack of sizes and a count of open bold tags; opening and closing
 * tags change these, and each plain character is appended in the style they give at that moment.
 * Whatever fails to parse as a tag goes through the same path as plain text. Stripping is a parse
 * whose styles are thrown away, so it follows the same tag rules as display.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ui {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array kNamedColors{
    NamedColor{"black", {0, 0, 0, 1}},         NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"cyan", {0, 1, 1, 1}},          NamedColor{"green", {0, 0.5f, 0, 1}},
    NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1}}, NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1}},
    NamedColor{"magenta", {1, 0, 1, 1}},       NamedColor{"orange", {1, 0.647f, 0, 1}},
    NamedColor{"purple", {0.5f, 0, 0.5f, 1}},  NamedColor{"red", {1, 0, 0, 1}},
    NamedColor{"white", {1, 1, 1, 1}},         NamedColor{"yellow", {1, 0.922f, 0.016f, 1}},
};

// Removes one matching pair of quotes; a lone or mismatched quote stays and makes the value fail
// to parse later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The whole value must be a finite number above zero: "20" passes, while "20px" stops before the
// end and "0" or "-4" is refused, which leaves the tag visible as text.
std::optional<float> ParseSize(std::string_view v) {
    v = Unquote(v);
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

class Parser {
public:
    Parser(std::string_view markup, const TextStyle& base) : markup_(markup), base_(base) {}

    // Meant for one call per parser, since the runs are moved out at the end. The markup is held
    // as a view and must outlive the call.
    std::vector<StyledRun> Run() {
        size_t i = 0;
        while (i < markup_.size()) {
            if (markup_[i] == '<') {
                size_t close = markup_.find('>', i + 1);
                // A "<" before the ">" means this one opens no tag.
                size_t nextOpen = markup_.find('<', i + 1);
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                    Apply(markup_.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // A refused tag loses nothing: only its "<" is added here, and the following
            // characters are then read one by one as usual.
            Append(markup_[i]);
            ++i;
        }
        return std::move(runs_);
    }

private:
    // The innermost open colour and size win over the base. Bold from the base cannot be switched
    // off, because a closing tag only undoes an opening one.
    TextStyle Current() const {
        TextStyle s = base_;
        if (!colors_.empty()) s.color = colors_.back();
        if (!sizes_.empty()) s.size = sizes_.back();
        s.bold = base_.bold || bold_ > 0;
        return s;
    }

    void Append(char c) {
        TextStyle s = Current();
        // A new run starts only when the style differs from the last run's, so tags that change
        // nothing, such as "a<b></b>b", still give the single run "ab".
        if (runs_.empty() || !(runs_.back().style == s)) runs_.push_back({{}, s});
        runs_.back().text.push_back(c);
    }

    // Applies one tag's effect; false when it is not a tag this markup knows.
    bool Apply(std::string_view tag) {
        // Each branch checks before it changes any state, because the caller writes the tag out as
        // text after false. Colours, sizes and bold are tracked apart, so tags of different kinds
        // may close in any order.
        if (tag == "lt") {
            Append('<');
            return true;
        }
        if (tag == "b") {
            ++bold_;
            return true;
        }
        if (tag == "/b") {
            if (bold_ == 0) return false;
            --bold_;
            return true;
        }
        if (tag == "/color") {
            if (colors_.empty()) return false;
            colors_.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (sizes_.empty()) return false;
            sizes_.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            auto c = ParseColor(Unquote(tag.substr(6)));
            if (!c) return false;
            colors_.push_back(*c);
            return true;
        }
        if (tag.starts_with("size=")) {
            auto s = ParseSize(tag.substr(5));
            if (!s) return false;
            sizes_.push_back(*s);
            return true;
        }
        return false;
    }

    std::string_view markup_;
    TextStyle base_;
    std::vector<StyledRun> runs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
};

}  // namespace

// Names match in lower case only. For "#FF8000" the pairs give 255, 128 and 0, so the channels are
// 1, about 0.502 and 0, and alpha keeps its preset 1 because no fourth pair is read.
std::optional<Color> ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        float channels[4] = {0, 0, 0, 1};
        for (size_t k = 0; k < hex.size() / 2; ++k) {
            int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    for (const auto& named : kNamedColors)
        if (named.name == v) return named.color;
    return std::nullopt;
}

std::vector<StyledRun> ParseRichText(std::string_view markup, const TextStyle& base) {
    return Parser(markup, base).Run();
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    for (const auto& run : ParseRichText(markup, TextStyle{})) out += run.text;
    return out;
}

std::string EscapeRichText(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        // Replacing "<" is enough because no tag can start without it: "<b>" becomes "<lt>b>",
        // which parses back to "<b>".
        if (c == '<') out += "<lt>";
        else out += c;
    }
    return out;
}

}  // namespace ui
