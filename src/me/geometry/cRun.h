#pragma once
// The relative run: a person's movement planned for the current engine
// state, as a chain of constant-acceleration sections. Times are seconds
// since the start of the state; the first section starts at 0 and the run
// ends at `stop`. Saved engine states hold deep copies (`copy`). Queries and
// edits keep no state between calls.
//
// The members that need a person, the pitch's landmarks or the running
// engine's generator are defined in pitch/cPersonMotion.cpp, the one that needs
// a player in player/cPlayerGeometry.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ME {

class cPerson;
class cPlayer;

// A box on the ground plane: element 0 is the corner with the larger x and
// y, element 1 the corner with the smaller x and y.
using AABB = std::array<v2d, 2>;

class cRun : public RefCounted {
public:
    // Options of `createFollowingRun`: "followStartPos" (a vector), "lag" (a float).
    using Options = std::map<std::string, std::variant<float, Ref<v3d>>>;

    std::vector<Ref<cRunSection>> sections;  // start-time order, first at 0
    int numSections = 0;                     // sections in use
    float stop = 0.0f;                       // end of the run, s after the state start
    bool used = false;                       // holds the person's plan for this state
    std::uint8_t usages = 0;

    static constexpr float walkSpeed = 2.0f;
    static constexpr float jogSpeed = 6.0f;
    static constexpr float sprintSpeed = 12.0f;
    static constexpr std::array<float, 2> walkRange = {1.0f, 4.0f};
    static constexpr std::array<float, 2> jogRange = {4.0f, 9.0f};
    static constexpr std::array<float, 2> sprintRange = {9.0f, 12.0f};

    // One section at time 0 (from the section pool); pooled zero vectors
    // stand in for missing ones.
    cRun(v3d* vInitPosition, v3d* vInitVelocity, float stopTime, v3d* vInitAcceleration = nullptr);

    // Appends a new section at `t`; `stop` is left alone.
    static void addSection(cRun* run, float t, v3d* pos, v3d* vel, v3d* acc = nullptr);

    // Position / velocity at relative time t, as pooled vectors owned by the caller.
    static Ref<v3d> position(cRun* run, float t);
    Ref<v3d> position(float t);
    static Ref<v3d> velocity(cRun* run, float t);
    Ref<v3d> velocity(float t);
    // Into the caller's vector; clamps to `stop` only with useStop.
    static void positionVar(cRun* run, float t, v3d* pos, bool useStop);
    void velVar(float t, v3d* vel);

    // Editing.
    static bool chopStart(cRun* run, float interval);
    bool chopStart(float interval);
    static void chopEnd(cRun* run, float interval);
    void chopEnd(float interval);
    static void scale(cRun* run, float scale);
    static void scaleSections(cRun* run, float scale, int firstSection);
    static Ref<cRun> combine(const std::vector<Ref<cRun>>& runs);
    static Ref<cRun> copy(cRun* run, cRun* oldData = nullptr);
    // For a copy (without oldData) that would be let go of at once: whether
    // every pooled object it would keep is held by its pool alone, and the
    // draws themselves, in copy's order, with nothing made. Where the first
    // holds, drawing as copy would and letting go of the copy leave the pools
    // and every object anyone holds as they would be.
    static bool copyKeepsOnlyUnheldDraws(const cRun* run);
    static void drawAsCopyWould(const cRun* run);
    void equals(cRun* r) const;
    static void checkNaN(cRun* run);

    // Simple builders.
    static Ref<cRun> standStill(v3d* pos, float t);
    static Ref<cRun> createRunFromTo(v3d* vFrom, v3d* vTo, float speed);
    static Ref<cRun> runToStop(v3d* startPos, v3d* startVel, float accel);
    static void slowToStop(cRun* run, float accel, float pauseTime);
    static bool stopAtEnd(cRun* run, float accel);
    static bool alwaysStopAtEnd(cRun* run, float accel);
    static Ref<cRun> leaveOrEnterPitch(v3d* pos, const std::string& type, int goalDirection, int subIndex,
                                       float speed, bool enter);
    static Ref<cRun> subApproachPitch(int goalDirection, bool enter, int orderIndex);
    static Ref<cRun> createFollowingRun(cRun* run, const Options& options = {});
    static float randSpeed(const std::string& type);

    // Planners.
    // Reach `speed` along the line to vTo, then hold it until arrival.
    static Ref<cRun> moveTo(v3d* vFrom, v3d* vTo, v3d* vel, float speed, float acc);
    // Arrive exactly after t, accelerating no harder than needed; a move no
    // footballer manages in t is run at the top speed and ends later (its
    // `stop`, see cRunPlan::inTime).
    static Ref<cRun> moveToTime(v3d* vFrom, v3d* vTo, v3d* vel, float t, float a);
    // The person's relative run extended by a move (moveTo for transition 1,
    // else moveToTime); without a run the move itself is returned.
    static Ref<cRun> append(cPerson* player, v3d* dest, float speed, float acc, int transition, float time);
    // Re-plans the end of this run when it ends inside the circle.
    void offsetFromPos(cPlayer* player, v3d* centre, float radius, float startTime);

    // ---- room for sections
    // As the constructor above, with room for `capacity` sections from the
    // start, for a run about to take that many (a plan's phases): its list
    // then never grows by reallocation while they are appended. Capacity is
    // no part of a run's behaviour.
    cRun(v3d* vInitPosition, v3d* vInitVelocity, float stopTime, v3d* vInitAcceleration, std::size_t capacity);

    // Goal-box geometry on the ground plane (x and y only).
    static AABB makeAABB(float x0, float y0, float x1, float y1);
    static bool pointInsideAABB(v3d* point, const AABB& box, float tolerance);
    static bool lineSegVAABB(v3d* p1, v3d* p2, const AABB& box);
    static bool collideAABBs(const AABB& a0, const AABB& a1);
    static int getAABBSide(v3d* p0, v3d* p1, const AABB& box);
    static float getAABBAngle(const v2d& p0, const v2d& p1);
    static v2d getAABBEdge(v3d* p0, v3d* p1, const AABB& box, float sign);
    // A point just outside the box; a point not inside is returned itself.
    static Ref<v3d> projectPointOutOfAABB(v3d* p, const AABB& box, int sideX, int sideY);

    // The sections in use: numSections, within the list.
    int inUse() const;

private:
    int findSection(float t) const;
};

}  // namespace ME
