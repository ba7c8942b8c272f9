/*
 * Maps pitch positions to grid cells, spreads each point's heat over the cells around it and
 * paints the marked cells into a texture. Adding a point also updates the running lowest and
 * highest heat and the point count, which painting later uses to scale the colours and to see
 * whether anything changed. The kernel comes from HeatmapController, the colours from the
 * HeatmapVisual passed to the paint call.
 */
#include "match/stats/positions/HeatmapData.h"

#include "match/stats/positions/HeatmapController.h"

#include <algorithm>
#include <cmath>

namespace stats {

using namespace ME;

HeatmapData::HeatmapData(int width, int height, float centreX, float centreY, float sizeX, float sizeY)
    : width_(width), height_(height), centreX_(centreX), centreY_(centreY), sizeX_(sizeX), sizeY_(sizeY),
      data_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f),
      modified_(data_.size(), 0) {}

namespace {
// The cell of one coordinate: the edges are stepped through in single
// precision, so a coordinate on an edge lies in the cell above it.
int cellOf(float coordinate, float centre, float halfExtent, int count) {
    float edge = centre - halfExtent;
    const float step = 2.0f * halfExtent / static_cast<float>(count);
    // The index counts the edges at or below the coordinate. With 416 columns from -52 to 52 the
    // step is 0.25: x = -60 gives 0, x = -52 gives 1, x = 0 gives 209, and x = 52 counts 416,
    // which the final min brings down to 415.
    int index = 0;
    while (coordinate >= edge && index < count) {
        ++index;
        edge += step;
    }
    return std::min(index, count - 1);
}

std::uint8_t channel(float v) {
    const float c = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    return static_cast<std::uint8_t>(std::nearbyint(c));  // halves to even
}
}  // namespace

void HeatmapData::WorldPosToCoords(float x, float y) {
    lastX = cellOf(x, centreX_, sizeX_, width_);
    lastY = cellOf(y, centreY_, sizeY_, height_);
}

void HeatmapData::note(float v) {
    lowestVal = std::min(lowestVal, v);
    highestVal = std::max(highestVal, v);
}

void HeatmapData::AddDataPoint(float worldX, float worldY, float value, int radius) {
    WorldPosToCoords(worldX, worldY);
    AddDataPoint(lastX, lastY, value, radius);
}

void HeatmapData::AddDataPoint(int x, int y, float /*value*/, int radius) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    data_[index(x, y)] = 1.0f;
    modified_[index(x, y)] = 1;
    ++dataPointsInTotal;
    note(data_[index(x, y)]);
    if (radius != 0) {
        // Offsets before weights: the weights are valid only once the offsets of that radius were
        // asked for.
        const std::vector<int>& coords = HeatmapController::GetRadiusCoords(radius);
        const std::vector<float>& weights = HeatmapController::GetRadiusValues(radius);
        const std::size_t n = std::min(coords.size() / 3, weights.size());
        for (std::size_t k = 0; k < n; ++k) {
            const int cx = x + coords[3 * k], cy = y + coords[3 * k + 1];
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            const std::size_t i = static_cast<std::size_t>(index(cx, cy));
            modified_[i] = 1;
            data_[i] += weights[static_cast<std::size_t>(coords[3 * k + 2])];
            note(data_[i]);
        }
    }
    // The centre has collected 1 plus its own kernel weight, so it takes a neighbour's heat
    // instead of standing out as a spike. On an empty grid with radius 4 it reaches 2 and ends at
    // the left neighbour's 0.75; highestVal has already noted the 2.
    if (width_ > 1) data_[index(x, y)] = x == 0 ? data_[index(x + 1, y)] : data_[index(x - 1, y)];
}

const render::TexturePtr& HeatmapData::RenderHeatmap(const HeatmapVisual& hv) {
    if (!heatmap_) {
        heatmap_ = std::make_shared<render::Texture>(width_, height_, render::TextureFormat::RGBA32);
        heatmap_->Fill({0, 0, 0, 0});
        heatmap_->Apply();
    }
    // Runs on each call, even when nothing is repainted: with 0 and 2 as extremes the highest
    // becomes 1.8, then 1.62, until a hotter cell raises it again.
    highestVal = highestVal - 0.1f * (highestVal - lowestVal);
    if (dataOnLastRender == dataPointsInTotal) return heatmap_;
    std::span<std::uint8_t> px = heatmap_->data();
    const float range = highestVal - lowestVal;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (!modified_[index(x, y)]) continue;
            const Color c = hv.GetColor((data_[index(x, y)] - lowestVal) / range);
            // The texture is laid out row by row with four bytes a pixel, unlike the
            // column-by-column grid.
            const std::size_t p = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4;
            px[p] = channel(c.r);
            px[p + 1] = channel(c.g);
            px[p + 2] = channel(c.b);
            px[p + 3] = channel(c.a);
        }
    // The runtime's textures know point and bilinear filtering; bilinear is the smoothest.
    heatmap_->filter = render::Texture::Filter::Bilinear;
    heatmap_->Apply();
    dataOnLastRender = dataPointsInTotal;
    return heatmap_;
}

void HeatmapData::Cleanup() {
    std::fill(data_.begin(), data_.end(), 0.0f);
    std::fill(modified_.begin(), modified_.end(), 0);
    heatmap_.reset();
}

}  // namespace stats
