#pragma once
// One closed-form arc of a ball flight: the ball's position, velocity and
// constant force at the arc's start, from which every later moment of the arc
// is evaluated without stepping.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

class cCurveSection : public RefCounted {
public:
    float t = 0.0f;  // start, in seconds after the flight piece's start
    Ref<v3d> pos;
    Ref<v3d> vel;
    Ref<v3d> force;
    // Set once the section has been written to the client state stream.
    bool sentToClients = false;

    cCurveSection() = default;
    // Holds the given vectors themselves, not copies.
    cCurveSection(float t_, v3d* pos_, v3d* vel_, v3d* force_) : t(t_), pos(pos_), vel(vel_), force(force_) {}

    // How far the arc climbs above its start height: vel.z^2 / (-2 force.z)
    // under a downward force, else 0. For a falling start it is the height
    // from which the ball would have fallen.
    float maxHeight() const;
};

}  // namespace ME
