#pragma once
// A developer-view picker for tests: a top-down camera at 10 pixels a
// metre, the screen's corner at the pitch's (-52, -39); nothing is hit off
// the pitch. `screenOf` gives the pixels over a pitch point.
#include "me/geometry/DebugPointer.h"

#include <utility>

namespace scene {

class TopDownPicker : public ME::DebugPitchPicker {
public:
    ME::Ref<ME::v3d> PitchPointAt(float x, float y) const override {
        const float px = x / 10.0f - 52.0f, py = y / 10.0f - 39.0f;
        if (px < -52.0f || px > 52.0f || py < -39.0f || py > 39.0f) return nullptr;
        return ME::makeRef<ME::v3d>(px, py, 0.0f);
    }
    static std::pair<float, float> screenOf(float x, float y) { return {(x + 52.0f) * 10.0f, (y + 39.0f) * 10.0f}; }
};

}  // namespace scene
