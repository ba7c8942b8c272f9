#pragma once
// A label of the 3D club map behind the menus: it turns towards the map's
// camera every frame, as the match labels turn towards the match camera,
// and opens its screen when its interface event fires. The club map
// installs how its camera is found and how a screen is opened; until then
// the label has no camera (and stays as it is) and opens nothing.
#include "match/markers/CameraFacing.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>

namespace render {
class Camera;
}

namespace GVX {

class LookAtCamera : public Component {
public:
    using Axis = FacingAxis;

    const render::Camera* renderCamera = nullptr;
    // The number of the screen the label opens (the UI shell's screen enumeration).
    std::int32_t screenPromptID = 0;
    bool getNewCam = false;  // not read
    CameraFacing facing;

    // The club map's camera; taken when the label starts.
    static inline std::function<const render::Camera*()> mapCamera;
    // Opens a screen (number, with the back function on).
    static inline std::function<void(std::int32_t screen, bool backFunc)> changeScreen;

    void LookAtCameraTest();
    static Vector3 GetAxis(Axis refAxis) { return GetFacingAxis(refAxis); }
    // Opens the screen `screenPromptID`.
    void TestBoI();

protected:
    void Start() override;
    void Update() override { LookAtCameraTest(); }
};

}  // namespace GVX
