/*
 * Turns a clip's separate scalar curves into one pose at a given time. Sample evaluates each curve
 * once: float, blend shape and field values go straight into the pose, while position, rotation,
 * Euler and scale components are gathered per path and written after the loop, since a vector or
 * quaternion needs its components together. LastKeyTime looks at the keys alone and takes no
 * notice of length.
 */
#include "platform/anim/AnimationClip.h"


#include <algorithm>
#include <map>

namespace {

struct Partial {
    // A component without a curve keeps the value given here: a bone with just a PositionY curve
    // at 2 gets position (0, 2, 0).
    float pos[3] = {0, 0, 0}, rot[4] = {0, 0, 0, 1}, euler[3] = {0, 0, 0}, scale[3] = {1, 1, 1};
    bool hasPos = false, hasRot = false, hasEuler = false, hasScale = false;
};

}  // namespace

void AnimationClip::Sample(float time, Pose& pose) const {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    time = std::clamp(time, 0.0f, std::max(0.0f, length));
    std::map<std::string, Partial> bones;
    for (const ClipCurve& c : curves) {
        float v = c.curve.Evaluate(time);
        if (c.property == ClipProperty::Float) {
            pose.floats[c.name] = v;
            continue;
        }
        if (c.property == ClipProperty::BlendShape) {
            pose.bones[c.path].blendShapes[c.name] = v;
            continue;
        }
        if (c.property == ClipProperty::Field) {
            pose.bones[c.path].fields[c.name] = v;
            continue;
        }
        Partial& b = bones[c.path];
        int p = static_cast<int>(c.property);
        if (c.property <= ClipProperty::PositionZ) {
            b.pos[p] = v;
            b.hasPos = true;
        } else if (c.property <= ClipProperty::RotationW) {
            // The subtraction relies on the enum order matching the array: RotationY is 4 and
            // RotationX is 3, so it lands in rot[1].
            b.rot[p - static_cast<int>(ClipProperty::RotationX)] = v;
            b.hasRot = true;
        } else if (c.property <= ClipProperty::EulerZ) {
            b.euler[p - static_cast<int>(ClipProperty::EulerX)] = v;
            b.hasEuler = true;
        } else {
            b.scale[p - static_cast<int>(ClipProperty::ScaleX)] = v;
            b.hasScale = true;
        }
    }
    for (const auto& [path, b] : bones) {
        BonePose& o = pose.bones[path];
        if (b.hasPos) {
            o.position = {b.pos[0], b.pos[1], b.pos[2]};
            o.hasPosition = true;
        }
        if (b.hasRot) {
            o.rotation = Quaternion(b.rot[0], b.rot[1], b.rot[2], b.rot[3]).normalized();
            o.hasRotation = true;
        } else if (b.hasEuler) {
            o.rotation = Quaternion::Euler(b.euler[0], b.euler[1], b.euler[2]);
            o.hasRotation = true;
        }
        if (b.hasScale) {
            o.scale = {b.scale[0], b.scale[1], b.scale[2]};
            o.hasScale = true;
        }
    }
}

float AnimationClip::LastKeyTime() const {
    float t = 0.0f;
    for (const ClipCurve& c : curves)
        for (const auto& k : c.curve.keys()) t = std::max(t, k.time);
    return t;
}
