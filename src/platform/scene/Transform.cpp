/*
 * Computes world placement by walking up the parent chain, and converts world-space requests back
 * into the local values, which are the only ones stored. Tree edits keep two sides in step: the
 * child's parent pointer and the ordered list it sits in, which is the parent's children or, for a
 * root, the scene's roots. World does the root list changes and, after a change of parent, works
 * out again whether the object is active.
 */
#include "platform/scene/Transform.h"

#include "platform/Debug.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace {

Vector3 mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// An axis scaled to zero has no inverse; 0 keeps infinities and NaN out of the results. Dividing 6
// by 2 gives 3, dividing 6 by 0 gives 0.
float safeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

Vector3 divide(const Vector3& a, const Vector3& b) {
    return {a.x * safeInverse(b.x), a.y * safeInverse(b.y), a.z * safeInverse(b.z)};
}

}  // namespace

// Scale, then rotate, then move, then the same in each ancestor. With position (10, 0, 0), scale 2
// and no rotation or parent, the point (1, 0, 0) becomes (12, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 inParent = localPosition_ + localRotation_ * mul(localScale_, p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes the steps in reverse, outermost ancestor first: (12 - 10) / 2 gives back 1. On an axis
// with zero scale the result is 0, whatever the input was.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return divide(localRotation_.inverse() * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 inParent = localRotation_ * mul(localScale_, v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return divide(localRotation_.inverse() * inParent, localScale_);
}

// localPosition_ is already in the parent's space, so the object's own rotation and scale play no
// part.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vector3 Transform::lossyScale() const { return parent_ ? mul(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const Quaternion& q) {
    // The world rotation is parent * local, so the local one is inverse(parent) * world.
    // Normalizing keeps rounding errors from building up.
    localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self turns the offset by the object's rotation but does not scale it: (0, 0, 1) moves one
    // world unit even at scale 5.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as in the other
        // branch, about the world's.
        localRotation_ = (localRotation_ * q).normalized();
    } else {
        SetRotation((q * rotation()).normalized());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        localRotation_ = (localRotation_ * Quaternion::AngleAxis(degrees, axis)).normalized();
    } else {
        SetRotation((Quaternion::AngleAxis(degrees, axis) * rotation()).normalized());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point, then the object itself by the same rotation, so it keeps
    // the same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation((q * rotation()).normalized());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The object counts as its own child here, which is how SetParent refuses to put an object under
// itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* go = gameObject();
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: \"" + go->name + "\" cannot be put under itself or one of its children");
        return;
    }
    if (parent && parent->gameObject()->isTemplate() != go->isTemplate()) {
        Debug::LogError("SetParent: a template and a scene object cannot be parented to each other (\"" + go->name +
                        "\")");
        return;
    }
    // The world pose derives from the old parent chain, so it must be read before parent_ changes.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    // Read before UnlinkRoot, which clears a root's scene.
    Scene* scene = go->scene();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        World::UnlinkRoot(go);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else if (!go->isTemplate()) {
        World::LinkRoot(scene ? scene : World::Get().ActiveScene(), go);
    }
    if (worldPositionStays) {
        SetPositionAndRotation(worldPos, worldRot);
        // Per axis: world scale 6 under a parent of world scale 2 gives local 3.
        localScale_ = parent ? divide(worldScale, parent->lossyScale()) : worldScale;
    }
    // Comes last, so hooks that run because of the new parent see the finished placement.
    World::Get().RefreshActive(go);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Empty names are skipped, so "a//b" equals "a/b". Only the first child with a matching name is
// followed: if two are called "a" and just the second holds "b", "a/b" gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        if (!name.empty()) {
            const Transform* next = nullptr;
            for (Transform* child : at->children_) {
                if (child->gameObject()->name == name) {
                    next = child;
                    break;
                }
            }
            if (!next) return nullptr;
            at = next;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    Scene* scene = gameObject()->scene();
    // A root outside any scene has no sibling list to be placed in.
    if (!scene) return 0;
    const auto& roots = scene->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

// The index applies to the list with this object already taken out: in A, B, C, moving A to 2
// leaves B, C and inserts at the end, giving B, C, A.
void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        index = std::clamp(index, 0, static_cast<int>(sib.size()));
        sib.insert(sib.begin() + index, this);
        return;
    }
    Scene* scene = gameObject()->scene();
    if (!scene) return;
    World::UnlinkRoot(gameObject());
    index = std::clamp(index, 0, scene->rootCount());
    World::LinkRoot(scene, gameObject(), index);
}

// Relies on the clamp in SetSiblingIndex to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
