/*
 * Turns a normalised heat value into a colour by walking the bands; the first match wins, so they
 * must be listed from the highest lower bound down.
 */
#include "match/stats/positions/HeatmapVisual.h"

namespace stats {



Color HeatmapVisual::GetColor(float v) const {
    if (v == 0.0f) return clear;
    float prev = 1.0f;
    for (const HeatmapColor& band : Colors) {
        if (band.minValue < v) {
            // With the default ramp 0.8 falls in the first band: t = 0.2 / 1, giving (1, 0.8, 0,
            // 0.86).
            const float t = (v - band.minValue) / prev;
            const Color& lo = band.lowColor;
            const Color& hi = band.highColor;
            return {lo.r + t * (hi.r - lo.r), lo.g + t * (hi.g - lo.g), lo.b + t * (hi.b - lo.b),
                    lo.a + t * (hi.a - lo.a)};
        }
        prev = band.minValue;
    }
    return clear;
}

HeatmapVisual HeatmapVisual::Default() {
    HeatmapVisual v;
    v.Colors = {
        {{1.0f, 0.0f, 0.0f, 0.9f}, {1.0f, 1.0f, 0.0f, 0.85f}, 0.6f},
        {{1.0f, 1.0f, 0.0f, 0.85f}, {0.0f, 0.8f, 0.2f, 0.7f}, 0.3f},
        {{0.0f, 0.8f, 0.2f, 0.7f}, {0.0f, 0.2f, 1.0f, 0.5f}, 0.0f},
    };
    return v;
}

}  // namespace stats
