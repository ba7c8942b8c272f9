#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/ui/TextShaper.h"

namespace ui {
namespace {

enum class ChunkKind { Word, Space, Newline };

// A stretch of one run that is all word characters, all spaces or one newline.
struct Chunk {
    ChunkKind kind;
    size_t run;
    std::string_view text;
};

struct ShapedChunk {
    size_t run;
    FontFace* face;
    int pixelSize;
    ShapedText shaped;
    float x = 0;  // canvas units from the line's start
};

struct Line {
    std::vector<ShapedChunk> chunks;
    float width = 0, ascent = 0, height = 0;
};

int PixelSize(const TextStyle& s, float scale) { return std::max(1, static_cast<int>(std::lround(s.size * scale))); }

std::vector<Chunk> SplitChunks(const std::vector<StyledRun>& runs) {
    std::vector<Chunk> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        std::string_view t = runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '\n') {
                out.push_back({ChunkKind::Newline, r, t.substr(i, 1)});
                ++i;
                continue;
            }
            bool space = c == ' ' || c == '\t';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == space)) ++j;
            out.push_back({space ? ChunkKind::Space : ChunkKind::Word, r, t.substr(i, j - i)});
            i = j;
        }
    }
    return out;
}

class Layouter {
public:
    Layouter(Font& font, const std::vector<StyledRun>& runs, const TextSettings& s) : font_(font), runs_(runs), s_(s) {}

    std::vector<Line> Break(float maxWidth) {
        std::vector<Chunk> chunks = SplitChunks(runs_);
        std::vector<Line> lines(1);
        std::vector<ShapedChunk> pendingSpaces;
        float pendingWidth = 0;
        size_t i = 0;
        while (i < chunks.size()) {
            const Chunk& p = chunks[i];
            if (p.kind == ChunkKind::Newline) {
                MeasureLine(lines.back(), p.run);
                lines.emplace_back();
                pendingSpaces.clear();
                pendingWidth = 0;
                ++i;
                continue;
            }
            if (p.kind == ChunkKind::Space) {
                pendingSpaces.push_back(ShapeChunk(p));
                pendingWidth += pendingSpaces.back().shaped.advance / s_.scale;
                ++i;
                continue;
            }
            // A word may run over several runs ("<b>Hel</b>lo"): it breaks as one.
            std::vector<ShapedChunk> word;
            float wordWidth = 0;
            while (i < chunks.size() && chunks[i].kind == ChunkKind::Word) {
                word.push_back(ShapeChunk(chunks[i]));
                wordWidth += word.back().shaped.advance / s_.scale;
                ++i;
            }
            Line* line = &lines.back();
            if (!line->chunks.empty() && line->width + pendingWidth + wordWidth > maxWidth + 1e-3f) {
                MeasureLine(*line, word.front().run);
                lines.emplace_back();
                line = &lines.back();
                pendingSpaces.clear();
                pendingWidth = 0;
            }
            // Spaces at the start of a paragraph stay, spaces at a wrap go.
            for (auto& sp : pendingSpaces) Place(*line, std::move(sp));
            pendingSpaces.clear();
            pendingWidth = 0;
            if (line->width + wordWidth <= maxWidth + 1e-3f) {
                for (auto& w : word) Place(*line, std::move(w));
                continue;
            }
            // A word wider than a whole line breaks between its characters.
            for (auto& w : word) BreakWord(lines, std::move(w), maxWidth);
        }
        MeasureLine(lines.back(), runs_.empty() ? 0 : runs_.size() - 1);
        return lines;
    }

private:
    void BreakWord(std::vector<Line>& lines, ShapedChunk chunk, float maxWidth) {
        ShapedChunk part{chunk.run, chunk.face, chunk.pixelSize, {}};
        const auto& glyphs = chunk.shaped.glyphs;
        for (size_t g = 0; g < glyphs.size(); ++g) {
            float w = glyphs[g].xAdvance / s_.scale;
            bool newCharacter = g == 0 || glyphs[g].cluster != glyphs[g - 1].cluster;
            Line& line = lines.back();
            bool lineHasInk = !line.chunks.empty() || !part.shaped.glyphs.empty();
            if (newCharacter && lineHasInk && line.width + part.shaped.advance / s_.scale + w > maxWidth + 1e-3f) {
                if (!part.shaped.glyphs.empty()) Place(line, std::move(part));
                MeasureLine(line, chunk.run);
                lines.emplace_back();
                part = ShapedChunk{chunk.run, chunk.face, chunk.pixelSize, {}};
            }
            part.shaped.glyphs.push_back(glyphs[g]);
            part.shaped.advance += glyphs[g].xAdvance;
        }
        if (!part.shaped.glyphs.empty()) Place(lines.back(), std::move(part));
    }

    ShapedChunk ShapeChunk(const Chunk& p) {
        const TextStyle& st = runs_[p.run].style;
        FontFace& face = font_.Face(st.bold);
        int px = PixelSize(st, s_.scale);
        return {p.run, &face, px, Shape(face, p.text, px)};
    }

    void Place(Line& line, ShapedChunk chunk) {
        chunk.x = line.width;
        line.width += chunk.shaped.advance / s_.scale;
        line.chunks.push_back(std::move(chunk));
    }

    // Height and ascent from the chunks on the line; an empty line takes them
    // from the run it is in.
    void MeasureLine(Line& line, size_t fallbackRun) const {
        auto measure = [&](FontFace& face, int px) {
            FontMetrics m = face.Metrics(px);
            line.ascent = std::max(line.ascent, m.ascender / s_.scale);
            line.height = std::max(line.height, m.lineHeight * s_.lineSpacing / s_.scale);
        };
        for (const auto& p : line.chunks) measure(*p.face, p.pixelSize);
        if (line.chunks.empty()) {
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
    std::vector<Line> lines = Layouter(font, runs, s).Break(wrap ? box.x : std::numeric_limits<float>::infinity());
    size_t shown = lines.size();
    float shownHeight = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        out.width = std::max(out.width, lines[i].width);
        out.height += lines[i].height;
        if (s.verticalOverflow == VerticalOverflow::Truncate && shown == lines.size() &&
            shownHeight + lines[i].height > box.y + 1e-3f)
            shown = i;
        if (i < shown) shownHeight += lines[i].height;
    }
    out.lineCount = static_cast<int>(shown);

    int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    float top = box.y - (box.y - shownHeight) * 0.5f * static_cast<float>(row);
    for (size_t i = 0; i < shown; ++i) {
        const Line& line = lines[i];
        float baseline = top - line.ascent;
        float x0 = (box.x - line.width) * 0.5f * static_cast<float>(column);
        for (const auto& chunk : line.chunks) {
            float pen = x0 + chunk.x;
            const Color& color = runs[chunk.run].style.color;
            for (const auto& g : chunk.shaped.glyphs) {
                out.glyphs.push_back({chunk.face,
                                      g.glyph,
                                      chunk.pixelSize,
                                      {pen + g.xOffset / s.scale, baseline + g.yOffset / s.scale},
                                      color});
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
    return LayoutText(font, runs, {0, 0}, s).width;
}

float PreferredHeight(Font& font, const std::vector<StyledRun>& runs, float width, const TextSettings& settings) {
    TextSettings s = settings;
    s.verticalOverflow = VerticalOverflow::Overflow;
    return LayoutText(font, runs, {width, 0}, s).height;
}

}  // namespace ui
