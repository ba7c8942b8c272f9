#pragma once
// The relative rotation: a person's facing over the current engine state, as
// a chain of sections of constant angular acceleration. Times are seconds
// since the start of the state; the first section starts at 0 and angles are
// frozen after `stop` (when it is positive).
//
// Angles are radians: 0 faces -y, positive angles turn toward +x, so angle a
// faces the ground direction (sin a, -cos a). Results are wrapped into
// [-pi, pi] by whole turns of 2pi in single precision.
//
// Also home to the angle functions that turning decisions use (arcs of
// allowed facings, time needed to turn, facings reachable in a time). An arc
// [from, to] runs the positive way from its first angle to its second.
//
// rotFromRun of a person is defined in pitch/cPersonMotion.cpp, append to a
// player's rotation in player/cPlayerGeometry.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/v3d.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ME {

class cPerson;
class cPlayer;
class cNewRun;

class cRot : public RefCounted {
public:
    using Arc = std::array<float, 2>;

    std::vector<Ref<cRotSection>> sections;  // start-time order, first at 0
    std::int32_t numSections = 0;            // sections in use
    float stop = 0.0f;                       // end time; angles frozen after it when > 0
    // 1 when a builder planned the rotation; the automatic facing update
    // leaves such a rotation alone.
    std::int32_t flag = 0;
    float debugAng1 = 0.0f;                  // last automatic facing target, for debug drawing

    // Limits of a turn by speed (`append` with transition 1).
    static constexpr float maxSpeed = 3.0f;  // rad/s
    static constexpr float maxAcc = 30.0f;   // rad/s^2

    // pi and 2pi as the engine rounds them.
    static constexpr float PI = 3.1415927f;
    static constexpr float TWO_PI = 6.2831855f;

    cRot() = default;
    // One section at 0; `stop` = stopTime.
    cRot(float ang, float vel, float acc, float stopTime);

    // Appends a section at t; a non-zero stop becomes the rotation's `stop`.
    void addSection(float ang, float vel, float acc, float t, float stop = 0.0f);

    // Facing (wrapped) and angular velocity at time t of the state. At
    // exactly 0 the first section's values are returned as stored.
    float angle(float t) const;
    float angvel(float t) const;
    // Average angular velocity over [0, stop]; 0 for a rotation without an end.
    float averageAngvel() const;

    // Cuts the rotation at interval (not negative); the first section stays.
    void chopEnd(float interval);
    // Rebases the rotation to start at interval; false (unchanged) when
    // interval is at or after `stop`.
    bool chopStart(float interval);
    // Appends the in-use sections of rot after this rotation's end.
    void combine(cRot* rot);
    // Deep copy, into oldData (reusing its sections) when given.
    Ref<cRot> copy(cRot* oldData = nullptr) const;
    // Developer comparison: every difference goes to the debug hook.
    void equals(cRot* r) const;

    // Builders; each returns a new rotation unless stated.
    // Turn from ang to ang1, starting at angular speed w0 and ending at w1,
    // limited by the top angular speed vMax and the acceleration acc. dir is
    // -1 or +1 for the way to turn, or 0 to let the rotation choose.
    static Ref<cRot> moveTo(float ang, float ang1, float w0, float w1, int dir, float vMax, float acc);
    // Turn to ang1 in exactly t seconds, starting at angular speed w0; the
    // acceleration is limited to maxAccel, which may leave the turn short.
    static Ref<cRot> moveToTime(float ang, float ang1, float w0, float t, int dir, float acc, float maxAccel);
    // The same turn on plain values: the one or two sections moveToTime
    // makes (start time, angle, angular speed and acceleration, in order)
    // and its stop. `append` extends a rotation from it without building the
    // turn as a rotation of its own first.
    struct TurnInTime {
        struct Section {
            float t, ang, vel, acc;
        };
        std::array<Section, 2> sections{};
        int count = 0;
        float stop = 0.0f;
    };
    static TurnInTime planTurnInTime(float ang, float ang1, float w0, float t, int dir, float acc, float maxAccel);
    // Facing that follows a person's run over its run-state interval.
    static Ref<cRot> rotFromRun(cPerson* player, float ang, float timeLimit);
    // Facing that follows an absolute run, over 10.4 s from the simulation time.
    static Ref<cRot> rotFromRun(cNewRun* run, float ang, float timeLimit);
    // Stop spinning at acc and hold the angle reached.
    static Ref<cRot> slowToStop(float ang, float vel, float acc);
    // One section of constant angular velocity.
    static Ref<cRot> constRot(float ang, float vel, float stop);
    // Extends the player's own rotation in place by a turn to destAng and
    // returns it: by speed (transition 1, speed the end angular speed) or
    // in `time` seconds (any other transition).
    // With inOrder the caller knows the player's rotation keeps the order
    // motionAtInOrder needs.
    static Ref<cRot> append(cPlayer* player, float destAng, float speed, float acc, int transition, float time,
                            float maxAccel, bool inOrder = false);

