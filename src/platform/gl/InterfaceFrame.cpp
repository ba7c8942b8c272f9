/*
 * Draws a window frame in a fixed order, each layer over the one before: the scene behind, the
 * scenes shown with the screen, then the interface. The longer overload cuts the interface in two
 * at a canvas, runs the shorter one with the first part, and draws one more scene and the second
 * part on top.
 */
#include "platform/gl/InterfaceFrame.h"

namespace gl {

void DrawInterfaceFrame(GlRenderer& renderer, render::RenderScene& behind,
                        const std::vector<render::RenderScene*>& withScreen, const render::OverlayBatch& interface,
                        int width, int height) {
    renderer.Render(behind, width, height);
    // Null entries are allowed and skipped.
    for (render::RenderScene* scene : withScreen)
        if (scene) renderer.Render(*scene, width, height);
    renderer.DrawOverlay(interface, width, height);
}

// With canvases A, B, C and `at` B, below gets A and above gets B and C. The outputs must be other
// objects than the input, whose list is read after theirs are cleared.
void SplitInterface(const ui::UiDrawData& interface, const ui::Canvas* at, ui::UiDrawData& below,
                    ui::UiDrawData& above) {
    below.screenSize = above.screenSize = interface.screenSize;
    below.atlas = above.atlas = interface.atlas;
    below.canvases.clear();
    above.canvases.clear();
    bool reached = false;
    for (const ui::UiCanvasDraw& c : interface.canvases) {
        if (c.canvas == at) reached = true;
        (reached ? above : below).canvases.push_back(c);
    }
}

void DrawInterfaceFrame(GlRenderer& renderer, render::RenderScene& behind,
                        const std::vector<render::RenderScene*>& withScreen, UiOverlay& overlay,
                        const ui::UiDrawData& interface, render::RenderScene* among, const ui::Canvas* canvas,
                        int width, int height) {
    render::OverlayBatch under, over;
    // With nothing to stand among the canvases, the whole interface goes into one batch and no
    // split is needed.
    if (!among) {
        overlay.Append(interface, under);
        DrawInterfaceFrame(renderer, behind, withScreen, under, width, height);
        return;
    }
    ui::UiDrawData below, above;
    SplitInterface(interface, canvas, below, above);
    overlay.Append(below, under);
    DrawInterfaceFrame(renderer, behind, withScreen, under, width, height);
    renderer.Render(*among, width, height);
    overlay.Append(above, over);
    renderer.DrawOverlay(over, width, height);
}

}  // namespace gl
