#pragma once
// How many of the match cameras are enabled now (one while the match
// camera has the picture, none while a cut-scene has it).
#include "match/camera/MatchCamera.h"
#include "match/camera/MatchCameraController.h"
#include "platform/render/SceneCamera.h"

namespace testsupport {

inline int EnabledCameras(const MatchCameraController& c) {
    int n = 0;
    for (const auto& cam : c.cameras) n += cam && cam->camera && cam->camera->enabled();
    return n;
}

}  // namespace testsupport