    // Angle functions; none changes a rotation.
    static float clamp(float angle);  // wrap into [-pi, pi]
    static float sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }
    // The way to turn by delta when already spinning at w.
    static float fastest(float delta, float w, float acc);
    // The arc includes its start and excludes its end.
    static bool insideArc(float ang, float ang0, float ang1);
    static float clampToArc(float ang, float ang0, float ang1);
    static bool arcOverlap(float a0, float a1, float b0, float b1);
    // Narrows a to its overlap with b; false (a untouched) without overlap.
    static bool arcIntersection(Arc& a, const Arc& b);
    static float vectorToAngle(v3d* start, v3d* end);
    // A new vector (not from the pool) facing the angle.
    static Ref<v3d> angleToVector(float angle);
    // An angle as seen by a side: turned by pi for goalDirection -1.
    static float pitchAngle(float angle, int goalDirection);
    // Facings within halfArc of straight up the pitch for the side.
    static Arc getKickArc(float halfArc, int goalDirection);
    // Time to turn from ang to ang1 (dir 0: the rotation chooses the way).
    static float turnTime(float ang, float ang1, float w0, float vMax, float acc, int dir);
    // Facing reached turning the way of dir for t.
    static float turnDist(float ang, float w0, float t, int dir, float vMax, float acc);
    // Facings reachable in t: [the negative way, the positive way].
    static Arc turnDistArc(float ang, float w0, float t, float vMax, float acc);
    // Time to bring ang into the arc [ang0, ang1]; target receives the
    // facing to turn to. Uses no field of the rotation.
    float turnTimeArc(float ang, float ang0, float ang1, float w0, float& target, float vMax, float acc) const;

    // ---- room for sections
    // As the constructor above, with room for `capacity` sections from the
    // start, for a rotation about to take that many (the facing rebuilt each
    // state): its list then never grows by reallocation while they are
    // appended. Capacity is no part of a rotation's behaviour.
    cRot(float ang, float vel, float acc, float stopTime, std::size_t capacity);

    // ---- facing and turning speed together
    // angle(t) and angvel(t) from one search for the section in force, the
    // same bits as the two calls (a turn appended at the end asks both).
    struct Motion {
        float angle = 0.0f;
        float angvel = 0.0f;
    };
    Motion motionAt(float t) const;
    // motionAt for a rotation whose in-use sections are known to start in an
    // order that never decreases, none at a time that is not a number (see
    // startsInOrderFrom). Then the section motionAt's scan from the first
    // finds is the last one starting at or before t (the last one when none
    // does), and it is searched from the end: a turn appended asks for the
    // motion at the end, where the scan from the first passes every section.
    Motion motionAtInOrder(float t) const;
    // Whether each in-use section from index `from` on starts no earlier
    // than the one before it (a start that is not a number never does).
    bool startsInOrderFrom(int from) const;
    int sectionsInUse() const { return inUse(); }

private:
    int inUse() const;
    const cRotSection& sectionAt(float t) const;
    // The velocity-sampling loop shared by both rotFromRun forms.
    template <class VelocityAt>
    static Ref<cRot> followVelocities(VelocityAt velocityAt, float ang, float limit);
};

template <class VelocityAt>
Ref<cRot> cRot::followVelocities(VelocityAt velocityAt, float ang, float limit) {
    Ref<cRot> rot = makeRef<cRot>();
    float target = ang;
    float tau = 0.0f;
    while (limit > tau) {
        Ref<v3d> v = velocityAt(tau);
        if (std::fabs(v->vx) > 1e-5f || std::fabs(v->vy) > 1e-5f) target = std::atan2(v->vx, -v->vy);
        Ref<cRot> step = moveToTime(ang, target, rot->angvel(tau), 0.4f, 0, 30.0f, 60.0f);
        rot->combine(step);
        tau += 0.4f;
        ang = rot->angle(tau);
    }
    if (rot->inUse() == 0) rot->addSection(ang, 0.0f, 0.0f, 0.0f);
    rot->flag = 1;
    return rot;
}

}  // namespace ME
