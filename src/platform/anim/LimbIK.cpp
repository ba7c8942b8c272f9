/*
 * Reads the bones' world pose, has SolveTwoBone bend it, and writes the rotations back from the
 * upper bone down, in each late update or on a direct call.
 */
#include "platform/anim/LimbIK.h"

#include "platform/anim/IKSolvers.h"
#include "platform/scene/Transform.h"

void LimbIK::RemapReferences(const CloneMap& map) {
    bone1 = map.Remap(bone1);
    bone2 = map.Remap(bone2);
    bone3 = map.Remap(bone3);
    target = map.Remap(target);
    bendGoal = map.Remap(bendGoal);
}

bool LimbIK::Solve() {
    if (!bone1 || !bone2 || !bone3 || !target) return false;
    TwoBoneChain c{bone1->position(), bone2->position(), bone3->position(), bone1->rotation(), bone2->rotation()};
    Vector3 hint = bendGoal ? bendGoal->position() : c.mid;
    // Read before bone1 and bone2 turn, so the blend towards the target starts from the pose the
    // tip had on entry.
    Quaternion tipRotation = bone3->rotation();
    TwoBoneSolution s = SolveTwoBone(c, target->position(), hint, weight);
    reachable_ = s.reachable;
    bone1->SetRotation(s.rootRotation);
    bone2->SetRotation(s.midRotation);
    if (matchTargetRotation) bone3->SetRotation(Quaternion::Slerp(tipRotation, target->rotation(), weight));
    return true;
}
