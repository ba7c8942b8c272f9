/*
 * Shows a card's progress as the fill of an image, with colours for levelling, ready to level and
 * maximum level. InitProgressBar finds the parts, stores the amounts and picks an animated or
 * immediate fill by card size. The animated path goes through Helpers, and FillProgress raises the
 * fill frame by frame up to Target.
 */
#include "ui/widgets/CardProgressBar.h"

#include "app/core/Helpers.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>
#include <stdexcept>

namespace GVX {

// The share is capped at full: 30 of 40 gives 0.75, 50 of 40 gives 1. A maximum that is not above
// zero gives 0.
float CardProgressBar::Target() const {
    if (!(maxAmount > 0)) return 0.0f;
    return std::min(currentAmount / maxAmount, 1.0f);
}

void CardProgressBar::InitProgressBar(float max, float current, CardConstants::CardSize cardSize, bool atMaxLevel) {
    using CardSize = CardConstants::CardSize;
    progressBar = gameObject()->GetComponent<ui::Image>();
    levelArrow = widgets::Part<ui::Image>(*this, "ArrowUp");
    if (progressBar) progressBar->color = Levelling;
    if (levelArrow && progressBar) levelArrow->color = progressBar->color;
    size = cardSize;
    maxAmount = max;
    currentAmount = current;
    gameObject()->SetActive(true);
    // Emptied first because FillProgress continues from the current fill. The amounts are already
    // stored by now, as both ways of filling read them.
    if (progressBar) progressBar->SetFillAmount(0);
    if (size == CardSize::Large || size == CardSize::LargeElite) StartFillAnimation();
    else if (size == CardSize::Small) ShowFillAmount();
    if (max <= current) {
        if (atMaxLevel) {
            if (progressBar) progressBar->color = MaxLevel;
            if (levelArrow) levelArrow->SetEnabled(false);
            // Leaves before the block below, which would switch the arrow on again.
            return;
        }
        if (progressBar) progressBar->color = ReadyToLevel;
    }
    if (levelArrow) {
        if (progressBar) levelArrow->color = progressBar->color;
        levelArrow->SetEnabled(true);
    }
}

void CardProgressBar::ShowFillAmount() {
    if (progressBar) progressBar->SetFillAmount(maxAmount > 0 ? currentAmount / maxAmount : 0.0f);
}

void CardProgressBar::StartFillAnimation() {
    // A logic_error is logged and goes no further, so InitProgressBar still sets the colours and
    // the arrow.
    try {
        Helpers::StartPlayerCardFillProgress(*this);
    } catch (const std::logic_error& e) {
        Debug::LogError(std::string("The card's progress bar cannot fill: ") + e.what());
    }
}

void CardProgressBar::ResetFillAmount() {
    if (progressBar) progressBar->SetFillAmount(0);
}

void CardProgressBar::GreyOutMaxLevel() {
    // Looks the image up itself, so it also works before InitProgressBar has run.
    if (!progressBar) progressBar = gameObject()->GetComponent<ui::Image>();
    if (progressBar) progressBar->color = MaxLevel;
}

Routine CardProgressBar::FillProgress() {
    Handle<ui::Image> bar(progressBar);
    const float target = Target();
    // The handle is tested again each frame, so the routine ends if the image goes away. A target
    // of 0 ends it at once.
    while (bar && bar->fillAmount() < target) {
        // The last step stops at the target rather than past it.
        bar->SetFillAmount(std::min(bar->fillAmount() + target * Time::deltaTime(), target));
        co_await WaitForEndOfFrame{};
    }
}

}  // namespace GVX
