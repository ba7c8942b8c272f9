// The rules of an interaction chain: where its pauses go, how its phases are
// laid out and when its passage of play has an outcome.
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cAction.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

using eType = eInteractionType;
using Conclusion = InteractionConstants::Conclusion;
using ePhaseType = InteractionPhase::ePhaseType;

// Keeps UNDEFINED from being used to look up a team in CheckStateForPause.
bool isSide(TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; }

// The kinds of kick that get a pause.
bool pausesFor(eType type) {
    return type == eType::Shot || type == eType::Pass || type == eType::LongBall || type == eType::FreeKick ||
           type == eType::Penalty;
}

// Kicks aimed at the goal the side attacks.
bool aimsAtOpponentsGoal(std::int32_t code) {
    // Decided by engine state, not by interaction type. A state missing here, other than a
    // kick-off, gets the ball's place at the next state as its end position.
    switch (code) {
        case engineStates::PENALTY:
        case engineStates::PENALTY_PREPARE:
        case engineStates::SHOOTOUT_RUN_DOWN:
        case engineStates::SHOOTOUT_RUN_UP:
        case engineStates::SHOOTOUT_PENALTY:
        case engineStates::TUTORIAL_SHOOT:
            return true;
        default:
            return false;
    }
}

}  // namespace

InteractionChain::InteractionChain(MatchInteractions* interactions_, bool createFirstPhase)
    : interactions(interactions_) {
    GenerateChainID();
    if (createFirstPhase) {
        // Pushed directly and not through AddPhase, so this empty phase at time 0 is never merged
        // with the chain before it.
        phases.push_back(makeRef<InteractionPhase>(this, 0.0f, 0.0f, ePhaseType::Default));
        startTime = 0.0f;
    }
}

InteractionChain::InteractionChain(MatchInteractions* interactions_, TeamID team_, MatchEventType, float eventTime,
                                   float introDuration)
    : team(team_), interactions(interactions_) {
    GenerateChainID();
    const float searchTime = eventTime - introDuration;
    cMatch& m = match();
    cState* newest = m.stateHistory.empty() ? nullptr : m.stateHistory.back().get();
    // Handing over a state makes CalculateNextPause examine that one alone, so searchTime narrows
    // nothing here. An empty history leaves nothing to examine.
    if (newest) CalculateNextPause(newest, searchTime, false);
    // A phase laid out during that search sets the start. Failing that, the search time is used,
    // but never below zero: an event at 4 with an intro of 6 starts at 0, not -2.
    startTime = phases.empty() ? std::max(searchTime, 0.0f) : phases.front()->startTime;
}

void InteractionChain::GenerateChainID() {
    if (!interactions) throw std::logic_error("InteractionChain::GenerateChainID: the chain belongs to no registry");
    // AddPhase finds the preceding chain as chainID - 1, so it depends on ids being handed out one
    // after another.
    chainID = interactions->TakeChainID();
}

cMatch& InteractionChain::match() const {
    if (!interactions || !interactions->match)
        throw std::logic_error("InteractionChain: the chain belongs to no match");
    return *interactions->match;
}

void InteractionChain::AddPhase(float start, float end, ePhaseType type) {
    // A chain's first phase keeps the start it was given; closing gaps and merging with the
    // previous chain apply from the second one on.
    if (!phases.empty()) {
        float latestEnd = phases.front()->endTime;
        for (const Ref<InteractionPhase>& p : phases) latestEnd = std::max(latestEnd, p->endTime);
        // Closes a gap inside the chain: if the latest phase ends at 20 and the new one would
        // start at 23, it starts at 20. An overlapping start of 18 is left alone.
        if (latestEnd < start) start = latestEnd;
        // Chains close together play as one passage.
        InteractionChain* previous = interactions ? interactions->GetChain(chainID - 1) : nullptr;
        if (previous && previous != this && previous != interactions->UNASSIGNED_CHAIN.get()) {
            // The start moves to the previous chain's end if that end is less than
            // MERGE_EVENT_TIME before it, or later than it. It can therefore move back as well as
            // forward.
            const InteractionPhase* previousEnd = previous->GetEndPhase();
            if (previousEnd && previousEnd->endTime > start - InteractionConstants::MERGE_EVENT_TIME)
                start = previousEnd->endTime;
        }
    }
    Ref<InteractionPhase> phase = makeRef<InteractionPhase>(this, start, end, type);
    if (interactions) phase->madeAt = interactions->checkedStateTime;
    phases.push_back(phase);
}

