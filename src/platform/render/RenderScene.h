#pragma once
// Everything the renderer draws in one frame: the cameras (drawn from the
// lowest depth up, each followed by its stack of overlay cameras), the
// lights, the ambient colour and the renderers. The scene does not own
// them; whoever makes a camera, light or renderer adds it and removes it
// before it goes (a scene component does so on enable and disable). Lists
// keep the order things were added, so a frame draws the same every time.
#include "platform/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace render {

class RenderScene {
public:
    Color ambientLight{0.4f, 0.4f, 0.4f, 1.0f};

    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(Light* l);
    void Remove(Light* l);
    void Add(Renderer* r);
    void Remove(Renderer* r);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // The enabled cameras that are not only stacked under another one, by
    // depth (ties in the order added): the order the renderer draws them.
    std::vector<Camera*> BaseCamerasInDrawOrder() const;

private:
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Renderer*> renderers_;
};

}  // namespace render
