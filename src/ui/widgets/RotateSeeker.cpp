/*
 * Turns the object by Speed times the frame time, so frame rate doesn't matter.
 */
#include "ui/widgets/RotateSeeker.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"

void RotateSeeker::Awake() { trans = transform(); }

void RotateSeeker::Update() {
    if (trans) trans->Rotate(Vector3{0, 1, 0}, Speed * Time::deltaTime(), Space::World);
}