void InteractionChain::End(Conclusion conclusion_, float) {
    conclusion = conclusion_;
    concluded = true;
    // Records the registry's checkedStateTime, not the time the caller passes.
    if (interactions) concludedAt = interactions->checkedStateTime;
}

InteractionPhase* InteractionChain::GetPhase(float time) const {
    // Both ends are inclusive and the first match in the list wins: with phases 0 to 10 and 10 to
    // 15, time 10 belongs to the first. A time inside no phase gives null.
    for (const Ref<InteractionPhase>& p : phases)
        if (p->startTime <= time && time <= p->endTime) return p;
    return nullptr;
}

InteractionPhase* InteractionChain::GetEndPhase() const {
    InteractionPhase* best = nullptr;
    float bestEnd = 0.0f;
    for (const Ref<InteractionPhase>& p : phases) {
        // On equal ends the phase added later wins. Because bestEnd starts at 0, a phase ending
        // below zero is never picked and null can be returned even though phases exist.
        if (p->endTime >= bestEnd) {
            best = p;
            bestEnd = p->endTime;
        }
    }
    return best;
}

float InteractionChain::GetLastPhaseEndTime(float defaultTime) const {
    // The default is a floor, not just a fallback: ends of 8 and 10 with a default of 12 give 12.
    float latest = defaultTime;
    for (const Ref<InteractionPhase>& p : phases) latest = std::max(latest, p->endTime);
    return latest;
}

TeamID InteractionChain::GetInteractingTeam(const cMatch& m, MatchEventType eventType, float eventTime) {
    const bool tutorial = m.tutorialRunning();
    // Walks from the newest state back to index 1, leaving out index 0; with three states it
    // visits 2, then 1. The answer thus comes from the newest matching state at or after
    // eventTime.
    for (std::size_t i = m.stateHistory.size(); i-- > 1;) {
        const cState* s = m.stateHistory[i];
        if (s->time < eventTime) continue;
        if (eventType == MatchEventType::Pass && s->IsInteractableState()) return s->teamInPlay;
        if (eventType == MatchEventType::Goal && s->engineState == engineStates::GOAL) {
            if (!s->engineStateInfo)
                throw std::out_of_range("InteractionChain::GetInteractingTeam: a goal state without its information");
            // The scoring team is read from the goal's own information and not from teamInPlay.
            return s->engineStateInfo->getTeam("team");
        }
        // In the tutorial any state with an action settles it, whatever the event type, and the
        // answer is the match's current team in play. It stands ahead of the shot test and so
        // overrides it.
        if (tutorial && s->type != cAction::Type::NONE) return m.teamInPlay;
        if (eventType == MatchEventType::Shot &&
            (s->type == cAction::Type::SHOOT || (s->engineStateInfo && s->engineStateInfo->has("shotType"))))
            return s->teamInPlay;
    }
    return TeamID::UNDEFINED;
}

void InteractionChain::CalculateNextPause(cState* state, float time, bool checkForConclusion) {
    time = std::max(time, 0.0f);
    if (!interactions) throw std::logic_error("InteractionChain::CalculateNextPause: the chain belongs to no registry");
    // One unanswered pause at a time: generation stops there anyway.
    if (interactions->GetNextUnresolvedPause()) return;
    // A given state is examined alone: neither time nor checkForConclusion has an effect on this
    // path.
    if (state) {
        CheckForNextPauseInChain(state);
        return;
    }
    cMatch& m = match();
    for (std::size_t i = 0; i < m.stateHistory.size(); ++i) {
        cState* s = m.stateHistory[i];
        // The comparison is strict, so a state exactly at time is passed over and the search
        // resumes with the one after it.
        if (!(s->time > time)) continue;
        // Checked before the pause, so a state that ends the passage does not also receive a pause
        // of its own.
        if (checkForConclusion && HasChainConcluded(s, static_cast<int>(i))) break;
        if (CheckForNextPauseInChain(s)) break;
        if (concluded) break;
    }
}

