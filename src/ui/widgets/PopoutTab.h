#pragma once
// A button that slides its parent panel out or back in over a quarter of a
// second, easing out, and turns an arrow from 0 to 180 degrees (and back).
// The panel slides along x for left-to-right, along y for the vertical
// directions; right-to-left only turns the arrow.
#include "platform/scene/Component.h"

namespace ui {
class RectTransform;
}

class PopoutTab : public Component {
public:
    enum class PopoutDirection { LEFT_TO_RIGHT = 0, RIGHT_TO_LEFT = 1, TOP_TO_BOTTOM = 2, BOTTOM_TO_TOP = 3 };

    PopoutDirection direction = PopoutDirection::LEFT_TO_RIGHT;
    ui::RectTransform* arrow = nullptr;
    bool poppedOut = false;
    ui::RectTransform* parentRect = nullptr;
    float popDistance = 0, startX = 0, endX = 0, arrowStartX = 0, arrowEndX = 0;
    float time = 1;
    float speed = 0.25f;
    float exp = 0.7f;
    // The arrow's turn about z as last drawn, in degrees.
    float arrowAngle = 0;

    void Popout();

protected:
    void Start() override;
    void Update() override;

private:
    void MeasureDistance();
};
