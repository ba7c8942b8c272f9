/*
 * Checks the text path from string to placed glyphs: Shape turns a string into glyphs with
 * advances, GlyphAtlas rasterises glyphs into a shared pixel sheet, and LayoutText breaks styled
 * runs into lines and places them in a box. PreferredWidth and PreferredHeight measure the same
 * layout without a box to fill. Expected sizes are derived from measured widths and heights
 * instead of fixed numbers, so the tests do not hang on the metrics of the default font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextShaper.h"

using namespace ui;

namespace {

// One white, regular run, the smallest input the layout functions take.
std::vector<StyledRun> Plain(const std::string& s, float size = 20) { return {{s, TextStyle{{1, 1, 1, 1}, false, size}}}; }

}  // namespace

TEST(TextShaping, AdvancesOfAWordSumToItsMeasuredWidth) {
    Font& font = Font::Default();
    ShapedText hello = Shape(font.Face(false), "Hello", 20);
    // One glyph per letter is needed here; a ligature would change the count.
    ASSERT_EQ(hello.glyphs.size(), 5u);
    float sum = 0;
    for (const auto& g : hello.glyphs) {
        EXPECT_GT(g.xAdvance, 0);
        sum += g.xAdvance;
    }
    EXPECT_FLOAT_EQ(sum, hello.advance);
    // Measuring and shaping must agree, or text would wrap in a box sized to its own preferred
    // width.
    EXPECT_NEAR(PreferredWidth(font, Plain("Hello"), {}), hello.advance, 1e-3);
    // Bold glyphs are wider.
    EXPECT_GT(Shape(font.Face(true), "Hello", 20).advance, hello.advance);
}

TEST(TextShaping, AKerningPairSitsCloserThanItsLettersApart) {
    FontFace& face = Font::Default().Face(false);
    float pair = Shape(face, "AV", 40).advance;
    float apart = Shape(face, "A", 40).advance + Shape(face, "V", 40).advance;
    // The margin of half a unit at size 40 keeps a mere rounding difference from passing as
    // kerning.
    EXPECT_LT(pair, apart - 0.5f);
}

TEST(TextShaping, NonAsciiTextShapes) {
    FontFace& face = Font::Default().Face(false);
    // The É is written as its two UTF-8 bytes. The escape ends at "m" because that is no hex
    // digit; a following letter from a to f would be taken into it.
    ShapedText s = Shape(face, "\xC3\x89mile", 20);  // "Émile"
    ASSERT_EQ(s.glyphs.size(), 5u);
    EXPECT_NE(s.glyphs[0].glyph, 0u) << "the É has a glyph";
    // É fills bytes 0 and 1, so "m" starts at byte 2 although it is the second glyph.
    EXPECT_EQ(s.glyphs[1].cluster, 2u) << "clusters are byte offsets";
    EXPECT_NE(s.glyphs[0].glyph, Shape(face, "E", 20).glyphs[0].glyph);
}

TEST(TextShaping, AMissingFontFileIsAClearError) {
    // Caught by hand because the message is checked as well: it has to name the file. FAIL records
    // a failure and returns without throwing, so the handler sees just the constructor's error.
    try {
        FontFace face("/nonexistent/font.ttf", 5);
        FAIL() << "no error";
    } catch (const FontError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos);
    }
}

TEST(GlyphAtlas, GlyphPixelsArePresentAndReusedOnRepeat) {
    GlyphAtlas atlas(128, 64);
    FontFace& face = Font::Default().Face(false);
    uint32_t h = Shape(face, "H", 32).glyphs[0].glyph;
    const AtlasGlyph& g = atlas.Get(face, h, 32);
    ASSERT_GT(g.width, 0);
    ASSERT_GT(g.height, 0);
    EXPECT_GT(g.bearingY, 0);
    int inked = 0;
    // Pixels are one byte each, row by row, so a pixel is at y * width + x. Values above 128 count
    // as inked, and the check asks for more than two such pixels per row on average.
    for (int y = g.y; y < g.y + g.height; ++y)
        for (int x = g.x; x < g.x + g.width; ++x) inked += atlas.pixels()[static_cast<size_t>(y) * atlas.width() + x] > 128;
    EXPECT_GT(inked, g.height * 2) << "the two stems of an H";
    // The version tells whether the atlas has changed: a repeated request returns the same entry
    // and leaves it alone, while new glyphs raise it.
    uint64_t version = atlas.version();
    const AtlasGlyph& again = atlas.Get(face, h, 32);
    EXPECT_EQ(&again, &g);
    EXPECT_EQ(atlas.version(), version);
    EXPECT_EQ(atlas.glyphCount(), 1u);
    // Another size is another glyph; the space has no pixels and takes no place.
    atlas.Get(face, h, 16);
    atlas.Get(face, Shape(face, " ", 16).glyphs[0].glyph, 16);
    // H at 32, H at 16 and the space: a glyph without pixels still gets an entry.
    EXPECT_EQ(atlas.glyphCount(), 3u);
    EXPECT_GT(atlas.version(), version);
}

TEST(GlyphAtlas, GrowsDownwardsKeepingPlacesAndPixels) {
    GlyphAtlas atlas(64, 32);
    FontFace& face = Font::Default().Face(false);
    ShapedText s = Shape(face, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 24);
    // Copied, not held by reference, so that the place can be compared with what the atlas reports
    // after growing.
    const AtlasGlyph first = atlas.Get(face, s.glyphs[0].glyph, 24);
    std::vector<uint8_t> firstPixels;
    for (int y = first.y; y < first.y + first.height; ++y)
        for (int x = first.x; x < first.x + first.width; ++x) firstPixels.push_back(atlas.pixels()[y * 64 + x]);
    // 26 letters at size 24 do not fit in 64 by 32, which forces the atlas to grow.
    for (const auto& g : s.glyphs) atlas.Get(face, g.glyph, 24);
    EXPECT_GT(atlas.height(), 32);
    // The width has to stay fixed: rows are addressed by it, and the pixel loops here use 64 both
    // before and after the growth.
    EXPECT_EQ(atlas.width(), 64);
    const AtlasGlyph& again = atlas.Get(face, s.glyphs[0].glyph, 24);
    // Coordinates handed out before the growth have to remain valid, so an old glyph may neither
    // move nor lose its pixels.
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    size_t k = 0;
    for (int y = first.y; y < first.y + first.height; ++y)
        for (int x = first.x; x < first.x + first.width; ++x) ASSERT_EQ(atlas.pixels()[y * 64 + x], firstPixels[k++]);
}

TEST(TextLayout, WrapsAtSpacesAndAligns) {
    Font& font = Font::Default();
    TextSettings s;
    float word = PreferredWidth(font, Plain("Hello"), s);
    float line = PreferredWidth(font, Plain("Hello Hello"), s);
    // The space between the words has a width of its own.
    EXPECT_GT(line, 2 * word);
    // Wrapped in a box just wider than one word: two lines, both starting at the left.
    auto wrapped = LayoutText(font, Plain("Hello Hello"), {word + 1, 200}, s);
    EXPECT_EQ(wrapped.lineCount, 2);
    ASSERT_EQ(wrapped.glyphs.size(), 10u);  // the space at the wrap goes
    EXPECT_FLOAT_EQ(wrapped.glyphs[0].pen.x, 0);
    EXPECT_FLOAT_EQ(wrapped.glyphs[5].pen.x, 0);
    // y points up from the bottom of the box, so a later line has a smaller pen y.
    EXPECT_LT(wrapped.glyphs[5].pen.y, wrapped.glyphs[0].pen.y);
    float lineHeight = wrapped.height / 2;
    // The height depends on the width offered: one unit more than a word gives two lines, one more
    // than the whole text gives one.
    EXPECT_NEAR(PreferredHeight(font, Plain("Hello Hello"), word + 1, s), 2 * lineHeight, 1e-3);
    EXPECT_NEAR(PreferredHeight(font, Plain("Hello Hello"), line + 1, s), lineHeight, 1e-3);

    // Centred, right-aligned and bottom-aligned lines.
    s.alignment = TextAnchor::MiddleCenter;
    auto centred = LayoutText(font, Plain("Hello"), {100, 100}, s);
    // The free space, 100 - word, is split evenly for centred text and goes entirely to the left
    // for right-aligned text.
    EXPECT_NEAR(centred.glyphs[0].pen.x, (100 - word) / 2, 1e-3);
    s.alignment = TextAnchor::LowerRight;
    auto lowerRight = LayoutText(font, Plain("Hello"), {100, 100}, s);
    EXPECT_NEAR(lowerRight.glyphs[0].pen.x, 100 - word, 1e-3);
    EXPECT_LT(lowerRight.glyphs[0].pen.y, centred.glyphs[0].pen.y);
    EXPECT_GT(lowerRight.glyphs[0].pen.y, 0) << "the baseline sits above the box bottom by the descent";
}

TEST(TextLayout, OverflowAndNewlines) {
    Font& font = Font::Default();
    TextSettings s;
    float word = PreferredWidth(font, Plain("Hello"), s);
    // Unwrapped text stays on one line past the box.
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    EXPECT_EQ(LayoutText(font, Plain("Hello Hello"), {word, 200}, s).lineCount, 1);
    // Newlines break always; a box one line high truncates the rest.
    auto three = LayoutText(font, Plain("a\nb\nc"), {200, 200}, s);
    EXPECT_EQ(three.lineCount, 3);
    float lineHeight = three.height / 3;
    // Room for one and a half lines: a second line would need two, so it is left out whole, glyphs
    // included.
    auto cut = LayoutText(font, Plain("a\nb\nc"), {200, lineHeight * 1.5f}, s);
    EXPECT_EQ(cut.lineCount, 1);
    EXPECT_EQ(cut.glyphs.size(), 1u);
    // With vertical overflow the box height no longer limits the lines, and all three return.
    s.verticalOverflow = VerticalOverflow::Overflow;
    EXPECT_EQ(LayoutText(font, Plain("a\nb\nc"), {200, lineHeight * 1.5f}, s).lineCount, 3);
    // The canvas scale changes the raster size, not the measure (within rounding).
    TextSettings scaled;
    scaled.scale = 2;
    auto big = LayoutText(font, Plain("Hello"), {200, 200}, scaled);
    // Size 20 at scale 2 is rasterised at 40 pixels, while the width is still given in unscaled
    // units.
    EXPECT_EQ(big.glyphs[0].pixelSize, 40);
    EXPECT_NEAR(big.width, word, word * 0.03);
}

TEST(TextLayout, ColoursFollowTheRuns) {
    Font& font = Font::Default();
    auto runs = ParseRichText("<color=#FF0000>AB</color>C", TextStyle{});
    auto laid = LayoutText(font, runs, {200, 50}, {});
    ASSERT_EQ(laid.glyphs.size(), 3u);
    EXPECT_EQ(laid.glyphs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(laid.glyphs[2].color, (Color{1, 1, 1, 1}));
    // The second run goes on where the first one ends; a change of style does not restart the pen.
    EXPECT_GT(laid.glyphs[2].pen.x, laid.glyphs[1].pen.x);
}
