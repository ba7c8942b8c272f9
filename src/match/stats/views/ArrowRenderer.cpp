/*
 * Gives drawings one shared arrow layer for the pitch; added arrows wait as records until the late
 * update paints them.
 */
#include "match/stats/views/ArrowRenderer.h"

#include "match/stats/views/FoundInScene.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/RectTransform.h"

namespace stats {

namespace {
Handle<ArrowRenderer> instance;
}

ArrowRenderer* ArrowRenderer::Instance() {
    return FoundInScene(instance, true, [](ArrowRenderer& r) { r.Init(); });
}

void ArrowRenderer::RenderArrow(ui::Vec2 startPoint, ui::Vec2 endPoint, Color c) {
    // Does nothing once attached, so a component reached without `Instance` works too.
    Init();
    layer_.Add(startPoint, endPoint, c);
}

ui::Vec2 ArrowRenderer::GetSizeOfPitch() const {
    auto* rt = gameObject()->GetComponent<ui::RectTransform>();
    if (!rt) return {0, 0};
    const ui::Rect r = rt->rect();
    // A rectangle without area falls back to its set size.
    if (r.width > 0 && r.height > 0) return {r.width, r.height};
    return rt->sizeDelta();
}

void ArrowRenderer::OnDestroy() {
    layer_.Release();
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
