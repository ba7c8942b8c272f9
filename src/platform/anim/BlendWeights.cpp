/*
 * Turns a parameter value into one weight per blend-tree child, in the order of the input. Empty
 * input gives an empty result.
 */
#include "platform/anim/BlendWeights.h"

#include <algorithm>

namespace BlendWeights {

std::vector<float> Linear(const std::vector<float>& thresholds, float value) {
    std::vector<float> w(thresholds.size(), 0.0f);
    if (thresholds.empty()) return w;
    if (value <= thresholds.front()) {
        w.front() = 1.0f;
        return w;
    }
    if (value >= thresholds.back()) {
        w.back() = 1.0f;
        return w;
    }
    for (size_t i = 0; i + 1 < thresholds.size(); ++i) {
        float a = thresholds[i], b = thresholds[i + 1];
        if (value >= a && value <= b) {
            float span = b - a;
            // Thresholds 0, 2, 6 and value 3 meet in the span 2 to 6: t = 0.25, so the weights are
            // 0, 0.75, 0.25.
            float t = span > 0.0f ? (value - a) / span : 0.0f;
            w[i] = 1.0f - t;
            w[i + 1] = t;
            return w;
        }
    }
    return w;
}

std::vector<float> Planar(const std::vector<BlendPoint>& points, BlendPoint value) {
    const size_t n = points.size();
    std::vector<float> w(n, 0.0f);
    if (n == 0) return w;
    if (n == 1) {
        w[0] = 1.0f;
        return w;
    }
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        float pix = value.x - points[i].x, piy = value.y - points[i].y;
        float wi = 1.0f;
        for (size_t j = 0; j < n && wi > 0.0f; ++j) {
            if (j == i) continue;
            float ijx = points[j].x - points[i].x, ijy = points[j].y - points[i].y;
            float len2 = ijx * ijx + ijy * ijy;
            if (len2 <= 0.0f) continue;  // two children on one point share it
            // With points (0,0) and (1,0) and value (0.25,0), h is 0.75 for the first and 0.25 for
            // the second. The smallest h over the other points becomes the child's weight.
            float h = 1.0f - (pix * ijx + piy * ijy) / len2;
            wi = std::min(wi, std::clamp(h, 0.0f, 1.0f));
        }
        w[i] = wi;
        sum += wi;
    }
    // Guards the division: if no child has weight, all stay zero.
    if (sum > 0.0f)
        for (float& x : w) x /= sum;
    return w;
}

}  // namespace BlendWeights
