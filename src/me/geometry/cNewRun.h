#pragma once
// The absolute run: a person's movement over match simulation time, on the
// ground plane. Plans append at the end; the past is dropped from the front
// and the future cut from the back. Queries take a time relative to
// `cSimClock::simTime`.
//
// The random speeds (drawn from the running engine's generator) and the walk
// to the tunnel are defined in pitch/cPersonMotion.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/cRunPlan.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"

#include <array>
#include <optional>
#include <vector>

namespace ME {

class cNewRun : public RefCounted {
public:
    // One phase of a `moveToX` plan.
    struct cAccelTime {
        float time = 0.0f;      // start of the phase, s after the start of the move
        float interval = 0.0f;  // duration, s
        Ref<v3d> accel;         // along-line acceleration
        cAccelTime(float time_, float interval_, v3d* accel_) : time(time_), interval(interval_), accel(accel_) {}
    };

    std::vector<Ref<cRunSection>> sections;  // start-time order, simulation times
    float stop = 0.0f;                       // simulation time at which the run ends
    bool debugOldRot = false;
    int positionSectionMax = 0;              // last index, set by each position query

    static constexpr float walkSpeed = 2.0f;
    static constexpr float jogSpeed = 6.0f;
    static constexpr float sprintSpeed = 12.0f;
    static_assert(sprintSpeed == cRunPlan::topSpeed, "no run in a time is faster than a sprint");
    static constexpr std::array<float, 2> walkSpeedRange = {walkSpeed / 2.0f,
                                                            walkSpeed + (jogSpeed - walkSpeed) / 2.0f};
    static constexpr std::array<float, 2> jogSpeedRange = {walkSpeed + (jogSpeed - walkSpeed) / 2.0f,
                                                           jogSpeed + (sprintSpeed - jogSpeed) / 2.0f};
    static constexpr std::array<float, 2> sprintSpeedRange = {jogSpeed + (sprintSpeed - jogSpeed) / 2.0f,
                                                              sprintSpeed};
    // Stride of the coarse position search.
    static constexpr int RUN_STATE_BLOCK_LENGTH = 10;

    // One standing section starting at stopTime (a pooled zero position when none).
    explicit cNewRun(v3d* vInitPosition = nullptr, float stopTime = 0.0f);

    // Appends a section of duration t starting at `stop` (flattening the given
    // vectors in place), then `stop` += t.
    void addSection(float t, v3d* pos, v3d* vel, v3d* acc = nullptr);
    int sectionsCount() const { return static_cast<int>(sections.size()); }

    // Results go into res and are returned; a pooled vector when res is none.
    Ref<v3d> endPosition(v3d* res = nullptr) const;
    Ref<v3d> endVelocity(v3d* res = nullptr) const;
    // The section the run is in at its stop: the last one that has begun by then.
    const cRunSection& sectionAtStop() const;
    // At simulation time simTime + t.
    Ref<v3d> position(float t, v3d* res = nullptr);
    Ref<v3d> velocity(float t, v3d* res = nullptr) const;
    Ref<v3d> sectionVel(int idx) const;
    // Index of the section the velocity query uses at simTime + t.
    int getSectionIndex(float t) const;

    bool chopStart(float time);
    void chopEnd(float time);
    bool syncToLiveTime(float liveTime);

    void standStill(float t);
    void teleport(v3d* pos, v3d* vel, float t);
    float runToStandstill(float accel);
    void slowToStop(float accel, float pauseTime);
    float withdrawFromPos(float speed);

    // Random speeds: one draw from the current engine's generator.
    static float jogRange();
    static float sprintRange();
    static float walkRange();
    static float speedRange(const std::array<float, 2>& range);

