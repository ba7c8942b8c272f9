#pragma once
// A labelled slider of the developer camera-tuning panel: the label shows
// the setting's name and value, and the value follows the slider.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace ui {
class Slider;
class Text;
}  // namespace ui

class DebugSlider : public Component {
public:
    float Value = 0.0f;
    float min = 0.0f, max = 1.0f;
    Handle<ui::Text> display;
    Handle<ui::Slider> slider;
    std::string name;
    float lastValue = 0.0f;

    // The value is `curVal`, or `min` when `curVal` is -1.
    void Init(const std::string& name, float min, float max, float curVal);
    float GetValue() const { return Value; }

protected:
    void Update() override;
};
