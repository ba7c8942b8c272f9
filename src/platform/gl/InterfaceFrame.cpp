#include "platform/gl/InterfaceFrame.h"

namespace gl {

void DrawInterfaceFrame(GlRenderer& renderer, render::RenderScene& behind,
                        const std::vector<render::RenderScene*>& withScreen, const render::OverlayBatch& interface,
                        int width, int height) {
    renderer.Render(behind, width, height);
    for (render::RenderScene* scene : withScreen)
        if (scene) renderer.Render(*scene, width, height);
    renderer.DrawOverlay(interface, width, height);
}

}  // namespace gl
