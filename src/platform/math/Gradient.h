#pragma once
// A colour gradient over 0 ... 1: colour keys (red, green, blue at a time)
// and alpha keys (alpha at a time), each set evaluated on its own. Blend
// mode interpolates linearly between neighbouring keys; fixed mode takes the
// first key at or after the time. Outside the keys the end key holds; with
// no keys of a kind the colour is white and the alpha 1.
#include "platform/Color.h"

#include <vector>

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // Keys are kept in time order.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color Evaluate(float time) const;

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};
