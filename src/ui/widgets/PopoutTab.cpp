/*
 * Slides a panel by interpolating between two stored ends. Popout sets those ends and puts time
 * back to 0; Update carries time up to 1, placing the panel and the arrow from it, and rests once
 * it is there. Without a parent rectangle from Start only the arrow turns.
 */
#include "ui/widgets/PopoutTab.h"

#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void PopoutTab::MeasureDistance() {
    if (!parentRect) return;
    const ui::Rect r = parentRect->rect();
    const bool across = direction == PopoutDirection::LEFT_TO_RIGHT || direction == PopoutDirection::RIGHT_TO_LEFT;
    // Vertical travel is negative: a panel 200 high gives -200, while one 300 wide gives 300.
    popDistance = across ? r.width : -r.height;
}

void PopoutTab::Start() {
    Transform* parent = transform()->parent();
    parentRect = parent ? parent->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    // The layout is brought up to date first, so that the rectangle measured next has its real
    // size.
    ui::Canvas::UpdateAllLayouts();
    MeasureDistance();
    if (auto* button = gameObject()->GetComponent<ui::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { Popout(); });
    }
}

void PopoutTab::Popout() {
    if (poppedOut) {
        startX = popDistance;
        endX = 0;
        arrowStartX = 180;
        arrowEndX = 0;
    } else {
        startX = 0;
        endX = popDistance;
        arrowStartX = 0;
        arrowEndX = 180;
    }
    time = 0;
    poppedOut = !poppedOut;
}

void PopoutTab::Update() {
    if (parentRect) {
        const ui::Rect r = parentRect->rect();
        if (popDistance != r.width && popDistance != r.height) MeasureDistance();
    }
    if (time >= 1) return;
    // speed is a duration in seconds, not a rate. A frame of 0.05 s adds 0.05 / 0.25 = 0.2, which
    // eases to 0.2^0.7, about 0.32.
    time = std::min(time + Time::deltaTime() / speed, 1.0f);
    const float eased = std::pow(time, exp);
    if (parentRect) {
        ui::Vec2 at = parentRect->anchoredPosition();
        switch (direction) {
            case PopoutDirection::LEFT_TO_RIGHT: at.x = Lerp(startX, endX, eased); break;
            case PopoutDirection::TOP_TO_BOTTOM: at.y = Lerp(startX, endX, eased); break;
            // The ends are swapped here, so popping out runs from popDistance to 0.
            case PopoutDirection::BOTTOM_TO_TOP: at.y = Lerp(endX, startX, eased); break;
            case PopoutDirection::RIGHT_TO_LEFT: break;
        }
        parentRect->SetAnchoredPosition(at);
    }
    arrowAngle = Lerp(arrowStartX, arrowEndX, eased);
    if (arrow) arrow->transform()->SetLocalEulerAngles({0, 0, arrowAngle});
}
