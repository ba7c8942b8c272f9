#pragma once
// A ball flight piece: the ball's path between two touches.
//
// A piece is a kick position, a kick velocity and a constant force (gravity
// plus any curl), with drag along the ground plane. Once kicked it
// precomputes its whole path up to the point where the ball comes to rest as
// a list of closed-form arcs (cCurveSection), each starting at a bounce, at a
// collision with a goal net, the boards or the stands, or where the ball
// starts to roll. A question about the ball at some time picks the arc and
// evaluates its formula; nothing is stepped frame by frame, so the
// collision work is paid once per kick.
//
// The piece's forms of the sampled flight tests, which fill the ball's
// sample buffer, are defined with those tests (pitch/p3dFlightTests.cpp).
#include "me/geometry/Ref.h"
#include "me/geometry/cCollisionInfo.h"
#include "me/geometry/cCurveSection.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace ME {

class cBall;
class cPlayer;
struct SampleArray;

// Working record of one collision search along a chord.
struct cHitRes {
    float minTime = 1.0f;  // earliest hit as a fraction of the chord; 1 means none
    Ref<v3d> minNorm;      // surface normal
    Ref<v3d> minHitPos;    // hit point on the chord
    float restitution = -1.0f;
    bool lastNet = false;
};

// A plane crossing: the fraction along a chord and the point.
struct cVecFloat {
    float t = 0.0f;
    Ref<v3d> pos;
};

// Snapshot record of a piece's kick values and sections.
struct p3dState {
    Ref<v3d> vInitPosition;
    Ref<v3d> vInitVelocity;
    Ref<v3d> vForce;
    int maxBounces = 0;
    std::vector<float> bounceRatios;
    float friction = 0.0f;
    float airFriction = 0.0f;
    float mass = 0.0f;
    std::vector<Ref<cCurveSection>> curveSections;
    int numSections = 0;
    cPlayer* player = nullptr;

    p3dState() = default;
};

class p3d : public RefCounted {
public:
    Ref<v3d> kickPosition;
    Ref<v3d> kickVelocity;
    // Gravity plus any curl added before the path is precomputed.
    Ref<v3d> kickForce;
    int maxBounces = 5;
    float friction = 0.2f;     // drag coefficient while rolling
    float airFriction = 0.1f;  // drag coefficient in the air
    float mass = 0.4f;
    // The precomputed path; empty until preCalcSections.
    std::vector<Ref<cCurveSection>> sections;
    float t = 0.0f;  // absolute simulation time at which the piece starts
    // The holder during this piece (the ball sits at that player); not owned.
    cPlayer* player = nullptr;
    // Goal-net planes, four (point, normal) pairs each: back net, -y side
    // net, +y side net, roof. Written for the +x goal; the back plane of the
    // set in use follows the goal at the landing point's end.
    std::array<Ref<v3d>, 8> pcsGoalPlanesMid;  // the net itself
    std::array<Ref<v3d>, 8> pcsGoalPlanesIn;   // seen from inside, normals into the goal
    std::array<Ref<v3d>, 8> pcsGoalPlanesOut;  // seen from outside, normals away from it

    // Gravity: (0, 0, -9.81). Per thread, like all engine-wide state.
    static thread_local Ref<v3d> DEFAULT_GRAVITY_FORCE;
    // Share of the velocity kept by a bounce: [vertical, horizontal].
    static thread_local std::array<float, 2> bounceRatios;
    static thread_local bool debugTestCollision;
    // Working storage of the section search and the position formula.
    static thread_local int sectionCountTotal;
    static thread_local float xPos, yPos, zPos, tSqrd, fexp, fexpSqrd;

    static constexpr float pcsPostY = 3.66f;
    static constexpr float pcsPostZ = 2.44f;
    static constexpr float pcsNetFrig = 0.03f;

    // Starts a piece at the current simulation time. A position below the
    // ground is lifted onto it on the given vector itself; the piece keeps
    // pooled copies of pos, vel and force (default gravity when force is
    // null). A kick into the ground bounces at once.
    p3d(v3d* pos, v3d* vel, v3d* force = nullptr);

    // A new piece from copies of the kick position and velocity, sharing
    // this piece's force vector, with the same drag, mass and bounce limit;
    // it starts now, with no sections and no holder.
    Ref<p3d> clone();

