#pragma once
// One side's part of a saved engine state: its on-pitch players' saved states
// (ascending player number), its direction and the scalars a rollback must
// restore. Player references point at the side's own cached player objects.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/cPlayerState.h"
#include "me/team/FormationReport.h"

#include <cstdint>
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
};

}  // namespace ME
