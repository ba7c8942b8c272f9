#pragma once
// Makes a camera draw into part of the screen while keeping the framing it
// has on the full screen, so a strip the interface covers is simply not
// drawn: the viewport is cut by the offset on each axis (a positive offset
// cuts from the top or the right, a negative one from the bottom or the
// left) and the projection is scaled and moved to match.
#include "platform/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace render {
class SceneCamera;
}

class CameraViewportOffsetter : public Component {
public:
    Handle<render::SceneCamera> camera;
    Vector2 viewportOffset;  // each -1..1 of the screen

    // Runs in the late-update phase; the window's draw calls it again
    // before the camera is drawn.
    void UpdateViewport();

protected:
    void Awake() override;
    void LateUpdate() override { UpdateViewport(); }
};
