#pragma once
// The match cameras of the 3D scene, one of each type: what the camera
// controller switches between. The list is the match scene's camera seam's
// (its director asks for these types); a camera's type is also its index in
// the controller's list of cameras.
#include "match/scene/MatchCameraRig.h"

using CameraTypes = ME::MatchCameraRig::Type;

// How many camera types there are (0 to 31).
inline constexpr int CAMERA_TYPE_COUNT = 32;
