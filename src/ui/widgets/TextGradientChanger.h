#pragma once
// Cycles a text's colour through a gradient: there and back, each way over
// colourChangeDuration seconds.
#include "platform/math/Gradient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace ui {
class Text;
}  // namespace ui

class TextGradientChanger : public Component {
public:
    Gradient myGradient;
    float colourChangeDuration = 5.0f;
    Handle<ui::Text> textGeneric;

    // The point of the gradient at a time since start: 0 ... 1 over the
    // first duration, back to 0 over the next.
    static float PingPong(float seconds, float duration);

protected:
    void Awake() override;
    void Update() override;

private:
    float elapsed_ = 0;
};
