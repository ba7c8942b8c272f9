#include "platform/anim/LookAtIK.h"

#include "platform/anim/IKSolvers.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

void LookAtIK::RemapReferences(const CloneMap& map) {
    target = map.Remap(target);
    head = map.Remap(head);
    for (Transform*& t : spine) t = map.Remap(t);
    for (Transform*& t : eyes) t = map.Remap(t);
}

bool LookAtIK::Solve() {
    if (!target) return false;
    const float w = std::clamp(weight, 0.0f, 1.0f);
    if (w == 0.0f) return true;
    const Vector3 aim = target->position();
    auto turn = [&](Transform* bone, float share) {
        if (!bone || !(share > 0.0f)) return;
        bone->SetRotation(SolveLookAt(bone->position(), bone->rotation(), forwardAxis, aim, share));
    };
    if (!spine.empty()) {
        // Each spine bone turns the same fraction f of what is left of the
        // angle, so that the chain as a whole (children follow their
        // parents) turns `body` of it: 1 - (1 - f)^n = body.
        const float body = std::clamp(bodyWeight, 0.0f, 1.0f) * w;
        const float f = 1.0f - std::pow(1.0f - body, 1.0f / static_cast<float>(spine.size()));
        for (Transform* bone : spine) turn(bone, f);
    }
    turn(head, std::clamp(headWeight, 0.0f, 1.0f) * w);
    for (Transform* e : eyes) turn(e, std::clamp(eyesWeight, 0.0f, 1.0f) * w);
    return true;
}
