#pragma once
// A sampled pose: the animated values of one moment, per bone path. Clips
// sample into a pose, the animator blends poses of states, layers and
// cross-fades, and the result is written onto a transform hierarchy. A value
// that no clip animates is absent, so the bone keeps what it had.
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

#include <map>
#include <string>

struct BonePose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    bool hasPosition = false, hasRotation = false, hasScale = false;
    std::map<std::string, float> blendShapes;  // weights 0..100 by shape name
    std::map<std::string, float> fields;       // named float fields of the object (e.g. "CanvasGroup.alpha")
};

struct Pose {
    std::map<std::string, BonePose> bones;   // by bone path ("" is the animated object itself)
    std::map<std::string, float> floats;     // animated float values by name

    bool empty() const { return bones.empty() && floats.empty(); }
    void clear() { bones.clear(); floats.clear(); }

    // This pose moved towards `other` by weight w (0..1): values only `other`
    // has are taken at full strength, so a layer or a fade that brings in a
    // new bone does not pull it from a made-up rest value.
    void BlendTowards(const Pose& other, float w);
    // Adds `other` as an offset, scaled by w (positions and blend shapes add,
    // rotations multiply, scales multiply by the scaled difference from one).
    void AddScaled(const Pose& other, float w);
    // The offset of this pose from `reference`, the form AddScaled takes
    // (positions, blend shapes and floats subtract, rotations and scales
    // divide).
    Pose DifferenceFrom(const Pose& reference) const;
    // The pose reflected left for right: bones whose path names a side
    // ("left..."/"Left..." and "right..."/"Right..." in a path's parts) swap
    // with their other side, positions reflect in the x = 0 plane and
    // rotations with them. Blend-shape and float names stay.
    Pose Mirrored() const;
    static std::string MirrorPath(const std::string& path);
};

// Weighted mean of poses (weights need not sum to one; zero weights are
// skipped): the running blend a + (b - a) * w_b / (w_a + w_b), one pose at a
// time.
class PoseMixer {
public:
    void Add(const Pose& p, float weight);
    const Pose& result() const { return result_; }
    float totalWeight() const { return total_; }

private:
    Pose result_;
    float total_ = 0.0f;
};

// Where a pose is written: a transform hierarchy resolved by bone path.
class PoseTarget {
public:
    virtual ~PoseTarget() = default;
    virtual void SetLocalPosition(const std::string& path, const Vector3& p) = 0;
    virtual void SetLocalRotation(const std::string& path, const Quaternion& q) = 0;
    virtual void SetLocalScale(const std::string& path, const Vector3& s) = 0;
    virtual void SetBlendShapeWeight(const std::string& path, const std::string& shape, float w) = 0;
    virtual void SetField(const std::string& path, const std::string& field, float v) {}
    virtual void SetFloat(const std::string& name, float v) {}
};

void ApplyPose(const Pose& pose, PoseTarget& target);
