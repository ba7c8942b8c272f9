#pragma once
// Everyone who moves on the pitch: footballers and officials.
//
// A person holds its motion twice. The absolute run and rotation (`newRun`,
// `newRot`) carry simulation times and are what every position query reads
// and what clients receive. The relative run and rotation (`run`, `rot`)
// count from the start of the current engine state and are what each history
// state saves. The relative builders replace `run` once per state (`moved`
// guards them); the absolute builders always append to `newRun`.
//
// Persons are owned objects: the match owns them (through its teams and its
// officials' fields) and lists them, unowned, in `cMatch::persons`. A person
// must not outlive its match.
//
// syncPersonsToTime, which also rolls back the players' form and confidence,
// is defined in player/cPersonSync.cpp.
#include "me/geometry/PlanTail.h"
#include "me/geometry/Ref.h"
#include "me/geometry/cMatchList.h"
#include "me/geometry/cNewRot.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"
#include "me/geometry/v3d.h"
#include "me/pitch/RecordRing.h"
#include "me/pitch/cInterceptPoint.h"
#include "me/pitch/cPersonCollisionInfo.h"
#include "me/pitch/cPersonState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>

namespace ME {

class cMatch;
class cTeam;
class cGoal;
class cPersonEvent;
class cRunSection;

// Used by the player logic.
enum class runStates : int { NONE = 0, FORMATION = 1 };

enum class personTypes : int { NONE = 0, PLAYER = 1, REFEREE = 2, LINESMAN = 3, PHYSIO = 4, MEDIC = 5, MANAGER = 6 };

// What the officials are told about.
enum class alerts : int { NONE = 0, BALL_KICKED = 1, KICK_OFF = 2 };

class cPerson {
public:
    // The interception query's result.
    using InterceptPointResult = ME::InterceptPointResult;

    // How the facing was last chosen.
    enum class RotationMethod : int {
        VELOCITY = 0, BALL = 1, POINT = 2, PLAYER = 3, REFEREE = 4, TARGET = 5, GOAL = 6
    };

    struct RotationData {
        RotationMethod method = RotationMethod::VELOCITY;
        cPerson* facingPlayer = nullptr;  // not owned
        Ref<v3d> point;
        bool yourGoal = false;

        RotationData() = default;
        // Copies how the facing was chosen; `yourGoal` is not part of that.
        RotationData(const RotationData& o) : method(o.method), facingPlayer(o.facingPlayer), point(o.point) {}
        RotationData& operator=(const RotationData& o) {
            method = o.method;
            facingPlayer = o.facingPlayer;
            point = o.point;
            return *this;
        }
    };