bool InteractionChain::CheckForNextPauseInChain(cState* state) {
    if (!state) throw std::invalid_argument("InteractionChain::CheckForNextPauseInChain: no state");
    // A chain pauses only for kicks of its own team.
    if (state->teamInPlay != team) return false;
    const eType type = MatchInteractions::ConvertActionToInteractionType(state);
    return CheckStateForPause(state, type, state->time - InteractionConstants::PAUSE_TIME_BEFORE_KICK);
}

bool InteractionChain::CheckStateForPause(cState* state, eType type, float pauseTime) {
    if (!state) throw std::invalid_argument("InteractionChain::CheckStateForPause: no state");
    // The pause time is derived the same way on each scan, so exact float equality recognises a
    // kick already queued and a repeated scan does not add it twice.
    for (const Ref<InteractionPause>& p : interactions->pendingPauses)
        if (p->pauseTime == pauseTime) return false;
    if (!pausesFor(type)) return false;
    if (!isSide(state->teamInPlay)) return false;

    cMatch& m = match();
    if (!m.ball || !m.soccerEngine || !m.soccerEngine->places)
        throw std::logic_error("InteractionChain::CheckStateForPause: the match is not initialised");
    cTeam* side = m.team(state->teamInPlay);
    const cPlaces& places = *m.soccerEngine->places;
    Ref<v3d> position = m.ball->getPositionAbs(state->time);
    Ref<v3d> endPosition;
    if (state->engineState == engineStates::KICK_OFF) {
        // A kick-off takes the goal at the kicking side's own dirIndex, while the kicks at goal
        // below take the opposition's.
        endPosition = places.goal.at(static_cast<std::size_t>(side->dirIndex));
    } else if (aimsAtOpponentsGoal(state->engineState)) {
        const cTeam* opposition = m.team(cSoccerEngine::otherTeam(state->teamInPlay));
        endPosition = places.goal.at(static_cast<std::size_t>(opposition->dirIndex));
    } else {
        // For other kicks the target is where the ball will be when the next state begins.
        endPosition = m.ball->getPositionAbs(state->nextStateTime);
    }
    const float duration = m.hooks().LaunchingTutorial() ? InteractionConstants::TUTORIAL_PAUSE_DURATION
                                                         : InteractionConstants::BASE_PAUSE_DURATION;
    cPlayer* kicker = side->players.get(state->playerOnBall);
    // Falls back to the state's own player when the side has nobody under playerOnBall; the result
    // may still be null and is passed on as such.
    if (!kicker) kicker = state->playerWithBall;
    interactions->AddPause(type, this, state->engineState, state->timelineID, pauseTime, state->time, duration,
                           position, endPosition, kicker, 5.0f);
    return true;
}

