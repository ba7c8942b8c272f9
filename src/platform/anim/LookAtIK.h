#pragma once
// Look-at inverse kinematics: after the animator, turns spine bones, the
// head and the eyes towards a target, each by its share of the weight (the
// spine bones share `bodyWeight` among them, the head takes `headWeight` of
// what is left, the eyes `eyesWeight`). Each bone looks along its local
// `forwardAxis`. Runs in the late update.
#include "platform/Vector3.h"
#include "platform/scene/Component.h"

#include <vector>

class LookAtIK : public Component {
public:
    Transform* target = nullptr;
    float weight = 1.0f;  // overall, 0..1
    float bodyWeight = 0.5f, headWeight = 1.0f, eyesWeight = 1.0f;
    std::vector<Transform*> spine;  // from the hips up
    Transform* head = nullptr;
    std::vector<Transform*> eyes;
    Vector3 forwardAxis = Vector3::forward();

    // Solves once now; false without a target.
    bool Solve();

protected:
    void LateUpdate() override { Solve(); }
    void RemapReferences(const CloneMap& map) override;
};
