/*
 * Init sets the range and starting value, then Update polls the slider and rewrites the label only
 * when the value has changed.
 */
#include "match/markers/DebugSlider.h"

#include "match/markers/NumberText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void DebugSlider::Init(const std::string& name_, float min_, float max_, float curVal) {
    name = name_;
    min = min_;
    max = max_;
    const float value = curVal == -1.0f ? min : curVal;
    if (ui::Text* t = display.get()) t->text = name + ":" + ShortestNumberText(value);
    if (ui::Slider* s = slider.get()) {
        s->SetMinValue(min);
        s->SetMaxValue(max);
        s->SetValue(value);
    }
    // lastValue keeps its old value, so the next update rewrites the label with two decimals if
    // the two differ.
    Value = value;
}

void DebugSlider::Update() {
    if (const ui::Slider* s = slider.get()) Value = s->value();
    if (Value == lastValue) return;
    if (ui::Text* t = display.get()) t->text = name + ":" + FixedNumberText(Value, 2);
    lastValue = Value;
}
