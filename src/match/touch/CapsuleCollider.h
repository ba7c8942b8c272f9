#pragma once
// An upright capsule that a ray cast from the swipe input can hit: what
// makes a player's model touchable at an interaction pause. The runtime has
// no physics, so the swipe input casts its rays itself (SwipeKickRaycast).
// Switched on and off through the component's enabled flag.
#include "platform/Vector3.h"
#include "platform/scene/Component.h"

class CapsuleCollider : public Component {
public:
    Vector3 center;  // in the object's own space
    float radius = 0.5f;
    float height = 2.0f;  // end to end, along the object's up
};
