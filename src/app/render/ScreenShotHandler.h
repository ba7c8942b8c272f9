#pragma once
// Captures a rectangle of the UI camera's picture around a scene object,
// showing rendering layer 15 only, and saves it as the PNG file
// "Images/GVXSavedBadge.png" of the app's persistent data folder: the club
// badge as the user designed it. The picture is drawn by the renderer into
// an off-screen target and read back, so this lives apart from the headless
// app core, in the library that links the renderer.
#include "platform/Routine.h"

#include <filesystem>

class GameObject;
class Transform;
namespace gl {
class GlRenderer;
}

namespace GVX {

class ScreenShotHandler {
public:
    // The renderer that draws the capture; set by the host that owns it.
    static inline gl::GlRenderer* renderer = nullptr;
    // The UI root's camera anchor; its child "GameCamera" has the camera.
    static inline Transform* cameraAnchor = nullptr;

    // Run it on any component. The reference's position marks the lower-left
    // corner of the width x height pixels captured.
    static Routine StartScreenShot(int width, int height, GameObject* positionReference);

    static std::filesystem::path SavedBadgePath();
};

}  // namespace GVX
