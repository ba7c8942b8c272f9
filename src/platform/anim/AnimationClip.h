#pragma once
// An animation clip: keyframe curves of bone properties (by bone path),
// animated float values, and named events at times; its length in seconds
// and whether it loops. Sampling at a time writes the animated values into a
// pose. Clips are shared, read-only assets once built.
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Pose.h"
#include "platform/math/AnimationCurve.h"

#include <string>
#include <vector>

// What one curve of a clip drives.
enum class ClipProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ, RotationW,  // quaternion components, normalised after sampling
    EulerX, EulerY, EulerZ,                      // degrees, the scene's Euler order
    ScaleX, ScaleY, ScaleZ,
    BlendShape,  // weight 0..100 of the blend shape `name` of the bone's mesh
    Field,       // the float field `name` of the object at the path (a component's value)
    Float,       // the animated float value `name`
};

struct ClipCurve {
    std::string path;  // bone path below the animated object, "" for the object itself
    ClipProperty property = ClipProperty::PositionX;
    std::string name;  // blend shape, field or float name
    AnimationCurve curve;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // by time

    // Writes the values at `time` seconds (clamped to the clip) into `pose`.
    // A bone's rotation comes from its quaternion curves, or else from its
    // Euler curves; missing components keep the rest value (0, 1 for w and
    // for scale).
    void Sample(float time, Pose& pose) const;
    // The latest key time of any curve.
    float LastKeyTime() const;
};
