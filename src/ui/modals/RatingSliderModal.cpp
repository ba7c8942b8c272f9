/*
 * Drives two linked sliders and their number labels, and hands the chosen pair on as an event.
 * InitModal looks up the parts, seeds both sliders from the record or the full range, and only
 * then listens to them; from there OnSliderValChanged keeps the labels, the stored values and the
 * order of the two sliders in step. OnConfirm sends the stored values, not the labels, and closes
 * through the base class directly, which skips the reset in CloseModalSafely.
 */
#include "ui/modals/RatingSliderModal.h"

#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalRecords.h"
#include "ui/shell/AppBus.h"

#include <cmath>
#include <cstdio>

namespace GVX {

namespace {
// A slider's fill and handle are its children "Fill Area/Fill" and
// "Handle Slide Area/Handle" when the layout has them.
void linkSliderParts(ui::Slider* slider) {
    if (!slider) return;
    Transform* t = slider->transform();
    if (Transform* f = t->Find("Fill Area/Fill")) slider->fillRect = f->gameObject()->GetComponent<ui::RectTransform>();
    if (Transform* h = t->Find("Handle Slide Area/Handle"))
        slider->handleRect = h->gameObject()->GetComponent<ui::RectTransform>();
    // Comes after both rectangles are set, so that the redraw uses them.
    slider->RefreshVisuals();
}
}  // namespace

std::string RatingSliderModal::ValueText(float value) {
    // The finite check keeps infinity, which equals its own rounding, away from the integer cast.
    // 62.0 gives "62" and 62.5 gives "62.5"; 62.04 is not whole, so it gives "62.0".
    if (std::isfinite(value) && value == std::round(value)) return std::to_string(static_cast<long long>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
    return buf;
}

void RatingSliderModal::OnEnable() {
    if (auto* t = PartComponent<ui::Text>("TopPanel/Text")) t->text = Translation::GetText("Squad-Rating");
    if (auto* t = PartComponent<ui::Text>("Buttons/ConfirmButton/ButtonText")) t->text = Translation::GetText("confirm");
}

void RatingSliderModal::findParts() {
    firstSlider = PartComponent<ui::Slider>("Content/FirstSlider");
    secondSlider = PartComponent<ui::Slider>("Content/SecondSlider");
    firstSliderText = PartComponent<ui::Text>("Content/FirstSlider/Value/Value");
    secondSliderText = PartComponent<ui::Text>("Content/SecondSlider/Value/Value");
    confirmBtn = PartComponent<ui::Button>("Buttons/ConfirmButton");
    linkSliderParts(firstSlider.get());
    linkSliderParts(secondSlider.get());
}

void RatingSliderModal::InitModal(const EventBase* record) {
    findParts();
    if (confirmBtn) confirmBtn->onClick.AddListener([this] { OnConfirm(); });
    const auto* opts = dynamic_cast<const RatingSliderModalOpts*>(record);
    const float first = opts ? opts->FirstSliderValue : MinSliderVal;
    const float second = opts ? opts->SecondSliderValue : MaxSliderVal;
    // The texts show what was asked; the values are what the sliders take.
    if (firstSliderText) firstSliderText->text = ValueText(first);
    // Both sliders get their values before any listener is added: OnSliderValChanged would
    // otherwise replace the asked text and compare with a second slider that has not got its value
    // yet.
    if (firstSlider) {
        firstSlider->SetValue(first);
        lowerSliderValue = firstSlider->value();
    }
    if (secondSliderText) secondSliderText->text = ValueText(second);
    if (secondSlider) {
        secondSlider->SetValue(second);
        upperSliderValue = secondSlider->value();
    }
    if (firstSlider) firstSlider->onValueChanged.AddListener([this](float v) { OnSliderValChanged(SliderDef::First, v); });
    if (secondSlider) secondSlider->onValueChanged.AddListener([this](float v) { OnSliderValChanged(SliderDef::Last, v); });
}

void RatingSliderModal::OnSliderValChanged(SliderDef slider, float value) {
    if (slider == SliderDef::Last) {
        if (secondSliderText) secondSliderText->text = ValueText(value);
        upperSliderValue = value;
    } else if (slider == SliderDef::First) {
        if (firstSliderText) firstSliderText->text = ValueText(value);
        lowerSliderValue = value;
    }
    // Whichever slider moved, the lower one gives way: with 70 and 90, dragging the upper to 65
    // pulls the lower to 65, and dragging the lower to 95 sets it back to 90.
    if (firstSlider && secondSlider && secondSlider->value() <= firstSlider->value())
        firstSlider->SetValue(secondSlider->value());
}

void RatingSliderModal::OnConfirm() {
    EmitOnAppBus(RatingSliderCriteraSet(lowerSliderValue, upperSliderValue));
    BaseModalUI::CloseModalSafely();
}

void RatingSliderModal::CloseModalSafely() {
    if (firstSlider) firstSlider->SetValue(MinSliderVal);
    if (secondSlider) secondSlider->SetValue(MaxSliderVal);
    BaseModalUI::CloseModalSafely();
}

}  // namespace GVX
