#pragma once
// The match's ball: a time-ordered list of flight pieces, each starting at an
// absolute simulation time. The piece in force at a time says where the ball
// is and how fast it moves; a piece stamped with a holder means the ball sits
// at that player instead. Kicks, placements and stops append a piece after
// dropping the pieces that would start later, so the ball needs no place in
// the saved engine states: a rollback just cuts the list back.
#include "me/geometry/PlanTail.h"
#include "me/geometry/Ref.h"
#include "me/geometry/p3d.h"
#include "me/geometry/v3d.h"

#include <deque>
#include <cstddef>
#include <limits>
#include <vector>

namespace ME {

class cMatch;
class cPlayer;
class cBallState;

// The ball's sample buffer of the flight tests. A saved ball record can share
// it, so it is a shared object.
struct SampleArray : RefCounted, std::vector<Ref<v3d>> {};

class cBall {
public:
    // The piece list can be shared with a saved ball record, so it is a
    // shared object too.
    struct PieceList : RefCounted, std::vector<Ref<p3d>> {};
    using SampleArray = ME::SampleArray;

    static constexpr std::size_t POS_LIST_SIZE = 600;
    // Kicks beyond these only reach the debug hook.
    static constexpr float MAX_KICK_POSITION = 150.0f;
    static constexpr float MAX_KICK_VELOCITY = 100.0f;

    cMatch* match = nullptr;  // the owning match; not owned
    Ref<PieceList> sections;  // flight pieces in start-time order
    Ref<p3d> currentP3d;      // the piece of the last kick
    float kickTime = 0.0f;    // the match's state time at the last kick
    // Sample buffer of the flight tests: vectors written in place, never replaced.
    Ref<SampleArray> posList;
    int posListLength = 0;
    cPlayer* player = nullptr;  // holder stamped on the next kick; not owned
    Ref<v3d> angVel;            // spin shown in the current frame (scene)
    Ref<v3d> currentPos;        // position shown in the current frame (scene)
    Ref<v3d> startPosition;     // position at the start of the current state
    Ref<v3d> stateEndPosition;  // position at the end of the state's planning interval
    int chopEndIndex = 0;
    // The flight as it stood before the first event of each event time ran
    // (recent times only): the pieces from a little before the time on. A
    // rollback puts them back instead of cutting the flight at its time,
    // which would lose a flight planned earlier that goes on past it. The
    // holder goes with them: it carries from state to state (a keeper holds
    // the ball he caught until he kicks it) and is stamped on the next kick.
    // So does the time of the last kick, which no load sets: a keeper's save
    // reads how long the shot has been on its way.
    struct Ends {
        float time = 0.0f;
        float from = 0.0f;  // where the tail begins
        PlanTail<p3d> tail;
        cPlayer* holder = nullptr;  // not owned
        float kickTime = 0.0f;
    };
    std::deque<Ends> endsBefore;
    static constexpr float TAIL_MARGIN = 1.0f;
    // Records the flight before the events at the time run (once per time);
    // from `editsFrom` on when they may cut it that early (cPerson::noteEnds).
    void noteEnds(float time, float editsFrom = std::numeric_limits<float>::infinity());
    // Puts the flight, its holder and the time of the last kick back as they
    // stood before the events at a time, when that was recorded (true); else
    // cuts the flight there as chopEnd does and leaves the rest alone (false).
    bool rollBackTo(float time);
    // Forgets the records older than the time.
    void forgetEndsBefore(float time);

    // A ball without a match is a stand-alone ball (trial flights, tools): its
    // kicks are stamped with the current simulation time and alert nobody.
    explicit cBall(cMatch* match);

    // At rest on the centre spot.
    void initState();
    // Placed at pos, at rest, with no collision tests.
    void move(v3d* pos);
    // Brought to rest on the ground where it is now.
    void stop();
    void kickP3d(v3d* pos, v3d* vel, bool checkGoal, bool checkSides);
    // Drops the pieces that would start after the new one, precomputes it
    // when it has no path yet, stamps the holder, appends it and alerts every
    // person of the match.
    void kick(p3d* projectile, bool checkGoal, bool checkSides);
    // Appends a piece as it is: no precomputation, no holder stamp.
    void AddSection(p3d* section);

    // Removes every piece that starts after time.
    void chopEnd(float time);
    // Removes leading pieces that ended before time; the last piece always
    // stays. True when any was removed.
    bool chopStart(float time);
    // The piece in force at absolute time t. Throws std::logic_error when the
    // ball has no pieces.
    p3d* findSection(float t);

    // Queries relative to cSimClock::simTime. While the piece is held the ball
    // is the holder's (1 m up); then dest is left alone.
    Ref<v3d> getPosition(float time, v3d* dest = nullptr);
    Ref<v3d> getVelocity(float time);
    // The same at an absolute simulation time.
    Ref<v3d> getPositionAbs(float time);
    Ref<v3d> getVelocityAbs(float time);
    cPlayer* getPlayer(float time);
    cPlayer* getPlayerAbs(float time);
    void setPlayer(cPlayer* holder) { player = holder; }
    float getStartTime() const { return kickTime; }
    float maxHeight(float time);
    PieceList& Sections() { return *sections; }

    // Fills oldState (or a new record): the same pieces in a new list and the
    // same sample vectors in a new array.
    Ref<cBallState> saveState(cBallState* oldState = nullptr);
    // Adopts the record's piece list and sample array themselves. Throws
    // std::invalid_argument, leaving the ball as it was, for a missing or
    // incomplete record.
    void loadState(cBallState* state);

private:
    float stateTime() const;
};

// A saved ball: what saveState copies and loadState adopts.
class cBallState : public RefCounted {
public:
    Ref<p3d> currentP3d;
    cPlayer* player = nullptr;  // not owned
    Ref<cBall::PieceList> sections;
    int posListLength = 0;
    Ref<cBall::SampleArray> posList;
};

}  // namespace ME
