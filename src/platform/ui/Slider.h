#pragma once
// A slider: a value between a minimum and a maximum (whole numbers only when
// asked), shown by a fill rectangle that grows with it and a handle that sits
// at it, set by pressing or dragging along the slider.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace ui {

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Signal<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v) { min_ = v; Set(value_, false); }
    void SetMaxValue(float v) { max_ = v; Set(value_, false); }
    void SetWholeNumbers(bool on) { whole_ = on; Set(value_, false); }

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a share of the range, 0 ... 1.
    float normalizedValue() const;
    void SetNormalizedValue(float t) { Set(min_ + (max_ - min_) * t, true); }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void Awake() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& e);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace ui
