#pragma once
// The rating range picker of the squad's search and the exchange's auto-pick
// criteria: two sliders, the lower and the upper rating, where the lower can
// never pass the upper. The confirm sends the range; closing without it
// puts the sliders back to the full range.
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <string>

namespace ui {
class Slider;
}  // namespace ui

namespace GVX {

class RatingSliderModal : public BaseModalUI {
public:
    enum class SliderDef { First = 0, Last = 1, None = 2 };
    static constexpr float MinSliderVal = 50.0f;
    static constexpr float MaxSliderVal = 99.0f;

    Handle<ui::Slider> firstSlider, secondSlider;
    Handle<ui::Text> firstSliderText, secondSliderText;
    Handle<ui::Button> confirmBtn;
    float lowerSliderValue = 0;
    float upperSliderValue = 0;

    void InitModal(const EventBase* record) override;
    void OnSliderValChanged(SliderDef slider, float value);
    void OnConfirm();
    void CloseModalSafely() override;

    // A slider value as its text: whole numbers without a fraction.
    static std::string ValueText(float value);

protected:
    void Awake() override { SetUpModalNew(); }
    // The title and the confirm caption, each time it is shown.
    void OnEnable() override;

private:
    void findParts();
};

}  // namespace GVX
