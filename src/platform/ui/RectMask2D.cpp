/*
 * Walks up from an object's parent and narrows one canvas rectangle by each enabled mask that also
 * has a RectTransform.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/ui/RectTransform.h"

namespace ui {

bool RectMask2D::ClipFor(const GameObject* go, Rect& clip) {
    bool any = false;
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        auto* rt = t->gameObject()->GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !rt) continue;
        // The first mask is copied because clip holds no result yet; masks that lie apart still
        // give true, with an empty clip.
        clip = any ? Rect::Intersect(clip, rt->canvasRect()) : rt->canvasRect();
        any = true;
    }
    return any;
}

}  // namespace ui
