#pragma once
// Two-bone inverse kinematics on a limb (upper bone, lower bone, tip): after
// the animator has posed the limb, bends it so the tip reaches the target,
// in the plane of the bend goal when there is one. Runs in the late update;
// switch the component off to leave the animated pose alone.
#include "platform/scene/Component.h"

class LimbIK : public Component {
public:
    Transform* bone1 = nullptr;  // upper bone (shoulder, hip)
    Transform* bone2 = nullptr;  // lower bone (elbow, knee)
    Transform* bone3 = nullptr;  // tip (hand, foot)
    Transform* target = nullptr;
    Transform* bendGoal = nullptr;  // hint for the bend side; optional
    float weight = 1.0f;            // 0 leaves the pose, 1 reaches fully
    bool matchTargetRotation = false;  // also turn the tip to the target's rotation (by weight)

    // Solves once now; false when bones or target are missing. The limb's
    // bend is reported by `reachable`.
    bool Solve();
    bool reachable() const { return reachable_; }

protected:
    void LateUpdate() override { Solve(); }
    void RemapReferences(const CloneMap& map) override;

private:
    bool reachable_ = true;
};
