/*
 * Turns pitch positions into heat on a grid of 416 by 312 cells and the grid into a picture.
 * HeatmapData maps a position to a cell, adds a cone of weights around it and tracks the lowest
 * and highest heat; RenderHeatmap scales by those two and asks HeatmapVisual for the colours.
 * HeatmapController owns the shared kernel tables, a grid per player and side, and the ball's
 * grid. Rendering is not a pure read: it changes the highest value each time.
 */
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/HeatmapData.h"
#include "match/stats/positions/HeatmapVisual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace ME;
using stats::HeatmapColor;
using stats::HeatmapController;
using stats::HeatmapData;
using stats::HeatmapVisual;

namespace {
struct HeatmapTest : ::testing::Test {
    void TearDown() override { HeatmapController::Cleanup(); }
};
}  // namespace

// The results fit four cells to a metre plus an offset of one: x = 0 gives 52 * 4 + 1 = 209 and y
// = 0 gives 39 * 4 + 1 = 157. Positions off the pitch end up on the border cells, and NaN lands in
// cell 0 instead of reaching an array index.
TEST_F(HeatmapTest, PositionsMapOntoCellsAndClampOntoTheBorder) {
    HeatmapData g = HeatmapData::Pitch();
    struct Case {
        float x, y;
        int col, row;
    } cases[] = {
        {-52.0f, -39.0f, 1, 1}, {-52.1f, -40.0f, 0, 0}, {60.0f, 39.0f, 415, 311},
        {0.0f, 0.0f, 209, 157}, {-51.8f, 38.7f, 1, 311}, {NAN, NAN, 0, 0},
    };
    for (const Case& c : cases) {
        g.WorldPosToCoords(c.x, c.y);
        EXPECT_EQ(g.lastX, c.col) << c.x;
        EXPECT_EQ(g.lastY, c.row) << c.y;
    }
}

TEST_F(HeatmapTest, KernelIsALinearConeOverA40By40Square) {
    const auto& coords = HeatmapController::GetRadiusCoords(20);
    const auto& w = HeatmapController::GetRadiusValues(20);
    // Radius 20 gives 40 * 40 = 1600 offsets of three integers each: dx, dy and the index of the
    // weight. The offsets run from -20 to 19, so the square is not symmetric around its centre.
    ASSERT_EQ(coords.size(), 12u * 400u);
    EXPECT_EQ(coords[0], -20);
    EXPECT_EQ(coords[1], -20);
    // j = (dx + 20) * 40 + (dy + 20)
    EXPECT_FLOAT_EQ(w[20 * 40 + 20], 1.0f);
    // The weight falls by 1/20 per cell of distance: one cell away is 0.95. The corner is about 28
    // cells away and is held at 0 rather than going negative.
    EXPECT_FLOAT_EQ(w[19 * 40 + 20], 0.95f);
    EXPECT_FLOAT_EQ(w[0], 0.0f);
    EXPECT_EQ(coords[3 * 1599], 19);
    EXPECT_EQ(coords[3 * 1599 + 2], 1599);
}

TEST_F(HeatmapTest, OnePointTakesItsLeftNeighbourAndRendersAgainstALoweredTop) {
    HeatmapData g = HeatmapData::Pitch();
    g.AddDataPoint(100, 100, 7.0f, 20);
    // The centre would have the full weight 1, but it ends with the 0.95 of the cell to its left.
    // The peak of 1 is therefore not found in the grid.
    EXPECT_FLOAT_EQ(g.Value(99, 100), 0.95f);
    EXPECT_FLOAT_EQ(g.Value(100, 100), 0.95f);
    EXPECT_FLOAT_EQ(g.highestVal, 2.0f);
    EXPECT_FLOAT_EQ(g.lowestVal, 0.0f);
    // The touched square runs from 100 - 20 = 80 to 100 + 19 = 119 inclusive, following the
    // kernel's offsets.
    EXPECT_TRUE(g.Modified(80, 80));
    EXPECT_FALSE(g.Modified(79, 100));
    EXPECT_TRUE(g.Modified(119, 100));
    EXPECT_FALSE(g.Modified(120, 100));

    // One band over 0 .. 1 from black to white, opaque: a pixel's grey is its normalised heat.
    HeatmapVisual grey;
    grey.Colors = {{{1, 1, 1, 1}, {0, 0, 0, 1}, 0.0f}};
    const auto& tex = g.RenderHeatmap(grey);
    // A render takes a tenth of the span off the top: 2.0 - 0.1 * (2.0 - 0.0) = 1.8. The pixels
    // below are already scaled by the lowered value.
    EXPECT_FLOAT_EQ(g.highestVal, 1.8f);
    ASSERT_EQ(tex->width(), 416);
    ASSERT_EQ(tex->height(), 312);
    // Reads the red byte of a pixel: four bytes each, stored row by row with 416 pixels to a row.
    auto px = [&](int x, int y) { return tex->data()[(static_cast<std::size_t>(y) * 416 + x) * 4]; };
    // 0.95 / 1.8 of 255 = 134.58 -> 135; 19 cells to the left: 0.05 / 1.8 of 255 = 7.08 -> 7.
    EXPECT_EQ(px(100, 100), 135);
    EXPECT_EQ(px(101, 100), 135);
    EXPECT_EQ(px(81, 100), 7);
    EXPECT_EQ(tex->data()[(100u * 416 + 100) * 4 + 3], 255);
    // A cell that never received heat stays transparent; a zero-heat corner gets the clear colour.
    EXPECT_EQ(tex->data()[(10u * 416 + 10) * 4 + 3], 0);
    EXPECT_EQ(tex->data()[(80u * 416 + 80) * 4 + 3], 0);

    // Rendered again without new points: the same picture, but the top is lowered again.
    const auto version = tex->version();
    // The unchanged version shows that the texture was not written again, yet the top drops by a
    // tenth of 1.8. Repeated renders therefore affect how later points are scaled.
    g.RenderHeatmap(grey);
    EXPECT_EQ(tex->version(), version);
    EXPECT_FLOAT_EQ(g.highestVal, 1.8f - 0.18f);
}

