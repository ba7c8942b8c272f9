#pragma once
// Two authored anchors of the camera rig: the corner from which the user's
// side takes an interaction and the defending corner.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class MatchCameraStaticPositions : public Component {
public:
    Handle<Transform> interactionCorner, defendingCorner;
};
