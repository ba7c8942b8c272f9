#pragma once
// The ray casts of the swipe input against the two scene layers it reads:
// "PitchPlayers", the capsules of the players' models (CapsuleCollider on
// an active object of that layer, switched on), and "PitchMarkings", the
// pitch surface (the plane at scene height 0). The runtime has no physics
// engine; these two shapes are all the input needs.
#include "platform/Vector3.h"
#include "platform/render/Ray.h"

#include <optional>
#include <string_view>

class CapsuleCollider;
class GameObject;

namespace GVX {

// One hit of a ray: where, how far along the ray, and the collider and
// object hit (none for the pitch surface).
struct RaycastHit {
    Vector3 point;
    float distance = 0.0f;
    CapsuleCollider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

class SwipeKickRaycast {
public:
    // The object layers the casts read.
    static constexpr int PITCH_PLAYERS_LAYER = 8;
    static constexpr int PITCH_MARKINGS_LAYER = 9;
    static constexpr std::string_view PITCH_PLAYERS = "PitchPlayers";
    static constexpr std::string_view PITCH_MARKINGS = "PitchMarkings";

    // The nearest hit along the ray, without length limit, on the named
    // layer; none for a miss or an unknown layer name.
    static std::optional<RaycastHit> Cast(const render::Ray& ray, std::string_view layerName);
    // Distance along the ray to an upright capsule; none for a miss.
    static std::optional<float> RayCapsule(const render::Ray& ray, const Vector3& bottom, const Vector3& top,
                                           float radius);
};

}  // namespace GVX
