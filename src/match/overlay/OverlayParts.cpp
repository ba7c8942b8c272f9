/*
 * Finds an overlay part by searching depth first from the match canvas.
 */
#include "match/overlay/OverlayParts.h"

#include "platform/scene/GameObject.h"

namespace overlay {

namespace {

// Tries the whole path at this node before going down, one child's subtree at a time.
// "Panel/Clock" is thus found under Canvas/Left/Panel, and a match deep under the first child wins
// over a shallow one under the second.
Transform* FindBelow(Transform* root, std::string_view path) {
    if (Transform* t = root->Find(path)) return t;
    for (Transform* child : root->children())
        if (Transform* t = FindBelow(child, path)) return t;
    return nullptr;
}

}  // namespace

GameObject* FindOverlayPart(std::string_view path) {
    GameObject* canvas = GameObject::Find("OverlayCanvasMatch");
    Transform* t = canvas ? FindBelow(canvas->transform(), path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace overlay
