#pragma once
// Reading the match score panel of the window and the game's match back
// from a picture: the words of its text ("RIV 1 - 0 HAR", then the clock),
// cut apart where a space leaves empty columns, and how two words' glyphs
// differ. The font's digits are of one width, so a score's digit is told
// from another by its pixels laid over the other's.
#include "platform/render/Texture.h"

#include <algorithm>
#include <vector>

namespace scorepanel {

// The panel: 300 x 40 pixels, 16 from the window's top-left corner.
constexpr int PANEL_X0 = 16, PANEL_Y0 = 16, PANEL_X1 = 316, PANEL_Y1 = 56;

inline bool bright(const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }

// Bright pixels of a rectangle, rows from the top.
inline int Count(const render::Texture& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += bright(t.GetPixel(x, t.height() - 1 - y)) ? 1 : 0;
    return n;
}

// A word of the panel's text: the columns it spans.
struct Word {
    int x0 = 0, x1 = 0;
};

// The panel text's words from left to right: runs of columns with a bright
// pixel, a word ending where at least `gap` empty columns follow.
inline std::vector<Word> PanelWords(const render::Texture& t, int gap = 5) {
    std::vector<Word> words;
    int empty = gap;
    for (int x = PANEL_X0; x < PANEL_X1; ++x) {
        if (Count(t, x, PANEL_Y0, x + 1, PANEL_Y1) == 0) {
            ++empty;
            continue;
        }
        if (empty >= gap) words.push_back({x, x + 1});
        words.back().x1 = x + 1;
        empty = 0;
    }
    return words;
}

// Pixels where one word's glyphs and another's differ (bright in one, not in
// the other), laid over each other at their left edges.
inline int Differing(const render::Texture& a, const Word& wa, const render::Texture& b, const Word& wb) {
    int n = 0;
    const int width = std::max(wa.x1 - wa.x0, wb.x1 - wb.x0);
    for (int y = PANEL_Y0; y < PANEL_Y1; ++y)
        for (int dx = 0; dx < width; ++dx)
            n += bright(a.GetPixel(wa.x0 + dx, a.height() - 1 - y)) != bright(b.GetPixel(wb.x0 + dx, b.height() - 1 - y));
    return n;
}

// A word's bright pixels.
inline int Pixels(const render::Texture& t, const Word& w) { return Count(t, w.x0, PANEL_Y0, w.x1, PANEL_Y1); }

}  // namespace scorepanel
