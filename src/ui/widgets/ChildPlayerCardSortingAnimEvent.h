#pragma once
// Sits on a card's parent object for the animation clips that move a card
// up the drawing order: it renames the first child "PlayerCard" and passes
// the sorting switch on to that child's card.
#include "platform/scene/Component.h"

class GameObject;

namespace GVX {

class ChildPlayerCardSortingAnimEvent : public Component {
public:
    GameObject* playerCard = nullptr;

    void ChangeNameAndPlayExpBar();
    void OverrideCanvasSorting(int value);
};

}  // namespace GVX