    // Independent intervals (cIndySection), ordered by start time; the first
    // section (NONE at 0) is never removed.
    cMatchList indyList;
    runStates runState = runStates::NONE;
    // Only PLAYER changes engine behaviour (the rollback of form and confidence).
    personTypes personType = personTypes::NONE;
    cPersonCollisionInfo collisionInfo;
    int debugRotFlags = 0;  // > 0: the debug hooks tag this person
    Ref<cNewRun> newRun;
    Ref<cNewRot> newRot;
    // The absolute run, rotation and independent intervals as they stood
    // before the first event of each event time ran, oldest first (recent
    // ones only): their ends, and what they held from a little before that
    // time on (their tails). Cutting them back to a time cannot tell what was
    // planned earlier to lie past that time (a run's later sections, an end,
    // an interval about to begin) from what the later events made, so a
    // rollback puts back what is recorded here. A tail that has not changed
    // since the record before is shared with it.
    //
    // A record is taken before every event time of anyone, so a person's
    // record is mostly the one before it again: `endsNotes` keeps only the
    // time of each record and where its tails begin, and `endsBefore` keeps
    // the rest once for every run of records that hold the same (the same
    // section lists and the same ends and effort, bit for bit).
    struct EndsTails {
        PlanTail<cRunSection> runTail;
        PlanTail<cRotSection> rotTail;
        PlanTail<cMatchSection> indyTail;
    };
    struct EndsNote {
        float time = 0.0f;
        // Where the tails begin.
        float from = 0.0f;
    };
    struct Ends {
        // The number of the first record it holds for (see endsNotesFirst);
        // it holds up to the next one's first.
        std::uint32_t first = 0;
        float runStop = 0.0f;
        float rotStop = 0.0f;
        // The effort built up since the side last turned it into work: the
        // moves of the events between two states add to it, and the work of a
        // later state reads it.
        float effort = 0.0f;
        EndsTails tails;
    };
    // How far before a record's time its tails reach: later events cut the
    // lists at their own time or a hair before it, never earlier, but for the
    // match event that makes a state (see noteEnds).
    static constexpr float TAIL_MARGIN = 1.0f;
    // Every record, oldest first; the first has the number endsNotesFirst.
    RecordRing<EndsNote> endsNotes;
    std::uint32_t endsNotesFirst = 0;
    // 0..1, consumed by the player's work bookkeeping; beside the records,
    // which read it at every event time.
    float effort = 0.0f;
    // What the records hold, one entry per run of equal ones, oldest first:
    // exactly those from the first record's to the last one's.
    std::deque<Ends> endsBefore;
    // Where the last record's tails were taken from each list (see
    // planTailStartSince); they no longer hold after a rollback.
    struct EndsMarks {
        PlanTailMark run, rot, indy;
    };
    EndsMarks endsMarks;
    // What the record of number `note` holds.
    const Ends& endsOf(std::uint32_t note) const;
    // Drops the records before a time, and what no record holds any more.
    void forgetEndsBefore(float time);
    Ref<cRun> run;
    Ref<cRot> rot;
    cMatch* match = nullptr;  // not owned; none when no engine root was set up
    Ref<v3d> startPosition;   // at the start of the current state
    Ref<v3d> startVelocity;
    Ref<v3d> livePosition;    // at the viewer's time; (0, 0, -100) until the scene sets it
    Ref<v3d> liveVelocity;
    bool moved = false;               // the relative run of this state is built
    bool overrideFormations = false;  // the side's formation logic leaves the run alone
    Ref<cRun> oldRun;                 // the run the last change replaced, for removeRun
    Ref<cRun> savedOldRun;            // the copy of it the last save made or took
    bool runFromFormation = false;
    float maxiAccel = 10.0f;          // m/s^2, limit of the builders
    float maxiSpeed = 9.1f;           // m/s, for the effort figure
    float maxInterceptSpeed = 9.1f;   // m/s, set by the side before a space-ball evaluation
    float tempInterceptDist = 0.0f;
    float walkSpeed = 0.0f, jogSpeed = 0.0f, sprintSpeed = 0.0f;
    float walkRange = 0.0f, jogRange = 0.0f;
    RotationData currRotationData;
    RotationData prevRotationData;
    bool debugPositionHack = false;
    Ref<v3d> debugPositionHackPos;
    Ref<v3d> debugPrevPositionHackPos;
    Ref<v3d> interceptDiff;  // scratch of the reachability and interception queries

    // Persons built so far on this thread; the next one's collision index.
    static thread_local int collisionCount;

    // Joins the current engine root's match, when there is one.
    cPerson();
    virtual ~cPerson();
    cPerson(const cPerson&) = delete;
    cPerson& operator=(const cPerson&) = delete;

    // ---- virtual operations ----
    virtual void update(float time, cPersonEvent* ev);
    // At cSimClock::simTime + interval, from the absolute run; pooled vectors.
    virtual Ref<v3d> getVelocity(float interval);
    virtual Ref<v3d> getPosition(float interval);
    // Where he stood at the start of the current state: the start position
    // itself (shared, not a copy) when it is set, his position now otherwise.
    Ref<v3d> stateStartPosition() { return startPosition ? startPosition : getPosition(0.0f); }
    // The relative rotation's facing at interval.
    virtual float getRotation(float interval);
    virtual bool isPOB();
    virtual bool isNextPOB();
    virtual void alert(alerts type, float liveTime);
    virtual int getPlayerNum();
    // The match's HOME team.
    virtual cTeam* getTeam();

