/*
 * Animates a set of images to a common fill share. Awake sizes the bar to its container and
 * empties the images; after that Update watches for targetAmount to differ from previousAmount,
 * starts a fill by itself and runs it until the two are equal again. Amounts are in units of
 * maxAmount, and only the share handed to the images is divided by it.
 */
#include "ui/widgets/ProgressBar.h"

#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

std::vector<ui::Image*> ProgressBar::ChildImages() const {
    std::vector<ui::Image*> images;
    for (Transform* child : transform()->children())
        if (auto* image = child->gameObject()->GetComponent<ui::Image>()) images.push_back(image);
    return images;
}

void ProgressBar::Awake() {
    rectTransContainer = gameObject()->GetComponent<ui::RectTransform>();
    // The container's size is read just below, so pending layout has to be settled first.
    ui::Canvas::UpdateAllLayouts();
    const ui::Rect r = rectTransContainer ? rectTransContainer->rect() : ui::Rect{};
    containerWidth = r.width;
    containerSize = r.height;
    Transform* first = transform()->GetChild(0);
    progBarRectTrans = first ? first->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (progBarRectTrans) {
        progBarRectTrans->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        progBarRectTrans->SetPivot({0.5f, 0.5f});
        progBarRectTrans->SetAnchoredPosition({0, 0});
        progBarRectTrans->SetSizeDelta({r.width, r.height});
    }
    barFillImage = ChildImages();
    for (ui::Image* image : barFillImage) {
        image->type = ui::Image::Type::Filled;
        image->fillMethod = ui::Image::FillMethod::Horizontal;
        image->SetFillAmount(0);
    }
}

void ProgressBar::StartFilling() {
    progBarFilling = true;
    progress = 0;
}

void ProgressBar::Update() {
    if (!progBarFilling) {
        if (targetAmount != previousAmount) StartFilling();
        else return;
    }
    float angle = 0;
    // With the default 1.5 s the minimum step ends a fill within 47 frames. The floor on the
    // divisor keeps a zero duration from dividing by zero.
    const float next = progress + std::max(Time::deltaTime(), MinimumStep) / std::max(timeToComplete, 1e-6f);
    if (timeToComplete == 0 || next >= 1) {
        // Setting this before the shares are worked out makes from equal to, so the last frame
        // lands exactly on the target although HalfTurn is a little short of pi.
        previousAmount = targetAmount;
        progress = 1;
        angle = HalfTurn;
        progBarFilling = false;
    } else {
        progress = next;
        angle = progress * HalfTurn;
    }
    const float from = maxAmount != 0 ? previousAmount / maxAmount : 0;
    const float to = maxAmount != 0 ? targetAmount / maxAmount : 0;
    // Progress 0.5 gives an angle of 1.57 and t of about 0.5, so a fill from 0 to 0.8 stands near
    // 0.4.
    const float t = 1 - (std::cos(angle) + 1) / 2;
    currentAmount = from + (to - from) * t;
    for (ui::Image* image : barFillImage) image->SetFillAmount(currentAmount);
}

void ProgressBar::InstantUnfill() {
    barFillImage = ChildImages();
    for (ui::Image* image : barFillImage) image->SetFillAmount(0);
    // Previous and target go to zero together, because Update starts a fill whenever they differ.
    progress = previousAmount = currentAmount = targetAmount = 0;
}

void ProgressBar::SetBarColor(const Color& colour) {
    barFillImage = ChildImages();
    for (ui::Image* image : barFillImage) image->color = colour;
}
