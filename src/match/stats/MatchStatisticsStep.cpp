/*
 * Turns one engine state into recorded events by a series of separate checks, so a single state
 * can yield several, such as a foul and a finished dribble. Most events are built from the state
 * and handed straight to the event manager, while goals go through GoalCredit and dribbles through
 * DribbleMoniter, which keeps its open dribble between calls. The waiting room is serviced last,
 * after the new events have been added.
 */
#include "match/stats/MatchStatisticsStep.h"

#include "match/stats/DribbleMoniter.h"
#include "match/stats/GoalCredit.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/MatchEvents.h"
#include "match/stats/StateReading.h"
#include "me/flow/actions.h"
#include "me/flow/cState.h"
#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"

namespace stats {

using namespace reading;

namespace {
// Preparation codes count as well as the kick itself, so moving between these three states does
// not look like the end of a penalty.
bool IsPenaltyState(int code) {
    return code == ME::engineStates::PENALTY || code == ME::engineStates::PENALTY_PREPARE ||
           code == ME::engineStates::PRE_PENALTIES;
}
}  // namespace

void MatchStatisticsStep::ProcessStatChanges(ME::cState* state) {
    if (!state) return;
    ME::cState& s = *state;
    MatchEventManager& manager = MatchEventManager::Instance();
    const ME::cStateInfo* info = s.engineStateInfo.get();

    // Fouls, cards and injuries.
    const std::string type = InfoString(info, "type").value_or("");
    if (s.engineState == ME::engineStates::CARD_DECISION && (type == "card" || type == "foul"))
        manager.AddNewEvent(std::make_shared<IncidentEvent>(s), true);
    else if (type == "inj")
        manager.AddNewEvent(std::make_shared<InjuryEvent>(s), true);

    // A penalty once its states are over.
    if (IsPenaltyState(s.prevEngineState) && !IsPenaltyState(s.engineState) && PenaltyEvent::HasPenaltyData(s))
        manager.AddNewEvent(std::make_shared<PenaltyEvent>(s), true);

    // Goals, shots and crosses, once per state.
    if (s.stateCount > lastStateCount) {
        // The strict comparison lets each state count through once: counts 7, 7, 8 reach the code
        // below at the first 7 and at 8. The starting value of -1 lets a count of 0 pass.
        lastStateCount = s.stateCount;
        // GOAL is tested first, so a state that follows a scoring shot goes to the goal credit and
        // adds no ShotEvent here. Shots and passes are recognised by prevAction, in the state
        // after the action.
        if (s.engineState == ME::engineStates::GOAL) {
            GoalCredit::RecordGoal(s);
        } else if (s.prevAction == ME::actions::SHOOT) {
            manager.AddNewEvent(std::make_shared<ShotEvent>(s, InfoBool(info, "shotOnTarget").value_or(false),
                                                            InfoBool(info, "shotBlocked").value_or(false)),
                                true);
        } else if (s.prevAction == ME::actions::PASS && s.teamInPlay == s.prevTeamInPlay) {
            auto cross = std::make_shared<CrossEvent>();
            // The cross has to be in the list before InitEvent runs, because InitEvent may replace
            // that entry with a pass.
            manager.AddNewEvent(cross, false);
            cross->InitEvent(s);
        }
    }

    // The dribble tracker.
    if (DribbleMoniter::WasDribblingLastCheck() && s.action != ME::actions::DRIBBLE) {
        // The interception is marked before EndDribble, since finishing a dribble either counts it
        // at once or drops it from the list.
        if (s.action == ME::actions::INTERCEPT_DRIBBLE && s.nextTeamInPlay != s.teamInPlay)
            DribbleMoniter::SetLatestDribbleIntercepted(s.nextPlayerOnBall);
        DribbleMoniter::EndDribble(BallAt(s.time), s.time);
        DribbleMoniter::SetWasDribblingLastCheck(false);
    } else if (!DribbleMoniter::WasDribblingLastCheck() && s.action == ME::actions::DRIBBLE) {
        DribbleMoniter::StartDribble(BallAt(s.time), s.playerOnBall, s.teamInPlay, s.time);
    }

    // Tackles won and lost.
    if (const std::optional<bool> failed = InfoBool(info, "TackleFail")) {
        // Tackles take the ball's place at nextStateTime, unlike dribbles, which use the state's
        // own time.
        const StatsVector ball = BallAt(s.nextStateTime);
        if (*failed) {
            if (info->has("TackleWinnerNum") && info->has("TackleWinnerTeam") && info->has("TackleLoserNum"))
                manager.AddNewEvent(std::make_shared<FailedTackle>(s, InfoInt(info, "TackleLoserNum").value_or(-1),
                                                                   InfoTeam(info, "TackleLoserTeam")
                                                                       .value_or(ME::TeamID::UNDEFINED),
                                                                   ball),
                                    true);
        } else {
            manager.AddNewEvent(std::make_shared<TackleEvent>(s, s.playerOnBall, s.teamInPlay, false, ball), true);
        }
    }

    if (s.action == ME::actions::INTERCEPT) manager.AddNewEvent(std::make_shared<InterceptedPassEvent>(s), true);

    // With an aheadTime of 5, an event at 100 waits until a state at about 105 is processed.
    manager.EventWaitingRoom(s.time, aheadTime);
}

}  // namespace stats
