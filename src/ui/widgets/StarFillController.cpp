/*
 * Spreads one share over a row of star images, which Awake collects in child order, so that order
 * decides which star fills first.
 */
#include "ui/widgets/StarFillController.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>

namespace GVX {

void StarFillController::Awake() {
    fillStars.clear();
    for (Transform* child : transform()->children())
        if (auto* fill = widgets::Part<ui::Image>(child, "Fill")) fillStars.push_back(fill);
}

float StarFillController::StarFill(int index, float p) {
    // For p = 0.5, stars 0 and 1 are full, star 2 gets (0.5 - 0.4) / 0.2 = 0.5 and the rest clamp
    // to 0.
    if (p >= (static_cast<float>(index) + 1) * 0.2f) return 1.0f;
    return std::clamp((p - static_cast<float>(index) * 0.2f) / 0.2f, 0.0f, 1.0f);
}

void StarFillController::FillStars(float percentage) {
    for (std::size_t i = 0; i < fillStars.size(); ++i)
        if (fillStars[i]) fillStars[i]->SetFillAmount(StarFill(static_cast<int>(i), percentage));
}

}  // namespace GVX
