#pragma once
// The renderer of one scene object of the stadium (a piece's seats or roof,
// the pitch floor, the hoardings, a bench, the banner): the presentation
// model's renderer that draws the object, found through the object as the
// stadium's components dress it. Shadows-only marks an object that still
// casts its shadow while it is not drawn (a stand the camera is inside).
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

#include <memory>

class StadiumRenderer : public Component {
public:
    std::shared_ptr<render::Renderer> renderer;
    bool shadowsOnly = false;

    // The renderer's first material, shared (none without a renderer).
    render::MaterialPtr sharedMaterial() const { return renderer ? renderer->sharedMaterial() : nullptr; }
};
