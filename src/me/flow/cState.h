#pragma once
// One saved engine state: enough of the match, both sides and the officials
// to load that moment again and simulate on from it identically, with the
// generator's seed after the state was handled. Information dictionaries and
// plans are the match's own objects, shared, not copies.
#include "me/flow/actions.h"
#include "me/flow/RealtimeCountdown.h"
#include "me/flow/StateVectorRelease.h"
#include "me/flow/cStateInfo.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cMedic.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cReferee.h"
#include "me/player/cAction.h"
#include "me/player/cPlan.h"
#include "me/team/cTeamState.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace ME {

class cPlayer;

class cState : public RefCounted {
public:
    std::int32_t timelineID = 0;
    std::int32_t stateCount = 0;
    float time = 0.0f;
    float clockTime = 0.0f;
    std::int32_t currentPeriod = 0;
    std::int32_t engineState = 0;
    float nextStateTime = 0.0f;
    std::int32_t nextEngineState = 0;
    TeamID teamInPlay = TeamID::HOME;
    TeamID nextTeamInPlay = TeamID::HOME;
    // The generator's seed after the state was handled.
    std::int32_t seed = 0;
    std::int32_t playerOnBall = 0;
    std::int32_t nextPlayerOnBall = 0;
    cPlayer* playerWithBall = nullptr;  // not owned
    Ref<cStateInfo> engineStateInfo;
    Ref<cStateInfo> nextEngineStateInfo;
    actions action = static_cast<actions>(0);
    std::int32_t prevPlayerOnBall = 0;
    TeamID prevTeamInPlay = TeamID::HOME;
    actions prevAction = static_cast<actions>(0);
    float prevStateTime = 0.0f;
    std::int32_t prevEngineState = 0;
    Ref<cStateInfo> prevEngineStateInfo;
    // Held for the state reader of the interaction code; saving leaves it empty.
    Ref<cStateInfo> actionInfo;
    Ref<cPlan> planPrev;  // saving leaves it empty
    Ref<cPlan> planNext;  // the match's plan when saved
    std::int32_t planIndex = 0;
    Ref<v3d> lastHoldPos;
    std::map<TeamID, Ref<cTeamState>> teams;
    Ref<cRefState> referee;
    Ref<cLinesmanState> linesman1;
    Ref<cLinesmanState> linesman2;
    Ref<cPhysioState> physio;
    Ref<cMedicState> medics;
    bool halfStart = false;
    Ref<v3d> prevBallPos;
    bool liveUpdated = false;
    std::array<std::int32_t, 2> shootoutGoals{};
    TeamID attackersID = TeamID::UNDEFINED;
    bool fiftyFiftyState = false;
    cAction::Type type = cAction::Type::NONE;  // the match's stateType
    bool squished = false;

    // ---- rollback ----
    // The match's period table as this state left it (start and end times,
    // the ended marks), so that a rollback to before a whistle undoes it.
    std::array<std::array<float, 5>, 5> periods{};
    // The side that kicks off the next period, drawn at the end of the second half.
    TeamID kickoffTeam = TeamID::UNDEFINED;

    // ---- server output ----
    // The state's message, written once the simulation of its time is done
    // (as the next state is about to be generated) and kept here until it may
    // be sent. Written at that moment, and not when it is sent, it holds the
    // same bytes however far generation has got by then: a match rolled back
    // and simulated again writes the same messages again.
    std::vector<std::uint8_t> message;
    bool messageWritten = false;

    // ---- half-time break ----
    // Whether the half-time break had been released when this state was
    // saved. The release is an input from outside the simulation; a rollback
    // to a state of the break puts it back as it stood then, so that the
    // break holds again (and is released again) as it did the first time.
    bool halfTimeRun = true;

    // ---- the real-time grace at the end of a period ----
    // What the end-of-period handling read of real time as this state was
    // made (the grace passed, its countdown, the clock). Real time does not
    // roll back: a state made again after a rollback reads it as it stood.
    RealtimeGraceNote realtimeGrace;

    // ---- after a set piece at a goal ----
    // The goal-mouth shape a corner or free kick leaves both sides in (the
    // goal direction of the side that took it, 0 when none) and whether it
    // was a direct free kick. They carry from state to state until the ball
    // leaves the goal-mouth; a rollback puts them back as this state left
    // them, not as the abandoned future's set piece did.
    int afterGoalmouthDeadball = 0;
    bool afterDirectFreekick = false;

    // ---- once no rollback can reach it ----
    // A state that can never be loaded again is read only for what it says
    // of its moment (times, engine states, sides in play, information) and,
    // when it is freed, for the vectors of its relative runs, which go back
    // to the pool then. dropRecords lets go of its side and official records
    // early and keeps what their release will hand the pool, in the order it
    // hands it: the home players', the away players', the referee's. Records
    // someone else holds too keep the state whole.
    bool recordsDropped = false;
    StateVectorRelease vectorRelease;
    void dropRecords();

    cState() = default;

    float TimeOnClock() const { return clockTime; }
    bool IsKickState() const;
    bool IsInteractableState() const;
};

}  // namespace ME
