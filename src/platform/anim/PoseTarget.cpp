/*
 * Writes a pose onto a target bone by bone, then the floats that belong to no bone; channels
 * without their flag are not sent, so the target keeps them.
 */
#include "platform/anim/PoseTarget.h"

void ApplyPose(const Pose& pose, PoseTarget& target) {
    for (const auto& [path, b] : pose.bones) {
        if (b.hasPosition) target.SetLocalPosition(path, b.position);
        if (b.hasRotation) target.SetLocalRotation(path, b.rotation);
        if (b.hasScale) target.SetLocalScale(path, b.scale);
        for (const auto& [shape, v] : b.blendShapes) target.SetBlendShapeWeight(path, shape, v);
        for (const auto& [field, v] : b.fields) target.SetField(path, field, v);
    }
    for (const auto& [name, v] : pose.floats) target.SetFloat(name, v);
}
