/*
 * Works in three steps: runs are split into words, spaces and newlines, Layouter shapes these and
 * gathers them into lines, and LayoutText stacks the lines in the box and places their glyphs.
 * Shaping works in pixels; its results are divided by the scale as they are used, so a line's own
 * measurements are in canvas units. The preferred sizes come from the same path with changed
 * settings, so measuring and drawing agree on where lines break.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/ui/TextShaper.h"

namespace ui {
namespace {

enum class PieceKind { Word, Space, Newline };

// A stretch of one run that is all word characters, all spaces or one newline.
struct Piece {
    PieceKind kind;
    size_t run;
    std::string_view text;
};

struct ShapedPiece {
    size_t run;
    FontFace* face;
    int pixelSize;
    ShapedText shaped;
    float x = 0;  // canvas units from the line's start
};

// The width grows as pieces are placed; ascent and height stay 0 until MeasureLine has run.
struct Line {
    std::vector<ShapedPiece> pieces;
    float width = 0, ascent = 0, height = 0;
};

// Rounds to whole pixels, never below 1: size 14 at scale 1.5 gives 21, size 0.2 at scale 1 gives
// 1.
int PixelSize(const TextStyle& s, float scale) { return std::max(1, static_cast<int>(std::lround(s.size * scale))); }

// The pieces are views into the runs' text, so the runs must outlive them. Comparing bytes cannot
// cut a character, since no byte of a multi-byte UTF-8 character equals a space, tab or newline.
// "Hi  you" gives a word, one piece of two spaces, and a word.
std::vector<Piece> SplitPieces(const std::vector<StyledRun>& runs) {
    std::vector<Piece> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        std::string_view t = runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '\n') { out.push_back({PieceKind::Newline, r, t.substr(i, 1)}); ++i; continue; }
            bool space = c == ' ' || c == '\t';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == space)) ++j;
            out.push_back({space ? PieceKind::Space : PieceKind::Word, r, t.substr(i, j - i)});
            i = j;
        }
    }
    return out;
}

// Keeps references to the font, runs and settings, so it must not outlive them.
class Layouter {
public:
    Layouter(Font& font, const std::vector<StyledRun>& runs, const TextSettings& s) : font_(font), runs_(runs), s_(s) {}

    // Greedy: each word goes on the current line if it fits with the spaces before it. Spaces wait
    // in pendingSpaces until a word follows, so those before a newline, a wrap or the end of the
    // text never count in a line's width and do not shift centred or right-aligned lines.
    std::vector<Line> Break(float maxWidth) {
        std::vector<Piece> pieces = SplitPieces(runs_);
        // There is at least one line, so an empty text still has a height.
        std::vector<Line> lines(1);
        std::vector<ShapedPiece> pendingSpaces;
        float pendingWidth = 0;
        size_t i = 0;
        while (i < pieces.size()) {
            const Piece& p = pieces[i];
            if (p.kind == PieceKind::Newline) {
                MeasureLine(lines.back(), p.run);
                lines.emplace_back();
                pendingSpaces.clear();
                pendingWidth = 0;
                ++i;
                continue;
            }
            if (p.kind == PieceKind::Space) {
                pendingSpaces.push_back(ShapePiece(p));
                pendingWidth += pendingSpaces.back().shaped.advance / s_.scale;
                ++i;
                continue;
            }
            // A word may run over several runs ("<b>Hel</b>lo"): it breaks as one.
            std::vector<ShapedPiece> word;
            float wordWidth = 0;
            while (i < pieces.size() && pieces[i].kind == PieceKind::Word) {
                word.push_back(ShapePiece(pieces[i]));
                wordWidth += word.back().shaped.advance / s_.scale;
                ++i;
            }
            Line* line = &lines.back();
            // With a limit of 100, a line of 60, spaces of 5 and a word of 40 make 105, so the
            // word wraps. A word too wide for the limit stays whole on a line of its own, as an
            // empty line takes whatever comes. The small slack keeps float rounding from wrapping
            // text in a box of exactly its measured width.
            if (!line->pieces.empty() && line->width + pendingWidth + wordWidth > maxWidth + 1e-3f) {
                MeasureLine(*line, word.front().run);
                lines.emplace_back();
                // Growing the vector may move its lines, so the pointer is taken again.
                line = &lines.back();
                pendingSpaces.clear();
                pendingWidth = 0;
            }
            // Spaces at the start of a paragraph stay, spaces at a wrap go.
            for (auto& sp : pendingSpaces) Place(*line, std::move(sp));
            pendingSpaces.clear();
            pendingWidth = 0;
            for (auto& w : word) Place(*line, std::move(w));
        }
        MeasureLine(lines.back(), runs_.empty() ? 0 : runs_.size() - 1);
        return lines;
    }

private:
    // Pieces are shaped separately, so there is no kerning across the edge between two runs or
    // between a word and a space.
    ShapedPiece ShapePiece(const Piece& p) {
        const TextStyle& st = runs_[p.run].style;
        FontFace& face = font_.Face(st.bold);
        int px = PixelSize(st, s_.scale);
        return {p.run, &face, px, Shape(face, p.text, px)};
    }

    void Place(Line& line, ShapedPiece piece) {
        piece.x = line.width;
        line.width += piece.shaped.advance / s_.scale;
        line.pieces.push_back(std::move(piece));
    }

    // Height and ascent from the pieces on the line; an empty line takes them
    // from the run it is in.
    void MeasureLine(Line& line, size_t fallbackRun) const {
        // The tallest piece decides. Line spacing stretches the height but not the ascent: 30
        // pixels at spacing 1.5 and scale 2 make 22.5 units.
        auto measure = [&](FontFace& face, int px) {
            FontMetrics m = face.Metrics(px);
            line.ascent = std::max(line.ascent, m.ascender / s_.scale);
            line.height = std::max(line.height, m.lineHeight * s_.lineSpacing / s_.scale);
        };
        for (const auto& p : line.pieces) measure(*p.face, p.pixelSize);
        if (line.pieces.empty()) {
            TextStyle st = runs_.empty() ? TextStyle{} : runs_[fallbackRun].style;
            measure(font_.Face(st.bold), PixelSize(st, s_.scale));
        }
    }

    Font& font_;
    const std::vector<StyledRun>& runs_;
    const TextSettings& s_;
};

}  // namespace

TextLayoutResult LayoutText(Font& font, const std::vector<StyledRun>& runs, Vec2 box, const TextSettings& s) {
    TextLayoutResult out;
    bool wrap = s.horizontalOverflow == HorizontalOverflow::Wrap;
    std::vector<Line> lines =
        Layouter(font, runs, s).Break(wrap ? box.x : std::numeric_limits<float>::infinity());
    size_t shown = lines.size();
    float shownHeight = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        out.width = std::max(out.width, lines[i].width);
        out.height += lines[i].height;
        // While shown equals the line count, nothing has been cut. The first line that does not
        // fit ends the text, even if a later one is shorter: three lines of 12 in a box of 30 show
        // two. Width and height above still count the hidden lines.
        if (s.verticalOverflow == VerticalOverflow::Truncate && shown == lines.size() &&
            shownHeight + lines[i].height > box.y + 1e-3f)
            shown = i;
        if (i < shown) shownHeight += lines[i].height;
    }
    out.lineCount = static_cast<int>(shown);

    // Relies on TextAnchor's order, three columns to a row: MiddleRight is 5, so column 2 and row
    // 1.
    int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    // Y points up, so lines are stacked downwards from here. For 40 units of text in a box of 100,
    // the three rows start at 100, 70 and 40.
    float top = box.y - (box.y - shownHeight) * 0.5f * static_cast<float>(row);
    for (size_t i = 0; i < shown; ++i) {
        const Line& line = lines[i];
        float baseline = top - line.ascent;
        float x0 = (box.x - line.width) * 0.5f * static_cast<float>(column);
        for (const auto& piece : line.pieces) {
            float pen = x0 + piece.x;
            const Color& color = runs[piece.run].style.color;
            // Offsets shift a single glyph; only the advance moves the pen for the next.
            for (const auto& g : piece.shaped.glyphs) {
                out.glyphs.push_back({piece.face, g.glyph, piece.pixelSize,
                                      {pen + g.xOffset / s.scale, baseline + g.yOffset / s.scale}, color});
                pen += g.xAdvance / s.scale;
            }
        }
        top -= line.height;
    }
    return out;
}

float PreferredWidth(Font& font, const std::vector<StyledRun>& runs, const TextSettings& settings) {
    TextSettings s = settings;
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    s.verticalOverflow = VerticalOverflow::Overflow;
    // An empty box does no harm: wrapping is off and the width is taken from the lines alone.
    return LayoutText(font, runs, {0, 0}, s).width;
}

float PreferredHeight(Font& font, const std::vector<StyledRun>& runs, float width, const TextSettings& settings) {
    TextSettings s = settings;
    s.verticalOverflow = VerticalOverflow::Overflow;
    return LayoutText(font, runs, {width, 0}, s).height;
}

}  // namespace ui