    // ---- run bookkeeping ----
    void playerMoved(bool val, bool noFormations);
    // Writes copies of the run, the rotation and the run the last change
    // replaced into the saved record (whatever it held before is let go).
    void saveState(cPersonState& into);
    // Restores copies of the saved run and rotation (a state may be loaded
    // more than once); without a state both are reset.
    void loadState(cPersonState* state);
    // Puts back the run the last change replaced as the state left it. Only
    // a rollback does: a load leaves it to the person, as it always has.
    void restoreOldRun(const cPersonState* state);
    void setRun(cRun* newRelativeRun);
    void setNewRun();
    void removeRun();
    bool hasRun() const;
    void teleport(v3d* pos, v3d* vel, float t);
    // Cuts the absolute run at "now" before new absolute movement is appended.
    void syncToState();
    void syncToLiveTime(float liveTime);
    // Records the run, rotation and independent intervals before the events
    // at the time run (once per time). The events may cut the lists as early
    // as `editsFrom`: the match event that makes a state prepares it from the
    // state before, at that state's time (an action that ended during it is
    // cleared there), so its record reaches back to that time.
    // A time noted already (asked again for each event at it) is told by the
    // newest note alone, without a call.
    void noteEnds(float time, float editsFrom = std::numeric_limits<float>::infinity()) {
        if (!endsNotes.empty() && endsNotes.back().time >= time) return;
        noteEndsAt(time, editsFrom);
    }
    // Puts the run, rotation and independent intervals back as they stood
    // before the events at a time, when that was recorded (true); else cuts
    // the run and rotation there as syncToLiveTime does (false).
    bool rollBackTo(float time);
    // Rollback of every person of the current match to liveTime. With
    // `requeue`, a person that was waiting for an event gets one at liveTime
    // instead; a caller that puts the whole event queue back as it stood
    // passes false, so that nobody's waiting event is lost.
    static void syncPersonsToTime(float liveTime, bool requeue = true);
    // alert() on every person of the current match, in list order.
    static void sendAlert(alerts type, float liveTime);
    float getRunStateInterval() const;

    // ---- independent intervals ----
    bool isIndependent(float time) const;
    indyTypes getIndyType(float time) const;
    // start and end relative to simTime; end 0 means the relative run's stop.
    void setIndependent(indyTypes type, float start, float end);
    void purifyIndependent(float time);

    // ---- facing and ball queries ----
    float getRotationToFaceBall(float time, bool updateRotType);
    float getRotationFromVel(float time);
    float getRotationToFacePlayer(cPerson* player, float time);
    Ref<v3d> getBallPos(float time);
    Ref<v3d> getBallVel(float time);
    void debugTag() const;
    float standAt() const;
    // Animation playback rate for a forward speed in m/s (negative backwards).
    float CalculatePlayerBlendTreePlaybackSpeed(float movementSpeed) const;

    // ---- relative builders (once per state) ----
    // transition < 1 places the person, 1 moves at exactSpeed, 2+ arrives after time.
    float move(v3d* v, int transition, float exactSpeed, float time, float stopAtEnd, float accelMul);
    float appendRun(v3d* v, int transition, float exactSpeed, float time, float stopAtEnd, float accelMul);
    // appendRun for a caller that has just read the person's busy type at the
    // state's start (getIndyType(0)) and changed nothing since.
    float appendRun(v3d* v, int transition, float exactSpeed, float time, float stopAtEnd, float accelMul,
                    indyTypes busyNow);
    Ref<cRun> appendAvoidGoal(v3d* v, int transition, float exactSpeed, float time, float acceleration);
    Ref<cRun> avoidGoal(cGoal* goal, v3d* start, v3d* end, float speed, v3d* startVel);
    float moveAndRotate(v3d* v, int transition, float exactSpeed, float time, float stopAtEnd, float accelMul);
    float moveToAndRotate(v3d* dest, float topSpeed, float finalSpeed);
    float moveToTimeAndRotate(v3d* dest, float interval);
    float runStandStill(float timeTaken);

