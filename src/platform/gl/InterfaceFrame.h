#pragma once
// The order of a window frame with an interface: the 3D scene standing
// behind it (clearing the window), then the 3D scenes a screen shows with
// it, each clearing only the depth, then the interface's canvases over all
// of them. Screens, modals, toasts and the spinner are canvases, so no 3D
// part is ever drawn over a message or a dialog; a screen that wants a 3D
// scene seen through it leaves that part of itself clear. One place keeps
// the order, for the game's window and for the tests that check its pixels.
#include "platform/gl/GlRenderer.h"
#include "platform/gl/UiOverlay.h"
#include "platform/render/OverlayBatch.h"
#include "platform/render/RenderScene.h"

#include <vector>

namespace gl {

void DrawInterfaceFrame(GlRenderer& renderer, render::RenderScene& behind,
                        const std::vector<render::RenderScene*>& withScreen, const render::OverlayBatch& interface,
                        int width, int height);

// The interface's canvases drawn before `at` (all when it is not drawn)
// and those from it on.
void SplitInterface(const ui::UiDrawData& interface, const ui::Canvas* at, ui::UiDrawData& below,
                    ui::UiDrawData& above);

// The same with a 3D scene standing among the canvases (a cut-scene's
// people over the menus and under its own canvas): the interface's
// canvases drawn before `canvas` first, then `among`, then `canvas` and
// those after it. Without `among` the frame is the one above; a canvas
// not drawn puts `among` over the whole interface.
void DrawInterfaceFrame(GlRenderer& renderer, render::RenderScene& behind,
                        const std::vector<render::RenderScene*>& withScreen, UiOverlay& overlay,
                        const ui::UiDrawData& interface, render::RenderScene* among, const ui::Canvas* canvas,
                        int width, int height);

}  // namespace gl
