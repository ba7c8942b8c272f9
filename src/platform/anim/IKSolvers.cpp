/*
 * Works out limb and look-at poses from world positions and rotations alone, returning results by
 * value and touching no transform. The two-bone solver places the middle joint by the law of
 * cosines, derives a turn for each bone from old and new joint directions, blends by weight, then
 * recomputes where the joints end up. The look-at solver blends a single turn from the bone's
 * current forward.
 */
#include "platform/anim/IKSolvers.h"

#include "platform/anim/RotationMath.h"

#include <algorithm>
#include <cmath>

TwoBoneSolution SolveTwoBone(const TwoBoneChain& c, const Vector3& target, const Vector3& hint, float weight) {
    TwoBoneSolution s{c.rootRotation, c.midRotation, c.mid, c.tip, true};
    weight = std::clamp(weight, 0.0f, 1.0f);
    const float a = Vector3::Distance(c.root, c.mid);
    const float b = Vector3::Distance(c.mid, c.tip);
    Vector3 toTarget = target - c.root;
    float want = toTarget.magnitude();
    // A zero-length bone or a target on the root would mean dividing by zero below, so the chain
    // comes back unchanged and counted as reachable.
    if (a < 1e-6f || b < 1e-6f || want < 1e-6f || weight == 0.0f) return s;

    const float minReach = std::fabs(a - b), maxReach = a + b;
    s.reachable = want >= minReach && want <= maxReach;
    // Bones of 3 and 2 reach from 1 to 5: a target at 7 gives d = 5 and a straight limb, one at
    // 0.5 gives d = 1 and a folded one.
    const float d = std::clamp(want, minReach, maxReach);
    const Vector3 dir = toTarget / want;
    const Vector3 reached = c.root + dir * d;

    // Bend direction: the hint's offset at right angles to the root-target
    // line; failing that the current middle joint's, failing that any.
    auto perpendicular = [&](const Vector3& p) {
        Vector3 v = p - c.root;
        return v - dir * Vector3::Dot(v, dir);
    };
    Vector3 bend = perpendicular(hint);
    if (bend.sqrMagnitude() < 1e-8f) bend = perpendicular(c.mid);
    if (bend.sqrMagnitude() < 1e-8f) bend = Vector3::Cross(dir, std::fabs(dir.y) < 0.9f ? Vector3::up() : Vector3::right());
    bend = bend.normalized();

    // With a = 3, b = 4 and d = 5 this is 18 / 30 = 0.6, so sinA is 0.8 and the middle joint lies
    // 1.8 along dir and 2.4 out along bend.
    float cosA = (a * a + d * d - b * b) / (2.0f * a * d);
    cosA = std::clamp(cosA, -1.0f, 1.0f);
    const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
    const Vector3 newMid = c.root + dir * (a * cosA) + bend * (a * sinA);

    const Quaternion turnRoot = anim::FromToRotation(c.mid - c.root, newMid - c.root);
    const Vector3 tipAfterRoot = c.root + turnRoot * (c.tip - c.root);
    // The root's turn already carries the lower bone, so this turn is measured from tipAfterRoot
    // and applied after turnRoot in fullMid.
    const Quaternion turnMid = anim::FromToRotation(tipAfterRoot - newMid, reached - newMid);

    const Quaternion fullRoot = (turnRoot * c.rootRotation).normalized();
    const Quaternion fullMid = (turnMid * turnRoot * c.midRotation).normalized();
    s.rootRotation = Quaternion::Slerp(c.rootRotation, fullRoot, weight);
    s.midRotation = Quaternion::Slerp(c.midRotation, fullMid, weight);
    // The joints' positions under the blended rotations.
    const Quaternion dRoot = (s.rootRotation * c.rootRotation.inverse()).normalized();
    const Quaternion dMid = (s.midRotation * c.midRotation.inverse()).normalized();
    // Rebuilding the joints from rotations keeps both bone lengths at partial weights, which
    // blending positions would not.
    s.mid = c.root + dRoot * (c.mid - c.root);
    s.tip = s.mid + dMid * (c.tip - c.mid);
    return s;
}

Quaternion SolveLookAt(const Vector3& position, const Quaternion& rotation, const Vector3& forwardAxis,
                       const Vector3& target, float weight) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    Vector3 to = target - position;
    if (weight == 0.0f || to.sqrMagnitude() < 1e-10f) return rotation;
    Vector3 forward = rotation * forwardAxis;
    Quaternion turn = anim::FromToRotation(forward, to);
    return (Quaternion::Slerp(Quaternion::identity(), turn, weight) * rotation).normalized();
}
