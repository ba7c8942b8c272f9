/*
 * Moves a set of fill images towards one shared target share, a little each frame or all at once
 * through Snap.
 */
#include "match/stats/views/ProgressBar.h"

#include "platform/Time.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace stats {

void ProgressBar::SetBarColor(const Color& colour) {
    for (ui::Image* fill : fills)
        if (fill) fill->color = colour;
}

float ProgressBar::TargetShare() const {
    // Written as a negation so that a NaN maximum also gives 0.
    if (!(maxAmount > 0.0f)) return 0.0f;
    return std::clamp(targetAmount / maxAmount, 0.0f, 1.0f);
}

void ProgressBar::Snap() {
    for (ui::Image* fill : fills)
        if (fill) fill->SetFillAmount(TargetShare());
}

void ProgressBar::Update() {
    // At 60 frames a second a step is 8/60, about 0.13 of the remaining way. The cap stops a frame
    // longer than 0.125 s from overshooting. Unscaled time keeps the bar moving while game time is
    // slowed or stopped.
    const float step = std::min(1.0f, Time::unscaledDeltaTime() * EASE_PER_SECOND);
    const float target = TargetShare();
    for (ui::Image* fill : fills)
        if (fill) fill->SetFillAmount(fill->fillAmount() + (target - fill->fillAmount()) * step);
}

}  // namespace stats
