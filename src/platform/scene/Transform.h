#pragma once
// The placement of a scene object in the object tree: position, rotation and
// scale relative to its parent (local), the same in the world, and the
// object's place among its siblings. Every scene object has exactly one,
// made with it and destroyed with it. World values are derived from the
// chain of parents on each call, so they are always current.
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

enum class Space { World, Self };

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e.x, e.y, e.z); }

    Vector3 position() const;
    Quaternion rotation() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e.x, e.y, e.z)); }
    // The world scale, taken as the product of the scales up the chain
    // (exact while no parent is both rotated and unevenly scaled).
    Vector3 lossyScale() const;

    // The object's own axes in the world.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // Local space to world space and back: points (scaled, rotated, moved),
    // directions (rotated only) and vectors (scaled and rotated).
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return rotation().inverse() * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Turns the forward axis towards the point, the up axis as close to
    // worldUp as it can; a point at the object's position leaves it alone.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    // Euler degrees (Z, X, Y order) about the own or the world axes.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    // The tree. A root's parent is null and its siblings are the other roots
    // of its scene.
    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves the object under a new parent (null: a root of its scene), as
    // the last child. worldPositionStays keeps its world pose, else its local
    // values are kept. Refused (error logged, nothing changes) when the new
    // parent is the object itself or one of its children, or belongs to a
    // template while the object does not (or the other way round).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null outside 0 ... childCount - 1.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names "a/b/c" down the tree; inactive
    // children included. Null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class World;
    friend class GameObject;
    Transform() = default;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
