#pragma once
// One side's part of a saved engine state: its on-pitch players' saved states
// (ascending player number), its direction and the scalars a rollback must
// restore. Player references point at the side's own cached player objects.
//
// A save makes the side's state and its players' records in one block
// (withRoomFor, newPlayerRecord; see RefBlock.h): the records are still
// shared objects of their own, but they are made, lie and are freed
// together, as the state's history makes and frees them.
#include "me/geometry/Ref.h"
#include "me/geometry/RefBlock.h"
#include "me/geometry/v3d.h"
#include "me/player/cPlayerState.h"
#include "me/team/FormationReport.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace ME {

class cPlayer;
class cTeam;

class cTeamState : public RefCounted {
public:
    std::vector<Ref<cPlayerState>> players;
    std::int32_t goalDirection = 0;
    std::int32_t charge = 0;
    float lastFreshnessUpdate = 0.0f;
    float prevFromX = 0.0f;
    float prevToX = 0.0f;
    float fromX = 0.0f;
    float toX = 0.0f;
    float ballX = 0.0f;
    float prevBallX = 0.0f;
    float patience = 0.0f;
    float structure = 0.0f;
    float energy = 0.0f;
    bool hasRunMaker = false;
    cPlayer* runMaker = nullptr;        // not owned
    float runEndTime = 0.0f;
    cPlayer* previousPlayer = nullptr;  // not owned

    cTeamState() = default;

    // A side's state in a block with room for that many players' records.
    static Ref<cTeamState> withRoomFor(std::size_t records);
    // A new, empty player record: from the block's room while it lasts, else
    // one of its own. The caller puts it into `players`.
    Ref<cPlayerState> newPlayerRecord();

    // The last holder's delete: the state's own block, or its part of the
    // block it was built in.
    static void operator delete(cTeamState* p, std::destroying_delete_t) noexcept;
    static void operator delete(void* p) noexcept { ::operator delete(p); }
    // The plain new that the plain delete above pairs with (so that the
    // compiler sees a new and its delete from one family).
    static void* operator new(std::size_t size) { return ::operator new(size); }

    // Developer check while re-simulating: each difference from the live team
    // goes to the debug break hook; nothing is changed.
    void equals(cTeam* team) const;

    // ---- team shape: the shape report, whose squeeze, push and sway carry over ----
    FormationReport formationReport;

    // ---- rollback: the counts a side carries from state to state ----
    // How many states the keeper's charge at a runner still counts (set when
    // he charges, lowered every state; a shot of the other side reads it) and
    // how much the side has played safe of late (raised by a back pass,
    // shrunk every state; the back pass's score reads it). Both live in the
    // side, so a state simulated again would see the abandoned future's.
    std::int32_t keeperCharging = 0;
    float playedSafeCount = 0.0f;

    // ---- rollback: the run of dribbling states ----
    // How many states in a row the ball has been dribbled (raised at the end
    // of every state with a dribble, cleared by any other): the other side's
    // sliding tackle of the next state reads it.
    std::int32_t slideDribbleCount = 0;

    // ---- rollback: the pass the side last aimed ----
    // Whom the side's ball in play was last meant for, and where (worked out
    // only while the side attacks, and kept while it defends): who stays
    // onside and who reads a pass to him as his own read it in later states.
    // The place is the side's own shared vector, not a copy.
    cPlayer* targettedPassReciever = nullptr;  // not owned
    Ref<v3d> targettedPassPos;
    bool hasTargettedPass = false;

private:
    // The block's room still free for records; like the block, never copied
    // with the state's values.
    struct RecordRoom {
        unsigned char* next = nullptr;  // not owned
        std::size_t left = 0;
        RecordRoom() = default;
        RecordRoom(const RecordRoom&) noexcept {}
        RecordRoom& operator=(const RecordRoom&) noexcept { return *this; }
    };
    InRefBlock inBlock_;
    RecordRoom room_;
};

}  // namespace ME
