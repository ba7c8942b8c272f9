/*
 * Both methods act on whichever child is first at the moment of the call and do nothing without
 * one, so the card must already be in place when the clip's event fires.
 */
#include "ui/widgets/ChildPlayerCardSortingAnimEvent.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/widgets/PlayerCardView.h"

namespace GVX {

void ChildPlayerCardSortingAnimEvent::ChangeNameAndPlayExpBar() {
    Transform* first = transform()->GetChild(0);
    if (!first) return;
    first->gameObject()->name = "PlayerCard";
    playerCard = first->gameObject();
}

void ChildPlayerCardSortingAnimEvent::OverrideCanvasSorting(int value) {
    Transform* first = transform()->GetChild(0);
    if (!first) return;
    if (auto* card = first->gameObject()->GetComponent<PlayerCardView>()) card->OverrideCanvasSorting(value);
}

}  // namespace GVX
