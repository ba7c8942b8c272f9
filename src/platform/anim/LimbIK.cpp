#include "platform/anim/LimbIK.h"

#include "platform/anim/IKSolvers.h"
#include "platform/scene/Transform.h"

void LimbIK::RemapReferences(const CloneMap& map) {
    for (Handle<Transform>* h : {&bone1, &bone2, &bone3, &target, &bendGoal}) *h = map.Remap(h->get());
}

bool LimbIK::Solve() {
    Transform *b1 = bone1, *b2 = bone2, *b3 = bone3, *goal = target;
    if (!b1 || !b2 || !b3 || !goal) return false;
    TwoBoneChain c{b1->position(), b2->position(), b3->position(), b1->rotation(), b2->rotation()};
    Vector3 hint = bendGoal ? bendGoal->position() : c.mid;
    Quaternion tipRotation = b3->rotation();
    TwoBoneSolution s = SolveTwoBone(c, goal->position(), hint, weight);
    reachable_ = s.reachable;
    b1->SetRotation(s.rootRotation);
    b2->SetRotation(s.midRotation);
    if (matchTargetRotation) b3->SetRotation(Quaternion::Slerp(tipRotation, goal->rotation(), weight));
    return true;
}
