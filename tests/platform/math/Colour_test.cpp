/*
 * Checks gradients and colour conversions against values worked out by hand, mostly within a small
 * tolerance because the results are floats. The gradient test covers key sorting, blending, fixed
 * steps and times outside the keys. The conversion tests go through HSV, hex text, 32-bit colours
 * and Lab, running both directions where an inverse exists so that a mistake in either one shows.
 */
#include "platform/math/ColorConversions.h"
#include "platform/math/Gradient.h"

#include <gtest/gtest.h>

namespace {

void ExpectColor(const Color& c, const Color& want) {
    EXPECT_NEAR(c.r, want.r, 1e-5f);
    EXPECT_NEAR(c.g, want.g, 1e-5f);
    EXPECT_NEAR(c.b, want.b, 1e-5f);
    EXPECT_NEAR(c.a, want.a, 1e-5f);
}

TEST(GradientTest, BlendsColourAndAlphaKeysApart) {
    Gradient g;
    // Both key lists are given in reverse, so the results hold only if they are sorted first. Red
    // turns to blue while alpha falls from 1 to 0 over times 0 to 1.
    g.SetKeys({{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(g.colorKeys().front().time, 0.0f);  // sorted
    ExpectColor(g.Evaluate(0.25f), {0.75f, 0, 0.25f, 0.75f});
    ExpectColor(g.Evaluate(-1.0f), {1, 0, 0, 1});
    ExpectColor(g.Evaluate(2.0f), {0, 0, 1, 0});
    g.mode = GradientMode::Fixed;
    // Fixed mode takes the next key's value instead of blending: at 0.25 that is the key at time
    // 1, blue with alpha 0.
    ExpectColor(g.Evaluate(0.25f), {0, 0, 1, 0});
    ExpectColor(Gradient().Evaluate(0.5f), {1, 1, 1, 1});
}

TEST(ColorConversionsTest, HueSaturationValue) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, so magenta's 300 degrees is 5/6. The last row has maximum
    // 0.5 and minimum 0, giving saturation 1 and hue 0.25 / 0.5 / 6 = 1/12. Grey has no hue of its
    // own and reports 0.
    const Case cases[] = {
        {{1, 0, 0, 1}, 0, 1, 1},          {{0, 1, 0, 1}, 1.0f / 3, 1, 1},      {{0, 0, 1, 1}, 2.0f / 3, 1, 1},
        {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f}, {{1, 0, 1, 1}, 5.0f / 6, 1, 1},  {{0.5f, 0.25f, 0, 1}, 1.0f / 12, 1, 0.5f},
    };
    for (const Case& c : cases) {
        ColorConversions::HSV hsv = ColorConversions::RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.h, 1e-5f);
        EXPECT_NEAR(hsv.s, c.s, 1e-5f);
        EXPECT_NEAR(hsv.v, c.v, 1e-5f);
        ExpectColor(ColorConversions::HSVToRGB(c.h, c.s, c.v), c.rgb);
    }
    ExpectColor(ColorConversions::HSVToRGB(1.0f, 1, 1), {1, 0, 0, 1});  // hue 1 is red again
}

TEST(ColorConversionsTest, HexTextBothWays) {
    // 0.5 x 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(ColorConversions::ToHexRGB({1, 0.5f, 0, 0.2f}), "FF8000");
    EXPECT_EQ(ColorConversions::ToHexRGBA({1, 0.5f, 0, 0.2f}), "FF800033");
    EXPECT_EQ(ColorConversions::ToHexRGB({2, -1, 0.0019f, 1}), "FF0000");  // clamped, rounded

    auto kit = ColorConversions::ParseHex("E90202");
    ASSERT_TRUE(kit);
    ExpectColor(*kit, {233 / 255.0f, 2 / 255.0f, 2 / 255.0f, 1});
    auto withAlpha = ColorConversions::ParseHex("#e9020280");
    ASSERT_TRUE(withAlpha);
    EXPECT_NEAR(withAlpha->a, 128 / 255.0f, 1e-6f);
    // Only six or eight digits parse after the optional #; other lengths, non-hex letters and a
    // leading space give an empty result.
    for (const char* bad : {"", "#", "E9020", "E902021", "GG0000", "E90202FFF", " E90202"}) {
        EXPECT_FALSE(ColorConversions::ParseHex(bad)) << bad;
    }
}

TEST(ColorConversionsTest, ThirtyTwoBitColours) {
    Color32 c = ColorConversions::ToColor32({1, 0.5f, 0, 0.25f});
    EXPECT_EQ(c, (Color32{255, 128, 0, 64}));
    ExpectColor(ColorConversions::FromColor32({255, 0, 51, 255}), {1, 0, 0.2f, 1});
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        EXPECT_EQ(ColorConversions::ToColor32(ColorConversions::FromColor32({b, b, b, b})), (Color32{b, b, b, b}));
    }
}

// Known CIELAB values of sRGB colours (D65) and their CIE 1976 differences.
TEST(ColorConversionsTest, LabAndTheColourDifference) {
    const ColorConversions::Lab white = ColorConversions::SRGBToLab(255, 255, 255);
    const ColorConversions::Lab black = ColorConversions::SRGBToLab(0, 0, 0);
    const ColorConversions::Lab red = ColorConversions::SRGBToLab(255, 0, 0);
    EXPECT_NEAR(white.L, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-3);
    EXPECT_NEAR(white.b, 0.0, 1e-3);
    EXPECT_NEAR(red.L, 53.2408, 1e-3);
    EXPECT_NEAR(red.a, 80.0925, 1e-3);
    EXPECT_NEAR(red.b, 67.2032, 1e-3);
    // 5/255 is about 0.0196, below sRGB's 0.04045 limit, so it is divided by 12.92 rather than
    // raised to a power.
    const ColorConversions::Lab darkGrey = ColorConversions::SRGBToLab(5, 5, 5);
    EXPECT_NEAR(darkGrey.L, 1.3709, 1e-3);  // on the straight part near black
    EXPECT_NEAR(ColorConversions::DeltaE76(white, black), 100.0, 1e-3);
    EXPECT_DOUBLE_EQ(ColorConversions::DeltaE76(red, red), 0.0);
    EXPECT_NEAR(ColorConversions::DeltaE76(red, white), ColorConversions::DeltaE76(white, red), 1e-12);
}

}  // namespace
