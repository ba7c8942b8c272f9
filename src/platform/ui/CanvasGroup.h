#pragma once
// A canvas group: fades and locks a whole subtree of UI objects at once. Its
// alpha multiplies the colours of everything below it; when it is not
// interactable, no control below it reacts; when it does not block
// raycasts, pointers pass through everything below it to what lies beneath.
// Groups nest: the effects multiply and combine down the tree, unless a group
// ignores the groups above it.
#include "platform/scene/GameObject.h"

namespace ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on an object and its parents.
    static float EffectiveAlpha(const GameObject* go);
    static bool EffectiveInteractable(const GameObject* go);
    static bool EffectiveBlocksRaycasts(const GameObject* go);
};

}  // namespace ui
