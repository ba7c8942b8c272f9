#pragma once
// Offers to hide an object's mesh while the active match camera is within
// 50 m of it (a stand piece in front of a camera, say). Nothing asks it in
// a match: its per-frame update does nothing. The mesh renderer is the one
// the object's builder hands it (renderers are not components here).
#include "platform/scene/Component.h"

namespace render {
class Renderer;
}

class DisableObjectIfInfrontOfCamera : public Component {
public:
    static constexpr float distToDisable = 50.0f;

    render::Renderer* mr = nullptr;  // not owned

    // Disables the renderer nearer than 50 m to the active match camera,
    // enables it otherwise; nothing without a camera or a renderer.
    void CheckToHide();
};
