#pragma once
// The inverse-kinematics maths, on world positions and rotations: a two-bone
// limb (upper bone, lower bone, tip) bent in the plane of a hint point so the
// tip reaches a target, or stretches straight towards it when it is out of
// reach; and a look-at turn of one bone towards a point. The components that
// run them on a transform hierarchy after the animator are in LimbIK.h and
// LookAtIK.h.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

struct TwoBoneChain {
    Vector3 root, mid, tip;             // world positions of the three joints
    Quaternion rootRotation, midRotation;  // world rotations of the two bones
};

struct TwoBoneSolution {
    Quaternion rootRotation, midRotation;  // new world rotations
    Vector3 mid, tip;                      // where the joints end up
    bool reachable = true;                 // the target lay within the limb's reach
};

// weight 0 keeps the chain as it is, 1 reaches fully. The hint says towards
// which side the middle joint bends; when it lies on the root-target line the
// limb keeps its current bend.
TwoBoneSolution SolveTwoBone(const TwoBoneChain& chain, const Vector3& target, const Vector3& hint,
                             float weight);

// The world rotation that turns a bone at `position` with world rotation
// `rotation` so that its local `forwardAxis` points at `target`, by weight
// 0..1 of the full turn.
Quaternion SolveLookAt(const Vector3& position, const Quaternion& rotation, const Vector3& forwardAxis,
                       const Vector3& target, float weight);
