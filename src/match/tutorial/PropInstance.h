#pragma once
// One prop of the tutorial's drill on the pitch (a training cone or a spark
// fountain): its prop id, scene position and rotation, and its object once
// it is shown, a copy of the prop spawner's template for the id.
#include "platform/Vector3.h"
#include "platform/scene/Handle.h"

#include <cstdint>

class GameObject;

class PropInstance {
public:
    PropInstance(std::uint8_t id, Vector3 position, Vector3 rotation);

    std::uint8_t PropID = 0;
    Vector3 position;
    Vector3 rotation;  // Euler angles in degrees
    Handle<GameObject> objInWorld;

    // Shows the prop (a new copy of its template when it has no live
    // object); nothing without a template for the id.
    void Render();
    void SetObjectParent(GameObject* parent);
    void Destroy();
};
