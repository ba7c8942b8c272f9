#pragma once
// Where a sampled pose is written: something that resolves bone paths (a
// transform hierarchy, or a test's recorder) and takes the values.
#include "platform/anim/Pose.h"

#include <string>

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
