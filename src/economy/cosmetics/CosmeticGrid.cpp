/*
 * Lays out copies of a template in rows inside a container. `Place` and `FitRows` share one column
 * count, so the height reserved matches the rows in which the copies stand.
 */
#include "economy/cosmetics/CosmeticGrid.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace GVX::CosmeticGrid {

namespace {
// A container made this frame has no rectangle until the layouts are solved.
void laidOut(const ui::RectTransform& box) {
    if (box.rect().width <= 0) ui::Canvas::UpdateAllLayouts();
}

int columns(const ui::RectTransform& box, float width) {
    // A width of 500 with copies 100 wide gives 512 / 112, so 4 columns; a container with no width
    // still gives 1.
    return std::max(1, static_cast<int>((box.rect().width + Gap) / (width + Gap)));
}
}  // namespace

void Place(GameObject* copy, GameObject* container, int index) {
    auto* rt = copy ? copy->GetComponent<ui::RectTransform>() : nullptr;
    auto* box = container ? container->GetComponent<ui::RectTransform>() : nullptr;
    if (!rt || !box) return;
    laidOut(*box);
    const ui::Vec2 size = rt->sizeDelta();
    const int across = columns(*box, size.x);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    // Anchored top left, so y runs negative downwards. With 4 columns and copies of 100 by 80,
    // index 5 stands at (124, -104).
    rt->SetAnchoredPosition({Gap + static_cast<float>(index % across) * (size.x + Gap),
                             -Gap - static_cast<float>(index / across) * (size.y + Gap)});
}

void FitRows(GameObject* container, GameObject* templ, int count) {
    auto* rt = templ ? templ->GetComponent<ui::RectTransform>() : nullptr;
    auto* box = container ? container->GetComponent<ui::RectTransform>() : nullptr;
    if (!rt || !box || count <= 0) return;
    laidOut(*box);
    const ui::Vec2 size = rt->sizeDelta();
    // Rounds up: 9 copies in 4 columns take 3 rows, which at a height of 80 need 12 + 3 * 92 =
    // 288.
    const int rows = (count + columns(*box, size.x) - 1) / columns(*box, size.x);
    const float needed = Gap + static_cast<float>(rows) * (size.y + Gap);
    // Adds only the missing height to the size delta, since that equals the height only when the
    // anchors are not stretched. A container that is tall enough is never shrunk.
    if (needed > box->rect().height) box->SetSizeDelta({box->sizeDelta().x, box->sizeDelta().y + needed - box->rect().height});
}

}  // namespace GVX::CosmeticGrid
