/*
 * Places a card at the centre of its holder or of one grid cell and scales it evenly to fit. Fit
 * and FitInCell find or add the component and apply it at once; LateUpdate then applies it again,
 * so a change of the holder or of the cell fields takes effect without another call.
 */
#include "ui/modals/club/CardInHolder.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace GVX {

CardInHolder* CardInHolder::Fit(GameObject* card) { return FitInCell(card, -1, 1, 1); }

CardInHolder* CardInHolder::FitInCell(GameObject* card, int index, int columns, int rows) {
    if (!card) return nullptr;
    auto* fit = card->GetComponent<CardInHolder>();
    if (!fit) fit = card->AddComponent<CardInHolder>();
    fit->cell = index;
    // Apply divides by both counts, so they are kept at 1 or more.
    fit->columns = std::max(1, columns);
    fit->rows = std::max(1, rows);
    // A holder made this frame has no rectangle yet: lay the canvases out.
    Transform* parent = card->transform()->parent();
    if (auto* holder = parent ? parent->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
        holder && holder->rect().width <= 0)
        ui::Canvas::UpdateAllLayouts();
    fit->Apply();
    return fit;
}

void CardInHolder::Apply() {
    auto* rt = gameObject()->GetComponent<ui::RectTransform>();
    Transform* parent = transform()->parent();
    auto* holder = parent ? parent->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (!rt || !holder) return;
    if (cardSize_.x <= 0 || cardSize_.y <= 0) cardSize_ = rt->sizeDelta();
    if (cardSize_.x <= 0 || cardSize_.y <= 0) return;
    // The cell's centre as a fraction of the holder, and its size.
    ui::Vec2 centre{0.5f, 0.5f};
    ui::Vec2 space = holder->rect().size();
    if (cell >= 0) {
        // Cell 5 of 4 columns by 2 rows is column 1, row 1, with its centre at 0.375, 0.25; the
        // height is turned over because rows count from the top and anchors from the bottom.
        const int column = cell % columns, row = cell / columns;
        centre = {(static_cast<float>(column) + 0.5f) / static_cast<float>(columns),
                  1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(rows)};
        space = {space.x / static_cast<float>(columns), space.y / static_cast<float>(rows)};
    }
    rt->SetAnchors(centre, centre);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta(cardSize_);
    // Before the holder has a rectangle the card stays at its own size.
    if (space.x <= 0 || space.y <= 0) return;
    // The smaller ratio wins: a 200 x 300 card in a 100 x 120 cell gets min(0.5, 0.4) = 0.4.
    const float scale = std::min(space.x / cardSize_.x, space.y / cardSize_.y);
    transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace GVX