    // Adds force into kickForce in place (the curl of a kick).
    void addForce(v3d* force);
    void setFriction(float value) { friction = value; }
    void setAirFriction(float value) { airFriction = value; }
    void setMass(float value) { mass = value; }
    void setMaxBounces(int value) { maxBounces = value; }
    // The bounce ratios are shared by every piece and are not changed here.
    void setBounceRatios(std::span<const float> ratios) {}

    // Precomputes the path: bounces, rolling, and (when asked, or when the
    // kick starts near a line moving outwards) hits on the goal nets, the
    // boards and the stands.
    void preCalcSections(bool checkGoal, bool checkSides);

    // The closed form from the kick values, `time` seconds after the start;
    // written into res when given, else into a fresh vector.
    Ref<v3d> preCalcPosition(float time, v3d* res = nullptr);
    Ref<v3d> preCalcVelocity(float time);

    // Position and velocity `time` seconds after the current simulation time.
    Ref<v3d> position(float time, v3d* res = nullptr);
    Ref<v3d> velocity(float time);
    // The height component of velocity(time), the same bits, without making
    // a vector: velocity always makes a new one, which a caller that reads
    // only the height drops at once.
    float verticalVelocity(float time);
    // The closed form from the given start values, `time` after that start.
    Ref<v3d> position(float time, v3d* pos, v3d* vel, v3d* force, v3d* res);

    // The section in force t seconds after the piece's start. Throws
    // std::logic_error when the piece has no sections.
    Ref<cCurveSection> useSectionAtTime(float t);

    // The rise of the kick values.
    float maxHeight();
    // The rise of the arc in force `time` after the current simulation time.
    float maxHeight(float time);

    // Removes sections from the end while time <= the last one's start, but
    // never the first: a piece always keeps a path to evaluate.
    void chopEnd(float time);
    // While more than one section is left and time is after the second
    // one's start, removes the first. True when any was removed.
    bool chopStart(float time);

    // ---- sampled flight tests (see p3dFlightTests) ----
    // Fills the ball's sample buffer from this piece: the kick position, then
    // one sample per timeStep up to interval + timeStep, stopping after the
    // first sample off the pitch unless ignoreSideline. Sets the ball's
    // posListLength and returns the buffer.
    Ref<SampleArray> genPoints(cBall* ball, float interval, float timeStep, bool ignoreSideline);
    // Indexes of the samples low enough to play; [0] when there are none.
    static std::vector<int> prunePoints(std::span<const Ref<v3d>> ballPoints, int steps, bool ignoreSideline);
    // Every sample 0 .. steps - 1 within box[0] (lower) .. box[1] (upper), edges included.
    static bool stayInBox(std::span<const Ref<v3d>> ballPoints, int steps, std::span<const v2d> box);
    // The first hit of a post, the bar or a line along the samples, or none.
    static std::optional<cCollisionInfo> collidePoints(std::span<const Ref<v3d>> ballPoints, cBall* ball,
                                                       int steps, bool checkPosts, float timeStep, float baseTime);
    static void sweptSphereVAxis(v3d* s0, v3d* s1, v3d* C, int axisIdx, float rad2, collideData& collide,
                                 int postIndex);
    static void sweptSphereVSphere(v3d* s0, v3d* s1, v3d* C, float rad2, collideData& collide, int postIndex);

    // Crossing of the chord p0 -> p1 with a plane in either direction.
    static std::optional<cVecFloat> intersectGoalPlane(v3d* p0, v3d* p1, v3d* planePos, v3d* planeNorm);
    // Crossing only from the normal's side to the other side.
    static std::optional<cVecFloat> intersectSidePlane(v3d* p0, v3d* p1, v3d* planePos, v3d* planeNorm);

private:
    // useSectionAtTime's search, the section lent rather than held.
    cCurveSection* sectionAt(float t);
    Ref<v3d> evalPosition(float tau, v3d* p, v3d* v, v3d* force, v3d* res);
    Ref<v3d> evalVelocity(float tau, v3d* p, v3d* v, v3d* force, bool guardRolling);
    bool checkGoalNets(p3d* w, float time, v3d* p1, std::array<Ref<v3d>, 8>& planes, bool inside,
                       cHitRes& hit);
    void checkBoundaries(p3d* w, float time, v3d* p1, bool rolling, cHitRes& hit);
};

}  // namespace ME
