#pragma once
// The order of a window frame with an interface: the 3D scene standing
// behind it (clearing the window), then the 3D scenes a screen shows with
// it, each clearing only the depth, then the interface's canvases over all
// of them. Screens, modals, toasts and the spinner are canvases, so no 3D
// part is ever drawn over a message or a dialog; a screen that wants a 3D
// scene seen through it leaves that part of itself clear. One place keeps
// the order, for the game's window and for the tests that check its pixels.
#include "platform/gl/GlRenderer.h"
#include "platform/render/OverlayBatch.h"
#include "platform/render/RenderScene.h"

#include <vector>

namespace gl {

void DrawInterfaceFrame(GlRenderer& renderer, render::RenderScene& behind,
                        const std::vector<render::RenderScene*>& withScreen, const render::OverlayBatch& interface,
                        int width, int height);

}  // namespace gl
