/*
 * Start records the resting height, and Update then rewrites only y from it, leaving x and z as
 * they are.
 */
#include "match/touch/BounceArrowController.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"

#include <cmath>

void BounceArrowController::Start() { YPos = transform()->position().y; }

void BounceArrowController::Update() {
    Vector3 p = transform()->position();
    p.y = YPos + 1.0f - std::sin(5.0f * Timer);
    transform()->SetPosition(p);
    Timer += Time::deltaTime();
}
