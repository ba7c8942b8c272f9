#pragma once
// A group of targets that a virtual camera aims at (and can frame) as one:
// members with a weight and a radius. A member's weight is its pull: the
// heaviest members count in full, a lighter member's point and radius are
// drawn towards the weighted mean in proportion to its weight, and a member
// of weight 0 (or without a transform) counts not at all.
#include "platform/Vector3.h"
#include "platform/scene/Component.h"

#include <vector>

class TargetGroup : public Component {
public:
    struct Target {
        Transform* target = nullptr;
        float weight = 1.0f;
        float radius = 0.0f;
    };
    enum class PositionMode { GroupCenter, GroupAverage };

    std::vector<Target> targets;
    PositionMode positionMode = PositionMode::GroupCenter;

    // The centre of the box around the members' spheres (GroupCenter) or the
    // weighted mean of their points (GroupAverage); the group's own position
    // when no member counts.
    Vector3 Centre() const;
    // The radius of the sphere about Centre() that holds every counted
    // member's sphere; 0 when none counts.
    float Radius() const;
    bool IsEmpty() const;

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    struct Sphere {
        Vector3 centre;
        float radius;
    };
    std::vector<Sphere> Spheres(Vector3* mean) const;
};
