#pragma once
// An empty scene component of the camera rig: it does nothing when it
// starts or in any frame.
#include "platform/scene/Component.h"

class FollowCam : public Component {};
