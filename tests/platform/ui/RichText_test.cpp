/*
 * Checks the markup parser that turns a string with colour, bold and size tags into runs of text,
 * each with one complete style. ParseRichText starts from a base style, and tags change it until
 * their closer restores the outer one. StripRichText gives just the visible text, and
 * EscapeRichText makes plain text pass through the parser unchanged. Markup that is not a valid
 * tag is kept as text, never dropped.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

// White, not bold, size 20: it differs from the values the tags set, so a style that was not
// applied or not restored shows.
TextStyle Base() { return TextStyle{{1, 1, 1, 1}, false, 20}; }

// The brackets make run boundaries visible: "[ab]" and "[a][b]" hold the same text but are
// different results.
std::string Texts(const std::vector<StyledRun>& runs) {
    std::string out;
    for (const auto& r : runs) out += "[" + r.text + "]";
    return out;
}

}  // namespace

TEST(RichText, ColourTagsInBothHexFormsAndByName) {
    auto runs = ParseRichText("a<color=#FF000080>b</color><color=#00FF00>c</color><color=blue>d</color>", Base());
    // Asserted, since the indexing below needs four runs.
    ASSERT_EQ(Texts(runs), "[a][b][c][d]");
    EXPECT_EQ(runs[0].style.color, (Color{1, 1, 1, 1}));
    // Eight digits end in alpha, 0x80 = 128 of 255; six digits leave alpha at 1.
    EXPECT_EQ(runs[1].style.color, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(runs[2].style.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[3].style.color, (Color{0, 0, 1, 1}));
}

TEST(RichText, NestedTagsRestoreTheOuterStyle) {
    auto runs = ParseRichText("<color=red>x<b>y<size=30>z</size>w</b>v</color>u", Base());
    ASSERT_EQ(Texts(runs), "[x][y][z][w][v][u]");
    EXPECT_EQ(runs[0].style, (TextStyle{{1, 0, 0, 1}, false, 20}));
    EXPECT_EQ(runs[1].style, (TextStyle{{1, 0, 0, 1}, true, 20}));
    EXPECT_EQ(runs[2].style, (TextStyle{{1, 0, 0, 1}, true, 30}));
    // Closing the size tag brings back 20 but keeps red and bold, which are still open. Each
    // closer undoes just its own tag.
    EXPECT_EQ(runs[3].style, (TextStyle{{1, 0, 0, 1}, true, 20}));
    EXPECT_EQ(runs[4].style, (TextStyle{{1, 0, 0, 1}, false, 20}));
    EXPECT_EQ(runs[5].style, Base());
}

TEST(RichText, MalformedTagsShowAsText) {
    struct Case {
        const char* markup;
        const char* shown;
    };
    // A rejected opener must not count as open, or its closer would vanish from the text. An
    // opener without a closer is valid and runs to the end of the string, as in the last case.
    const Case cases[] = {
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},  // bad hex, so its closer has nothing open
        {"<color=#12345>x", "<color=#12345>x"},                    // five digits
        {"a</b>b", "a</b>b"},                                      // closer without opener
        {"<i>x</i>", "<i>x</i>"},                                  // unknown tags
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"a<b", "a<b"},   // never closed
        {"<<b>x", "<x"},  // the first "<" opens nothing
        {"<size=-3>x</size>", "<size=-3>x</size>"},
        {"<size=abc>x", "<size=abc>x"},
        {"<color=#FF0000>open to the end", "open to the end"},
    };
    for (const auto& c : cases) EXPECT_EQ(StripRichText(c.markup), c.shown) << c.markup;
}

TEST(RichText, TheFormTheAppWritesParses) {
    // Coloured text as the app builds it: eight hex digits, red, green, blue, alpha.
    auto runs = ParseRichText("<color=#1A2B3CFF>45:00</color>", Base());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "45:00");
    EXPECT_FLOAT_EQ(runs[0].style.color.r, 0x1A / 255.0f);
    EXPECT_FLOAT_EQ(runs[0].style.color.g, 0x2B / 255.0f);
    EXPECT_FLOAT_EQ(runs[0].style.color.b, 0x3C / 255.0f);
    EXPECT_FLOAT_EQ(runs[0].style.color.a, 1.0f);
    // Empty input gives no runs, not one run with empty text.
    EXPECT_TRUE(ParseRichText("", Base()).empty());
}

TEST(RichText, EscapedPlainTextShowsAsWrittenWhateverTagsItSeemsToHold) {
    for (const char* plain : {"<b>Rovers</b>", "a < b", "<color=red>x", "<lt>", "<<b>>", "plain"}) {
        // A real bold tag surrounds the escaped text. If the "</b>" inside the first sample were
        // read as a tag, it would end the bold early and split the run.
        const std::string markup = "<b>" + ui::EscapeRichText(plain) + "</b>";
        const auto runs = ui::ParseRichText(markup, ui::TextStyle{});
        ASSERT_EQ(runs.size(), 1u) << plain;
        EXPECT_EQ(runs[0].text, plain);
        EXPECT_TRUE(runs[0].style.bold) << plain;
        // Stripping must undo the escaping exactly, so both readers have to agree on the escaped
        // form.
        EXPECT_EQ(ui::StripRichText(ui::EscapeRichText(plain)), plain);
    }
}
