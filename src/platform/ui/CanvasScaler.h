#pragma once
// How a screen-space canvas maps its units to screen pixels: a constant
// factor, or a factor that fits a reference resolution to the screen,
// blending between fitting its width (match 0) and its height (match 1) on a
// logarithmic scale so that halving one and doubling the other cancel out.
// Sits on the canvas's object.
#include "platform/scene/GameObject.h"
#include "platform/ui/Vec2.h"

namespace ui {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;             // ConstantPixelSize
    Vec2 referenceResolution{800, 600};  // ScaleWithScreenSize
    float matchWidthOrHeight = 0.0f;      // ScaleWithScreenSize

    // Screen pixels per canvas unit on a screen of this size; never zero.
    float ScaleFor(Vec2 screen) const;
};

}  // namespace ui
