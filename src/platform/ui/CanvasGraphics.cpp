/*
 * Lists a canvas's graphics by a depth-first walk from its object, parents ahead of children, so
 * that later entries lie on top.
 */
#include "platform/ui/CanvasGraphics.h"

namespace ui {
namespace {

void Collect(GameObject* go, const Canvas& canvas, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy() || go->IsDestroying()) return;
    // The starting canvas is exempt from this test; a disabled nested canvas does not stop the
    // walk, so its graphics join this list.
    if (auto* c = go->GetComponent<Canvas>(); c && c != &canvas && c->enabled() && c->drawsSeparately()) return;
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), canvas, out);
}

}  // namespace

std::vector<Graphic*> CanvasGraphics(const Canvas& canvas) {
    std::vector<Graphic*> out;
    Collect(canvas.gameObject(), canvas, out);
    return out;
}

}  // namespace ui
