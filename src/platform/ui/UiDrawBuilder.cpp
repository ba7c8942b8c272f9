/*
 * Builds the frame's draw data in a fixed order: layouts, then control tints, then each canvas's
 * quads, because Populate reads the results of the first two.
 */
#include "platform/ui/UiDrawBuilder.h"

#include "platform/ui/CanvasGraphics.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Selectable.h"

namespace ui {

UiDrawData UiDrawBuilder::Build() {
    Canvas::UpdateAllLayouts();
    for (Selectable* s : Object::FindObjectsOfType<Selectable>()) s->RefreshTint();
    UiDrawData data;
    data.screenSize = Canvas::ScreenSize();
    // The data points at the builder's own atlas, so the builder must outlive it.
    data.atlas = &atlas_;
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        UiCanvasDraw draw;
        draw.canvas = canvas;
        draw.renderMode = canvas->rootCanvas()->renderMode;
        draw.sortingLayer = canvas->effectiveSortingLayerRank();
        draw.sortingOrder = canvas->effectiveSortingOrder();
        draw.scaleFactor = canvas->scaleFactor();
        // World-space quads stay in canvas units; others become screen pixels.
        float k = draw.renderMode == RenderMode::WorldSpace ? 1.0f : draw.scaleFactor;
        for (Graphic* g : CanvasGraphics(*canvas)) {
            // A graphic may add many quads or none; those from this index on are its own and get
            // its scale and clip.
            size_t first = draw.quads.size();
            g->Populate(draw.quads, atlas_);
            Rect clip;
            bool clipped = RectMask2D::ClipFor(g->gameObject(), clip);
            for (size_t i = first; i < draw.quads.size(); ++i) {
                UiQuad& q = draw.quads[i];
                q.rect = {q.rect.x * k, q.rect.y * k, q.rect.width * k, q.rect.height * k};
                q.clipped = clipped;
                if (clipped) q.clip = {clip.x * k, clip.y * k, clip.width * k, clip.height * k};
            }
        }
        data.canvases.push_back(std::move(draw));
    }
    return data;
}

}  // namespace ui