// Names the outcome that state S brings, if any, and returns true when the scan should stop there.
// It also changes the chain: it may end it, register a pause result and add a phase.
bool InteractionChain::HasChainConcluded(cState* S, int stateIndex) {
    if (!S) throw std::invalid_argument("InteractionChain::HasChainConcluded: no state");
    cMatch& m = match();
    const auto& history = m.stateHistory;
    // The state before S, or null. Index 0 does not count as a predecessor, so P is null for a
    // stateIndex of 1 as well.
    const cState* P = (stateIndex - 1 >= 1 && static_cast<std::size_t>(stateIndex - 1) < history.size())
                          ? history[static_cast<std::size_t>(stateIndex - 1)].get()
                          : nullptr;
    // The state after S, null while S is the newest; the tests below allow for that.
    const cState* X = (stateIndex >= 0 && static_cast<std::size_t>(stateIndex) + 1 < history.size())
                          ? history[static_cast<std::size_t>(stateIndex) + 1].get()
                          : nullptr;
    const bool own = S->teamInPlay == team;
    const bool shotBefore = P && P->type == cAction::Type::SHOOT;

    Conclusion outcome = Conclusion::None;
    // Offside is tested first and outranks whatever the engine state would say.
    if (S->action == actions::OFFSIDE) {
        outcome = Conclusion::Offside;
    } else {
        switch (S->engineState) {
            case engineStates::GOAL:
                outcome = Conclusion::Goal;
                break;
            case engineStates::HITTING_POST:
                // A shot off the post and in is the goal's outcome.
                if (!(X && X->engineState == engineStates::GOAL)) outcome = Conclusion::Woodwork;
                break;
            case engineStates::HALF_END_DEPART:
                outcome = Conclusion::EndOfHalf;
                break;
            case engineStates::OUT_OF_PLAY:
                switch (S->nextEngineState) {
                    case engineStates::THROW_IN_PREPARE: outcome = Conclusion::ThrowIn; break;
                    case engineStates::CORNER_PREPARE: outcome = Conclusion::Corner; break;
                    case engineStates::PENALTY_PREPARE: outcome = Conclusion::Penalty; break;
                    case engineStates::FREE_KICK_PREPARE: outcome = Conclusion::FreeKick; break;
                    default:
                        // The set pieces above come first, so a shot that leads to a corner is a
                        // Corner. A shot followed by a goal kick is a MissedShot; without the shot
                        // it is OutOfPlay.
                        if (shotBefore) outcome = Conclusion::MissedShot;
                        else if (S->nextEngineState == engineStates::GOAL_KICK_PREPARE) outcome = Conclusion::OutOfPlay;
                        break;
                }
                break;
            case engineStates::KEEPER_MAKING_SAVE:
                // A save counts only once the next state is known not to be a goal. Until then no
                // outcome is set, and the opponents' possession stops the scan further down.
                if (!own && X && X->engineState != engineStates::GOAL) outcome = Conclusion::Saved;
                break;
            default:
                // Ordinary states of the chain's own team are left for the pass test after the
                // switch.
                if (own) break;
                // The other team has the ball without a contest, which is an interception. A
                // contested ball needs the finer tests that follow, with the keeper's catch ahead
                // of the block or tackle.
                if (!S->fiftyFiftyState) {
                    outcome = Conclusion::Intercepted;
                } else if (S->nextEngineState == engineStates::KEEPER_KICK_PREPARE) {
                    outcome = Conclusion::KeeperCatch;
                } else if (S->engineState == engineStates::INTERCEPT) {
                    outcome = shotBefore ? Conclusion::Blocked : Conclusion::Tackled;
                } else if (X && X->playerOnBall == S->playerOnBall) {
                    // After a contest, the ball counts as won only if the same player still has it
                    // in the next state.
                    outcome = Conclusion::Intercepted;
                }
                break;
        }
    }

    if (outcome == Conclusion::None) {
        // The other team has the ball but nothing above names how: the scan stops, without ending
        // the chain or recording a result.
        if (!own) return true;
        // A pass counts as completed when the ball has changed player within the team; the
        // preceding state's type then tells a pass from a long ball. A player who keeps the ball
        // yields no outcome.
        if (S->prevPlayerOnBall == S->playerOnBall || !P) return false;
        if (P->type == cAction::Type::PASS) outcome = Conclusion::Pass;
        else if (P->type == cAction::Type::LONG_BALL || P->type == cAction::Type::SPACE_BALL)
            outcome = Conclusion::LongBall;
        else
            return false;
    }

    bool celebration = false;
    // For the outcomes listed next, possession decides: a completed pass lets the scan go on, a
    // shot blocked by the opponents stops it.
    bool result = !own;
    const bool resultOnly = outcome == Conclusion::Blocked || outcome == Conclusion::Woodwork ||
                            outcome == Conclusion::Saved || outcome == Conclusion::Pass ||
                            outcome == Conclusion::LongBall || outcome == Conclusion::Cross;
    if (!resultOnly) {
        // Without a pause the chain is not marked as concluded, though the scan still stops, since
        // result becomes true either way.
        if (atLeastOnePauseAdded) {
            End(outcome, S->time);
            if (outcome == Conclusion::Goal) {
                // A goal at 100 whose next state comes at 108 asks for a phase from 97 to 110.5;
                // AddPhase may still shift the start.
                AddPhase(S->time - 3.0f, S->nextStateTime + 2.5f, ePhaseType::Celebration);
                celebration = true;
            }
        }
        result = true;
    }
    // At most one result is recorded per state time, so examining the same state again adds
    // neither a second result nor a second phase.
    if (atLeastOnePauseAdded && !interactions->HasPauseResultAtTime(S->time)) {
        if (!m.ball) throw std::logic_error("InteractionChain::HasChainConcluded: the match has no ball");
        interactions->AddPauseResult(this, outcome, S->time, m.ball->getPositionAbs(S->time));
        // After a goal the celebration phase already covers this moment, so no result phase is
        // laid over it.
        if (!celebration) AddPhase(S->time - 3.0f, S->time + 3.0f, ePhaseType::Result);
    }
    return result;
}

}  // namespace ME
