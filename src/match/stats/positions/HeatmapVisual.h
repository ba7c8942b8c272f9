#pragma once
// A heatmap's colour ramp: bands tried in order, each colouring the values
// above its lower bound, and the colour of cells without heat.
#include "platform/Color.h"

#include <vector>

namespace stats {

struct HeatmapColor {
    Color highColor{1, 1, 1, 1};
    Color lowColor{0, 0, 0, 1};
    float minValue = 0.0f;
};

struct HeatmapVisual {
    std::vector<HeatmapColor> Colors;
    Color clear{0, 0, 0, 0};

    // `clear` for exactly 0 and for a value no band takes; otherwise the
    // first band whose lower bound lies below the value, interpolated
    // (unclamped) against the previous band's lower bound (1 for the first).
    Color GetColor(float value) const;

    // The ramps the match views use: transparent, then blue through green
    // and yellow to red as the heat rises.
    static HeatmapVisual Default();
};

}  // namespace stats