TEST_F(HeatmapTest, EmptyRendersPullTheTopTowardsTheBottomAndColumnZeroTakesColumnOne) {
    HeatmapData g = HeatmapData::Pitch();
    g.RenderHeatmap(HeatmapVisual::Default());
    EXPECT_FLOAT_EQ(g.highestVal, -7999.2f);
    // Integer arguments are cells, whereas floats are pitch metres. Column 0 has no left
    // neighbour, so it takes the value of column 1, which is one cell from the centre and holds
    // 0.95.
    g.AddDataPoint(0, 50, 0.0f, 20);
    EXPECT_FLOAT_EQ(g.Value(0, 50), g.Value(1, 50));
    EXPECT_FLOAT_EQ(g.Value(1, 50), 0.95f);
    // Cells outside the grid, here one before the first column and one past the last, are dropped
    // and not counted; only world positions are clamped.
    g.AddDataPoint(-1, 50, 0.0f, 20);
    g.AddDataPoint(416, 50, 0.0f, 20);
    EXPECT_EQ(g.dataPointsInTotal, 1);
}

TEST_F(HeatmapTest, ColourRampBandsMeasureAgainstThePreviousBound) {
    HeatmapVisual v;
    v.clear = {0.1f, 0.2f, 0.3f, 0.4f};
    // Bands are listed from the highest lower bound down, each with its upper colour first. The
    // results fit a width of 1 for the first band, so 0.75 gives (0.75 - 0.5) / 1 = 0.25; the
    // second is as wide as the gap up to the first band's bound.
    v.Colors = {{{1, 1, 1, 1}, {0, 0, 0, 0}, 0.5f}, {{1, 0, 0, 1}, {0, 0, 0, 1}, -1.0f}};
    // Zero gets the clear colour even though the second band reaches down to -1 at this point.
    EXPECT_EQ(v.GetColor(0.0f), v.clear);
    const Color a = v.GetColor(0.75f);  // first band, t = 0.25
    EXPECT_FLOAT_EQ(a.r, 0.25f);
    EXPECT_FLOAT_EQ(a.a, 0.25f);
    v.Colors[1].minValue = 0.0f;
    const Color b = v.GetColor(0.25f);  // second band, t = 0.25 / 0.5
    EXPECT_FLOAT_EQ(b.r, 0.5f);
    EXPECT_EQ(v.GetColor(-0.5f), v.clear);
    EXPECT_FLOAT_EQ(v.GetColor(2.5f).r, 2.0f);  // not clamped
}

TEST_F(HeatmapTest, ControllerKeepsGridsPerSideAndStartsFreshEachMatch) {
    HeatmapController& c = HeatmapController::Instance();
    c.OnMatchStart();
    c.AddPlayerPositionToHeatmap(TeamID::HOME, 7, v3d(10, 5, 0));
    c.AddPlayerPositionToHeatmap(TeamID::AWAY, 7, v3d(-10, 5, 0));
    // BOTH has no grid of its own: the point is dropped, and neither side's map gains a number 3.
    c.AddPlayerPositionToHeatmap(TeamID::BOTH, 3, v3d(0, 0, 0));
    c.AddBallPositionToHeatmap(v3d(0, 0, 0));
    EXPECT_EQ(c.GetHeatmapData(TeamID::BOTH), nullptr);
    ASSERT_EQ(c.GetHeatmapData(TeamID::HOME)->size(), 1u);
    EXPECT_EQ(c.GetHeatmapData(TeamID::HOME)->at(7).dataPointsInTotal, 1);
    EXPECT_EQ(c.GetHeatmapData(TeamID::AWAY)->size(), 1u);
    EXPECT_EQ(c.GetBallData()->dataPointsInTotal, 1);
    c.OnMatchStart();
    EXPECT_TRUE(c.GetHeatmapData(TeamID::HOME)->empty());
    EXPECT_EQ(c.GetBallData()->dataPointsInTotal, 0);
}

TEST_F(HeatmapTest, RenderedImageWritesAPngThatReadsBackTheSamePixels) {
    HeatmapData g = HeatmapData::Pitch();
    // Twenty points a metre apart lie about four cells from each other, so their cones overlap and
    // build up heat. The pixel compared below, at x = -20, is in the middle of that row.
    for (int i = 0; i < 20; ++i) g.AddDataPoint(-30.0f + static_cast<float>(i), 10.0f, 0.0f, 20);
    const auto& tex = g.RenderHeatmap(HeatmapVisual::Default());
    const auto path = std::filesystem::temp_directory_path() / "heatmap_roundtrip_test.png";
    ASSERT_TRUE(tex->WritePNG(path.string()));
    render::Texture back(1, 1);
    std::vector<std::uint8_t> bytes = tex->EncodeToPNG();
    // Loading replaces the size of the 1 by 1 texture with that of the picture.
    ASSERT_TRUE(back.LoadImage(bytes));
    ASSERT_EQ(back.width(), 416);
    g.WorldPosToCoords(-20.0f, 10.0f);
    EXPECT_EQ(back.GetPixel(g.lastX, g.lastY), tex->GetPixel(g.lastX, g.lastY));
    EXPECT_GT(tex->GetPixel(g.lastX, g.lastY).a, 0.4f);
    std::filesystem::remove(path);
}
