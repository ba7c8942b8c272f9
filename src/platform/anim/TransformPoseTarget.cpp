/*
 * Writes pose values onto a transform hierarchy, with each bone found by its path. The position,
 * rotation, scale and field setters go through Bone(), so a path that leads to no transform is
 * skipped silently. Blend-shape weights and floats go straight to their callbacks, and without the
 * callback the value is dropped.
 */
#include "platform/anim/TransformPoseTarget.h"

#include "platform/scene/Transform.h"

Transform* TransformPoseTarget::Bone(const std::string& path) {
    if (!root_) return nullptr;
    auto it = bones_.find(path);
    if (it != bones_.end()) return it->second;
    // The empty path means the root itself. A miss is stored as null, which spares a search on
    // later writes.
    Transform* t = path.empty() ? root_ : root_->Find(path);
    bones_[path] = t;
    return t;
}

void TransformPoseTarget::SetLocalPosition(const std::string& path, const Vector3& p) {
    if (Transform* t = Bone(path)) t->SetLocalPosition(p);
}

void TransformPoseTarget::SetLocalRotation(const std::string& path, const Quaternion& q) {
    if (Transform* t = Bone(path)) t->SetLocalRotation(q);
}

void TransformPoseTarget::SetLocalScale(const std::string& path, const Vector3& s) {
    if (Transform* t = Bone(path)) t->SetLocalScale(s);
}

void TransformPoseTarget::SetBlendShapeWeight(const std::string& path, const std::string& shape, float w) {
    if (applyBlendShape) applyBlendShape(path, shape, w);
}

void TransformPoseTarget::SetField(const std::string& path, const std::string& field, float v) {
    if (!applyField) return;
    if (Transform* t = Bone(path)) applyField(t, field, v);
}

void TransformPoseTarget::SetFloat(const std::string& name, float v) {
    if (applyFloat) applyFloat(name, v);
}