    // ---- absolute builders (always append) ----
    float moveTo(v3d* pos, float topSpeed);
    float moveToX(v3d* pos, float endSpeed, float topSpeed);
    float moveToTime(v3d* pos, float time);
    float newAvoidGoal(cGoal* goal, v3d* start, v3d* end, float speed);
    void updateEffort(float speed);
    float standStill(float timeTaken);
    // The officials' way of moving: arrive at rest, dist short of endPos.
    float runToPos(v3d* endPos, float speed, float dist);
    float headFor(v3d* pos, float interval, float speed);
    // Can the person be at ballPos after t seconds?
    bool interceptPointNew(v3d* ballPos, float t, float tolerance);
    // The interception query (players only; std::logic_error for an
    // official): can the player reach ballPos no later than the ball, which
    // gets there `time` seconds on, deciding `interval` after the state time?
    InterceptPointResult interceptPoint(v3d* ballPos, float time, float tolerance, float interval, v3d* pos,
                                        v3d* vel, bool showDebugLine);
    // Its earlier closed-form version, which nothing calls.
    InterceptPointResult interceptPointOld(v3d* ballPos, float time, float tolerance, float interval, v3d* pos,
                                           v3d* vel, bool showDebugLine);
    // type is "tunnel", "bench" (dirIndex picks the bench) or "subEntrance".
    float leavePitch(const std::string& type, int dirIndex);

    // ---- bending absolute sections away from the nets ----
    void checkGoalArcs(int sectionStart, v3d* endPos);
    void checkGoalArcs1(int sectionStart, cGoal* goalCollision, v3d* endPos);
    // Time windows [x from, x to, y from, y to], relative to the section's
    // start, in which the section moved with acc lies beyond sideX in the
    // direction signX, and beyond sideY in the direction signY; +-100000
    // stands for a window without that end.
    std::array<float, 4> getGoalArcTimes(cRunSection* section, v3d* acc, float signX, float signY, float sideX,
                                         float sideY);

private:
    // Where the tails of a record begin among the lists' entries in use, and
    // which of them are the last record's.
    struct EndsAt {
        std::size_t runFirst = 0, rotFirst = 0, indyFirst = 0;
        std::size_t runInUse = 0, rotInUse = 0, indyInUse = 0;
        bool runSame = false, rotSame = false, indySame = false;
    };
    // The rotation's sections in use: the count clamped to the list. Asked at
    // every note, so written in line.
    std::size_t rotSectionsInUse() const {
        return static_cast<std::size_t>(std::clamp(newRot->numSections, 0, static_cast<int>(newRot->sections.size())));
    }
    // noteEnds for a time after the newest note.
    void noteEndsAt(float time, float editsFrom);
    // noteEnds for the first record, and where the marks do not tell the
    // record the last one's (`last`) again; both note the time.
    [[gnu::noinline]] void noteEndsAfresh(float time, float from);
    [[gnu::noinline]] void noteEndsSince(float time, float from, const Ends& last);
    // A record that holds other tails, ends or effort than the last one
    // (`last`, none for the first record).
    void noteChangedEnds(const EndsAt& at, const Ends* last);
    // The goal whose frame the straight path p1-p2 crosses (the +x goal is
    // tested first), or none.
    cGoal* goalInTheWay(v3d* p1, v3d* p2) const;
    cMatch& requireMatch(const char* who) const;
    // The routing shared by the relative and absolute forms; leg() builds one leg.
    template <class Leg>
    bool routeAroundGoal(cGoal* goal, v3d* start, v3d* end, Leg leg);
    static float effortOf(v3d* vel, float maxSpeed);
    // Rebuilds the facing after a move of r seconds; returns max(0.01, r).
    float turnWithRun(float r);
};

}  // namespace ME
