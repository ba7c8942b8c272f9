#pragma once
// One heat grid over the pitch and its image. Points are added with a
// linear kernel; the image is painted on demand from the cells that ever
// received heat, normalised between the lowest and a slowly lowered highest
// value. Every grid of the match covers x from -52 to 52 m and y from -39 to
// 39 m in cells of 0.25 m (416 columns by 312 rows).
#include "match/stats/positions/HeatmapVisual.h"
#include "platform/render/Texture.h"

#include <vector>

namespace stats {

class HeatmapData {
public:
    static constexpr int DEFAULT_WIDTH = 416;
    static constexpr int DEFAULT_HEIGHT = 312;

    // centre and half extents in pitch metres (x along, y across).
    HeatmapData(int width, int height, float centreX, float centreY, float sizeX, float sizeY);
    // A grid of the match: 416 x 312 over the whole pitch.
    static HeatmapData Pitch() { return HeatmapData(DEFAULT_WIDTH, DEFAULT_HEIGHT, 0.0f, 0.0f, 52.0f, 39.0f); }

    // Sets lastX and lastY to the cell of a pitch position (clamped onto the grid).
    void WorldPosToCoords(float x, float y);
    // Adds a point at a cell with the kernel of `radius`; `value` plays no part.
    void AddDataPoint(int x, int y, float value, int radius);
    void AddDataPoint(float worldX, float worldY, float value, int radius);

    // Paints (when points were added since the last paint) and returns the image.
    const render::TexturePtr& RenderHeatmap(const HeatmapVisual& hv);
    // Zeroes the heat, forgets the marked cells and drops the image.
    void Cleanup();

    float Value(int x, int y) const { return data_[index(x, y)]; }
    bool Modified(int x, int y) const { return modified_[index(x, y)] != 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    int lastX = 0, lastY = 0;
    float lowestVal = 9999.0f;
    float highestVal = -9999.0f;
    int dataOnLastRender = 0;
    int dataPointsInTotal = 0;
    const render::TexturePtr& heatmap() const { return heatmap_; }

private:
    int index(int x, int y) const { return x * height_ + y; }
    void note(float v);

    int width_, height_;
    float centreX_, centreY_, sizeX_, sizeY_;
    std::vector<float> data_;              // [column, row]
    std::vector<unsigned char> modified_;  // [column, row]
    render::TexturePtr heatmap_;
};

}  // namespace stats