    // Planners, appended from the run's end; each returns its duration (for
    // moveToTime, longer than t when no footballer gets there in t).
    float moveTo(v3d* vTo, float topSpeed, float acc);
    float moveToTime(v3d* vTo, float t, float a);
    float moveToX(v3d* Ptarg, float endSpeed, float maxSpeed, float acc);
    // Position on a section at a time after its start.
    static Ref<v3d> VirtualPosition(float time, cRunSection* runSection);
    // The index of the section the position query evaluates at simulation
    // time T among n sections (n at least 1), start(k) giving the start time
    // of section k: a coarse search a block at a time, then single steps,
    // forward from the first or backward from the last, whichever end lies
    // nearer. The one search behind `position`, so that a run kept on plain
    // values elsewhere finds the very same section.
    template <class Start>
    static int positionSectionIndex(int n, float T, Start start) {
        const int m = n - 1;
        int i = 0;
        if (n >= 2) {
            if (T - start(1) < start(m) - T) {
                // Forward: jump a block at a time, then step.
                while (i < n && i != m) {
                    if (T < start(i + 1)) break;
                    i += RUN_STATE_BLOCK_LENGTH;
                }
                i -= RUN_STATE_BLOCK_LENGTH;
                if (i < 0) i = 0;
                while (i < n && i != m) {
                    if (T < start(i + 1)) break;
                    i += 1;
                }
            } else {
                // Backward from the end, the usual case for recent times.
                i = m;
                while (i > 0) {
                    if (T >= start(i)) break;
                    i -= RUN_STATE_BLOCK_LENGTH;
                }
                i += RUN_STATE_BLOCK_LENGTH;
                if (i > m) i = m;
                while (i > 0) {
                    if (T >= start(i)) break;
                    i -= 1;
                }
            }
        }
        return i;
    }

    void checkNaN() const;
    void equals(cNewRun* r) const;

    // ---- searching by start time
    // Appends a section made elsewhere (a received one, a test run's first),
    // keeping the order mark below up to date; `stop` is the caller's.
    void appendSection(cRunSection* section);
    // Whether the sections' start times have never decreased from one to the
    // next. Every append in the engine goes through `addSection` or
    // `appendSection`, which clear the mark when a section starts before the
    // last one (a negative duration or a stop moved back), and cutting from
    // either end cannot break the order, so the mark stays true exactly while
    // the order holds; once cleared it stays cleared. Section start times are
    // not changed once a section is in a run (the section pool is never filled).
    bool inTimeOrder() const { return inTimeOrder_; }
    // The first index at or after `from` whose section starts after time t,
    // the section count when none does: what a scan from `from` finds. While
    // the run is in time order a search that strides from the nearer end
    // (most times asked for lie near one) by doubling strides and then
    // halves, the scan otherwise; debug builds check the one against the
    // other.
    std::size_t firstStartingAfter(float t, std::size_t from) const;
    // Makes the run as a new one is before its first section: no sections
    // (the list keeps its storage), stop 0 and the marks cleared.
    void restartEmpty();
    // For an edit of `sections` made directly (a rollback putting back what
    // it recorded): checks the whole list and clears the mark when it is out
    // of order.
    void noteReordered();

    // ---- a run ended early
    // Cuts the run at time (chopEnd), ending the plan it was following there.
    // When the cut falls in a section whose speed is still changing, the
    // person slows from the speed he has at the cut to a standstill, at that
    // section's rate, and stands: carried on past the cut (a raised stop,
    // nothing planning him again), the acceleration of the dropped plan
    // would speed him up without end, or through a standstill and back.
    // `stop` is then where he comes to rest. A section slowing or speeding up
    // more gently than kGentlestSlowing (what is left by rounding of a phase
    // at a steady speed, or a drift over a long plan) counts as one at a
    // steady speed: the run ends at the cut, still moving.
    void cutAt(float time);
    static constexpr float kGentlestSlowing = 1.0f;  // m/s2

    // ---- a stop raised past the run's end
    // Raises `stop` to t (nothing when it is not earlier): the person goes on
    // as the run ends. A run cut just where a plan began (cut at a state's
    // start while the person was still falling or sliding, that state's plan
    // starting there) ends in the plan's first section, which never got
    // under way: stretched, its speed and acceleration would carry him on for
    // the whole time, hundreds of metres off the pitch. He stands where it
    // starts instead (a section at rest is appended). A run that ends while
    // his speed is still changing (a run to a place ending in its slowing
    // down, with nothing planning him after it) is not stretched either: its
    // acceleration would carry him through a standstill and speed him up
    // backwards. He slows from his speed at the end to a standstill at that
    // section's rate and stands until t.
    void raiseStopTo(float t);

private:
    int sectionIndexAt(float t) const;  // getSectionIndex's body
    bool inTimeOrder_ = true;
    void noteAppended();
    static bool changesSpeed(const cRunSection& section);
    // Appends the slowing from the run's end to a standstill at accel and a
    // section at rest after it: within s in all when given (the slowing cut
    // short when it takes longer), else the whole slowing and a standing
    // section of no length.
    void slowToRestFromEnd(float accel, std::optional<float> within);
};

}  // namespace ME
