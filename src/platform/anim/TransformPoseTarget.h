#pragma once
// Writes poses onto a transform hierarchy: bone paths are found below a root
// transform (and remembered; a bone that is missing is looked for again only
// after Rebind). Blend-shape weights go to `applyBlendShape`, which the
// skinned mesh side installs; fields of the objects' components (a canvas
// group's alpha, an image's colour) to `applyField`, which the side that
// owns those components installs; animated floats to `applyFloat`.
#include "platform/anim/Pose.h"

#include <functional>
#include <map>
#include <string>

class Transform;

class TransformPoseTarget : public PoseTarget {
public:
    explicit TransformPoseTarget(Transform* root = nullptr) : root_(root) {}
    // A copy (a component copied onto another object) keeps the callbacks
    // but is bound to no hierarchy until given a root.
    TransformPoseTarget(const TransformPoseTarget& o)
        : PoseTarget(o), applyBlendShape(o.applyBlendShape), applyField(o.applyField), applyFloat(o.applyFloat),
          root_(nullptr) {}
    TransformPoseTarget& operator=(const TransformPoseTarget& o) {
        applyBlendShape = o.applyBlendShape;
        applyField = o.applyField;
        applyFloat = o.applyFloat;
        root_ = nullptr;
        bones_.clear();
        return *this;
    }

    void SetRoot(Transform* root) { root_ = root; Rebind(); }
    Transform* root() const { return root_; }
    // Forgets the bones found so far (after the hierarchy changed).
    void Rebind() { bones_.clear(); }
    Transform* Bone(const std::string& path);

    std::function<void(const std::string& path, const std::string& shape, float weight)> applyBlendShape;
    std::function<void(Transform* object, const std::string& field, float value)> applyField;
    std::function<void(const std::string& name, float value)> applyFloat;

    void SetLocalPosition(const std::string& path, const Vector3& p) override;
    void SetLocalRotation(const std::string& path, const Quaternion& q) override;
    void SetLocalScale(const std::string& path, const Vector3& s) override;
    void SetBlendShapeWeight(const std::string& path, const std::string& shape, float w) override;
    void SetField(const std::string& path, const std::string& field, float v) override;
    void SetFloat(const std::string& name, float v) override;

private:
    Transform* root_;
    std::map<std::string, Transform*> bones_;
};
