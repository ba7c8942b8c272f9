/*
 * Copies the slider's value into the speed and its label, and separately maps a movement speed to
 * a capped playback rate.
 */
#include "match/markers/MT_PlayerController.h"

#include "match/markers/NumberText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>

void MT_PlayerController::SpeedSliderChanged() {
    if (const ui::Slider* slider = SpeedSlider.get()) Speed = slider->value();
    if (ui::Text* text = SpeedText.get()) text->text = ShortestNumberText(Speed);
}

// Bands are tested from the fastest inwards, so the order matters. A speed of 3.3 falls in the
// band above 2.2 and gives 1.5, capped to 1.2; -3 gives 1.5, capped to 1.35.
float MT_PlayerController::CalculatePlayerBlendTreePlaybackSpeed(float s) {
    if (s < -3.8f) return std::min(s / -3.8f, 1.85f);
    if (s < -2.0f) return std::min(s * -0.5f, 1.35f);
    if (s < -1.0f) return s < -1.35f ? 1.35f : -s;
    if (s < -0.25f) return std::min(s * -4.0f, 1.0f);
    if (s > 7.0f) return std::min(s / 7.0f, 1.85f);
    if (s > 5.38f) return std::min(s / 5.38f, 1.35f);
    if (s > 2.2f) return std::min(s / 2.2f, 1.2f);
    if (s > 1.51f) return std::min(s / 1.51f, 1.35f);
    if (s > 0.3f) return std::min(s / 0.3f, 1.0f);
    // Near standstill, from -0.25 to 0.3, clips play at normal rate.
    return 1.0f;
}
