// The history of saved states: saving, loading, preparing the next state,
// freeing, cutting and rolling back. A saved state carries the generator's
// seed, so that preparing the state after it draws the same numbers again.
#include "me/flow/cMatch.h"

#include "me/flow/RealtimeCountdown.h"

#include "me/flow/cEvent.h"
#include "me/flow/cMinorityReport.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cUpdater.h"
#include "me/flow/engineStates.h"
#include "me/geometry/cDebugMatch.h"
#include "me/geometry/cNewRot.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/geometry/p3d.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/MatchRollbacks.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cLinesman.h"
#include "me/pitch/cMedic.h"
#include "me/pitch/cPerson.h"
#include "me/pitch/cPhysio.h"
#include "me/pitch/cPlayerCollision.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerAnimation.h"
#include "me/setup/cSquad.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ME {

namespace {

constexpr std::array<TeamID, 2> kSides = {TeamID::HOME, TeamID::AWAY};

cTeam& sideOf(const std::map<TeamID, std::unique_ptr<cTeam>>& teams, TeamID side, const char* who) {
    auto it = teams.find(side);
    if (it == teams.end() || !it->second) throw std::logic_error(std::string(who) + ": the match has no sides yet");
    return *it->second;
}

cSquad& squadOf(const std::map<TeamID, std::unique_ptr<cSquad>>& squads, TeamID side, const char* who) {
    auto it = squads.find(side);
    if (it == squads.end() || !it->second) throw std::logic_error(std::string(who) + ": the match has no squads yet");
    return *it->second;
}

// Animation requests of the abandoned future are dropped, home side first;
// the states simulated again add their own.
void removeEndAnimations(const std::map<TeamID, std::unique_ptr<cTeam>>& teams) {
    for (TeamID side : kSides) {
        auto it = teams.find(side);
        if (it != teams.end() && it->second) it->second->RemoveEndAnimations();
    }
}

// The animation requests made at or after the rollback time belong to the
// abandoned future, however early they start; those made before it stay,
// even when they start after the last state kept (that state made them and
// is not simulated again), and those made before it that the abandoned
// future replaced come back in their places. One that went out with a state
// of the abandoned future goes out again with the state simulated again that
// it falls in.
void dropAnimationsMadeFrom(const std::map<TeamID, std::unique_ptr<cTeam>>& teams, float t) {
    for (TeamID side : kSides) {
        auto it = teams.find(side);
        if (it == teams.end() || !it->second) continue;
        for (const auto& entry : it->second->playerCache) {
            if (cPlayer* player = entry.second) player->RollBackAnimations(t);
        }
    }
}

// What starts at the rollback time belongs to the abandoned future: the state
// that starts there is simulated again and plans anew from that very time. The
// cuts of the rollback keep a section or piece that starts exactly at their
// time, so it is dropped here first; otherwise it would stay beside the new
// plan (and be sent to the clients again), or be followed on from when the new
// timeline plans nothing at that instant. The first section or piece stays, so
// that every run and the ball can still be asked where they are.
void dropPlansStartingAt(cMatch& m, float t) {
    for (cPerson* person : m.persons) {
        if (cNewRun* run = person->newRun.get()) {
            while (run->sections.size() > 1 && run->sections.back()->t >= t) run->sections.pop_back();
        }
        if (cNewRot* rot = person->newRot.get()) {
            rot->numSections = std::clamp(rot->numSections, 0, static_cast<int>(rot->sections.size()));
            while (rot->numSections > 1 && rot->sections[static_cast<std::size_t>(rot->numSections - 1)]->t >= t)
                --rot->numSections;
            rot->sections.resize(static_cast<std::size_t>(rot->numSections));
        }
    }
    cBall::PieceList& pieces = *m.ball->sections;
    while (pieces.size() > 1 && pieces.back()->t >= t) pieces.pop_back();
}

// The runs the persons' last changes replaced, as the state left them (see
// cPersonState): the players of both sides, then the referee.
void restoreOldRuns(cMatch& m, const cState& s) {
    for (TeamID side : kSides) {
        auto it = s.teams.find(side);
        if (it == s.teams.end() || !it->second) continue;
        for (const Ref<cPlayerState>& ps : it->second->players) {
            if (!ps) continue;
            if (cPlayer* player = m.team(side)->players.get(ps->playerNum)) player->restoreOldRun(&ps->personState);
        }
    }
    if (s.referee) m.referee->restoreOldRun(&s.referee->personState);
}

}  // namespace

// ---- saving and loading ---------------------------------------------------------------

// The match's own fields of a saved state, shared by the history and the
// developer comparison so that both always hold the same set.
void cMatch::writeStateFields(cState* s) {
    s->time = time;
    s->clockTime = clockTime;
    s->currentPeriod = currentPeriod;
    s->engineState = engineState;
    s->nextStateTime = nextStateTime;
    s->nextEngineState = nextEngineState;
    s->teamInPlay = teamInPlay;
    s->nextTeamInPlay = nextTeamInPlay;
    s->seed = soccerEngine->rand->getSeed();
    s->playerOnBall = playerOnBall;
    s->nextPlayerOnBall = nextPlayerOnBall;
    s->playerWithBall = playerWithBall;
    s->engineStateInfo = engineStateInfoSerialize(engineStateInfo);
    s->nextEngineStateInfo = engineStateInfoSerialize(nextEngineStateInfo);
    s->prevEngineStateInfo = engineStateInfoSerialize(prevEngineStateInfo);
    s->action = action;
    s->prevPlayerOnBall = prevPlayerOnBall;
    s->prevTeamInPlay = prevTeamInPlay;
    s->prevAction = prevAction;
    s->prevStateTime = prevStateTime;
    s->prevEngineState = prevEngineState;
    s->planNext = plan;
    s->planIndex = planIndex;
    s->lastHoldPos = lastHoldPos;
}

Ref<cStateInfo> cMatch::engineStateInfoSerialize(cStateInfo* info) {
    if (!info || info->has("type")) return Ref<cStateInfo>(info);
    return makeRef<cStateInfo>();
}

Ref<cStateInfo> cMatch::engineStateInfoDeserialize(cStateInfo* info) { return Ref<cStateInfo>(info); }

void cMatch::setSeed(int seed) { soccerEngine->rand->setSeed(seed); }

Ref<cState> cMatch::saveState() {
    if (!soccerEngine || !referee) throw std::logic_error("cMatch::saveState: the match is not initialised");
    Ref<cState> s;
    if (historyLength < static_cast<int>(stateHistory.size())) {
        s = stateHistory[static_cast<std::size_t>(historyLength)];
    } else {
        s = makeRef<cState>();
        stateHistory.push_back(s);
    }
    // The side that generates states counts them; a client takes the
    // count from the states it receives.
    if (matchMode != Mode::Client) ++stateCount;
    s->stateCount = stateCount;
    s->timelineID = timelineID;
    writeStateFields(s);
    // Home, then away; then the officials in their fixed order.
    const bool reuse = !s->teams.empty();
    for (TeamID side : kSides) {
        cTeamState* old = reuse ? s->teams[side].get() : nullptr;
        s->teams[side] = sideOf(teams, side, "cMatch::saveState").saveState(old);
    }
    s->referee = referee->saveState(reuse ? s->referee.get() : nullptr);
    s->linesman1 = linesmen[0]->saveState(reuse ? s->linesman1.get() : nullptr);
    s->linesman2 = linesmen[1]->saveState(reuse ? s->linesman2.get() : nullptr);
    s->physio = physio->saveState(reuse ? s->physio.get() : nullptr);
    s->medics = medics->saveState(reuse ? s->medics.get() : nullptr);
    s->halfStart = halfStart;
    s->prevBallPos = prevBallPos;
    s->shootoutGoals = shootoutGoals;
    s->attackersID = attackersID;
    s->fiftyFiftyState = fiftyFiftyState;
    s->type = stateType;
    s->periods = periods;
    s->kickoffTeam = kickoffTeam;
    s->halfTimeRun = halfTimeRun;
    s->afterGoalmouthDeadball = afterGoalmouthDeadball;
    s->afterDirectFreekick = afterDirectFreekick;
    currentState = s;
    ++historyLength;
    return s;
}

void cMatch::loadState(cState* state) {
    if (!state) throw std::invalid_argument("cMatch::loadState: no state");
    if (state->teams.size() < 2) throw std::invalid_argument("cMatch::loadState: the state holds no team states");
    currentState = state;
    stateCount = state->stateCount;
    timelineID = state->timelineID;
    time = state->time;
    clockTime = state->clockTime;
    currentPeriod = state->currentPeriod;
    for (TeamID side : kSides) squadOf(squads, side, "cMatch::loadState").update(state->time);
    engineState = state->engineState;
    nextStateTime = state->nextStateTime;
    nextEngineState = state->nextEngineState;
    teamInPlay = state->teamInPlay;
    nextTeamInPlay = state->nextTeamInPlay;
    for (TeamID side : kSides) sideOf(teams, side, "cMatch::loadState").loadState(state->teams.at(side));
    setSeed(state->seed);
    referee->loadState(state->referee);
    linesmen[0]->loadState(state->linesman1);
    linesmen[1]->loadState(state->linesman2);
    physio->loadState(state->physio);
    medics->loadState(state->medics);
    playerOnBall = state->playerOnBall;
    nextPlayerOnBall = state->nextPlayerOnBall;
    playerWithBall = state->playerWithBall;
    engineStateInfo = engineStateInfoDeserialize(state->engineStateInfo);
    nextEngineStateInfo = engineStateInfoDeserialize(state->nextEngineStateInfo);
    prevEngineStateInfo = engineStateInfoDeserialize(state->prevEngineStateInfo);
    action = state->action;
    prevPlayerOnBall = state->prevPlayerOnBall;
    prevTeamInPlay = state->prevTeamInPlay;
    prevAction = state->prevAction;
    prevStateTime = state->prevStateTime;
    prevEngineState = state->prevEngineState;
    halfStart = state->halfStart;
    prevBallPos = state->prevBallPos;
    shootoutGoals = state->shootoutGoals;
    planPrev = state->planPrev;
    plan = state->planNext;
    planIndex = state->planIndex;
    lastHoldPos = state->lastHoldPos;
    simTime = time;
    attackersID = state->attackersID;
    fiftyFiftyState = state->fiftyFiftyState;
}

void cMatch::prepareNextState() {
    cState* loaded = currentState.get();
    if (!loaded) throw std::logic_error("cMatch::prepareNextState: no state is loaded");
    const float interval = nextStateTime - time;
    ball->startPosition = ball->getPosition(interval);
    playerCollision->prepareNextState();
    for (TeamID side : kSides) {
        squadOf(squads, side, "cMatch::prepareNextState").update(nextStateTime);
        sideOf(teams, side, "cMatch::prepareNextState").prepareNextState(interval);
    }
    time = clockTime = loaded->nextStateTime;
    currentPeriod = loaded->currentPeriod;
    engineState = loaded->nextEngineState;
    engineStateInfo = engineStateInfoDeserialize(loaded->nextEngineStateInfo);
    setSeed(loaded->seed);
    teamInPlay = loaded->nextTeamInPlay;
    playerOnBall = loaded->nextPlayerOnBall;
    nextTeamInPlay = TeamID::UNDEFINED;
    nextPlayerOnBall = 0;
    nextEngineState = 0;
    nextEngineStateInfo = nullptr;
    action = static_cast<actions>(0);
    nextStateTime = 0.0f;
    fiftyFiftyState = false;
    teamIntentsCalculated = false;
    attackers = nullptr;
    defenders = nullptr;
    // The previous holder stays when the same player kept the ball for
    // the same side into a player-in-control or goal state.
    const bool keptBall = prevTeamInPlay == loaded->teamInPlay && loaded->playerOnBall == loaded->nextPlayerOnBall &&
                          (loaded->nextEngineState == engineStates::PLAYER_IN_CONTROL ||
                           loaded->nextEngineState == engineStates::GOAL);
    if (!keptBall) prevPlayerOnBall = loaded->playerOnBall;
    prevTeamInPlay = loaded->teamInPlay;
    prevAction = loaded->action;
    prevStateTime = loaded->time;
    prevEngineState = loaded->engineState;
    prevEngineStateInfo = engineStateInfoDeserialize(loaded->engineStateInfo);
    stateType = cAction::Type::NONE;
    stateInput = nullptr;
}

// ---- freeing, finding, cutting ------------------------------------------------------------

void cMatch::releaseStateVectors(cState* state) {
    if (state->recordsDropped) {
        state->vectorRelease.release(v3d::cache);
        return;
    }
    for (TeamID side : kSides) {
        auto it = state->teams.find(side);
        if (it == state->teams.end() || !it->second) continue;
        for (const Ref<cPlayerState>& ps : it->second->players)
            if (ps && ps->personState.run) v3d::cache.Add(ps->personState.run.get());
    }
    if (state->referee && state->referee->personState.run) v3d::cache.Add(state->referee->personState.run.get());
}

void cMatch::freeOneState() {
    // Entry 0, the first state of the match, is never freed.
    if (stateHistory.size() < 2) return;
    Ref<cState> freed = stateHistory[1];
    releaseStateVectors(freed);
    stateHistory.erase(stateHistory.begin() + 1);
    --historyLength;
}

void cMatch::dropRecordsOfStatesBefore(float t) {
    // The first state and the newest two stay whole (the statistics read the
    // newest two), and so does one the live updates have not been through.
    const std::size_t n = stateHistory.size();
    for (std::size_t i = 1; i + 2 < n; ++i) {
        cState& s = *stateHistory[i];
        if (!(s.nextStateTime < t)) break;
        if (s.liveUpdated) s.dropRecords();
    }
}

bool cMatch::stateLoaded(const cState* state) const {
    return currentState && state && currentState->time == state->time &&
           currentState->nextStateTime == state->nextStateTime;
}

bool cMatch::stateLoadedForTime(float t) const {
    return currentState && currentState->time <= t && t < currentState->nextStateTime;
}

bool cMatch::loadStateFromHistory(float t) {
    for (const Ref<cState>& s : stateHistory) {
        if (s->time <= t && t < s->nextStateTime) {
            if (!stateLoaded(s)) loadState(s);
            return true;
        }
    }
    return false;
}

cState* cMatch::findStateInHistory(float t) const {
    for (const Ref<cState>& s : stateHistory)
        if (s->time == t) return s;
    return nullptr;
}

int cMatch::findStateIndexInHistory(float t) const {
    for (std::size_t i = 0; i < stateHistory.size(); ++i)
        if (stateHistory[i]->time == t) return static_cast<int>(i);
    return 0;
}

void cMatch::chopHistory(float t, float error) {
    std::size_t i = 1;
    while (i < stateHistory.size()) {
        const cState* s = stateHistory[i];
        if (s->timelineID <= newestTimelineID && s->time >= t - error)
            stateHistory.erase(stateHistory.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    historyLength = static_cast<int>(stateHistory.size());
}

void cMatch::ClearFutureStates(float cutOffTime) {
    std::size_t i = 0;
    while (i < stateHistory.size()) {
        if (stateHistory[i]->nextStateTime > cutOffTime)
            stateHistory.erase(stateHistory.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    historyLength = static_cast<int>(stateHistory.size());
    updater->rollback(cutOffTime);
    removeEndAnimations(teams);
}

void cMatch::RollBackStates(float t) {
    rollback = false;
    // Once the period is marked ended its states stand, and with them all
    // that generation has made: nothing before the newest state is simulated
    // again, so the persons' runs, the ball's flight, the event queue and the
    // rest stay as they are. Cut back to the time, they would leave the
    // states after the whistle to be made from where everybody stood then.
    // The newest state is loaded (where another is) and the squads' changes
    // for later times are dropped all the same.
    const int period = std::clamp(currentPeriod, 0, 4);
    if (periods[static_cast<std::size_t>(period)][4] != 0.0f) {
        if (stateHistory.empty()) throw std::logic_error("cMatch::RollBackStates: the history is empty");
        if (!stateLoaded(stateHistory.back())) loadState(stateHistory.back());
        for (TeamID side : kSides) squadOf(squads, side, "cMatch::RollBackStates").invalidateFuture(t);
        return;
    }
    // Real time does not roll back: the states made again read the grace at
    // the end of the period as the ones dropped here were made with it. A
    // rollback that comes while an earlier one's states are being made
    // again (a pause among them answered) keeps the notes of those not made
    // again yet, which come after the ones it drops, and the grace as it
    // stood when the earlier rollback came: the grace read now is a replayed
    // one.
    std::vector<std::pair<float, RealtimeGraceNote>> replay;
    for (std::size_t i = 1; i < stateHistory.size(); ++i) {
        const cState* dropped = stateHistory[i];
        if (dropped->timelineID <= newestTimelineID && dropped->time >= t - 0.001f)
            replay.emplace_back(dropped->time, dropped->realtimeGrace);
    }
    const bool replaying = !graceReplay.empty();
    for (auto& pending : graceReplay)
        if (replay.empty() || pending.first > replay.back().first) replay.push_back(std::move(pending));
    graceReplay = std::move(replay);
    if (!replaying) graceAtRollback = {true, RealtimePeriodPassed, RealtimeCountdown::Capture(), 0.0};
    chopHistory(t, 0.001f);
    if (stateHistory.empty()) throw std::logic_error("cMatch::RollBackStates: the history is empty");
    loadState(stateHistory.back());
    restoreOldRuns(*this, *currentState);
    // The periods stand as the loaded state left them: a whistle of the
    // abandoned future no longer ends its period, which would otherwise never
    // end again.
    periods = currentState->periods;
    kickoffTeam = currentState->kickoffTeam;
    // The release of the half-time break as it stood: left released, a
    // rollback into the break would start the second half at once, where the
    // first run held the break until it was released. A release given while
    // generation waited at the loaded state came before the rollback time and
    // stands. Not put back by every load of a state: the newest state is
    // loaded again before each next one is made, and the release comes after
    // it was saved.
    const bool heldAtLoaded = currentState->prevEngineState == engineStates::HALF_END_DEPART_END;
    halfTimeRun = currentState->halfTimeRun || (heldAtLoaded && halfTimeRun);
    // The goal-mouth shape of a set piece as the loaded state left it. Like
    // the release, not put back by every load: nothing changes it between
    // a state's save and the making of the next one.
    afterGoalmouthDeadball = currentState->afterGoalmouthDeadball;
    afterDirectFreekick = currentState->afterDirectFreekick;
    minorityReport->ChopEnd(t);
    // Goals of the abandoned future did not happen; one scored again is
    // listed again when its state is simulated again.
    std::erase_if(goalsScored, [t](const Ref<GoalScoredData>& goal) { return goal->time >= t; });
    // The pauses of the abandoned future would hold the generation back (and
    // be answered again) although the states they stop at are gone; the ones
    // the states simulated again reach are made anew.
    interactions->ChopEnd(t);
    dropAnimationsMadeFrom(teams, t);
    for (TeamID side : kSides) squadOf(squads, side, "cMatch::RollBackStates").invalidateFuture(t);
    // Stoppages of the states about to be simulated again would count twice.
    referee->chopStoppages(t);
    dropPlansStartingAt(*this, t);
    // The event queue is put back below as it stood, the persons' waiting
    // events with it: replaced by events at the rollback time (which the
    // rewind would then drop as made after it), they would be lost.
    cPerson::syncPersonsToTime(t, false);
    // The event queue goes back to how it stood before anything happened at
    // the rollback time: the match event of the state that starts there and
    // the persons' events made earlier and due from then on are queued again,
    // in their old order, while the events of the abandoned future (among
    // them its pending match event, which would otherwise generate the next
    // state only once the persons had run on to the abandoned future's time)
    // are dropped. Should the rewind leave no match event while one was
    // queued, the loaded state's is queued again.
    auto matchEventQueued = [this] {
        return std::any_of(updater->events.begin(), updater->events.end(),
                           [](const Ref<cEvent>& ev) { return ev->type == cEvent::MATCH; });
    };
    const bool generating = matchEventQueued();
    updater->rollback(std::nextafter(t, -std::numeric_limits<float>::infinity()));
    if (generating && !matchEventQueued()) updater->add(nextStateTime, cEvent::MATCH);
    // The ball's holder goes back with its flight: a keeper who caught it
    // states before still holds it, and the next kick is stamped with him.
    if (!ball->rollBackTo(t)) ball->setPlayer(nullptr);
    // The decisions of the states simulated again ask the snapshots those
    // states asked the first time.
    rollBackGatheredData(t);
    simTime = t;
    // The time the first event from then on found, when recorded.
    auto before = std::find_if(simTimesBefore.begin(), simTimesBefore.end(),
                               [t](const SimTimeBefore& r) { return r.eventTime >= t; });
    if (before != simTimesBefore.end()) {
        simTime = before->simTime;
        simTimesBefore.erase(before, simTimesBefore.end());
    }
}

void cMatch::CheckForRollback() {
    Ref<MatchRollback> pending = rollbacks->GetRollback(time);
    if (!pending) return;
    RollBackStates(pending->time);
    pending->SetRolledBack();
    rollbacks->AddFuture(pending);
}

// ---- the ring of preallocated records ---------------------------------------------------

void cMatch::initStateHistoryCache() {
    stateHistoryCache.clear();
    for (int i = 0; i < stateHistoryCacheLength; ++i) stateHistoryCache.push_back(makeRef<cState>());
    stateHistoryCacheIndex = 0;
}

Ref<cState> cMatch::getDefaultState() {
    if (stateHistoryCache.empty()) initStateHistoryCache();
    Ref<cState> s = stateHistoryCache[static_cast<std::size_t>(stateHistoryCacheIndex)];
    stateHistoryCacheIndex = (stateHistoryCacheIndex + 1) % static_cast<int>(stateHistoryCache.size());
    return s;
}

// ---- developer checks ---------------------------------------------------------------------

Ref<cState> cMatch::debugSaveState() {
    Ref<cState> s = makeRef<cState>();
    s->stateCount = stateCount;
    writeStateFields(s);
    for (TeamID side : kSides) s->teams[side] = sideOf(teams, side, "cMatch::debugSaveState").saveState(nullptr);
    s->referee = referee->saveState(nullptr);
    s->linesman1 = linesmen[0]->saveState(nullptr);
    s->linesman2 = linesmen[1]->saveState(nullptr);
    s->physio = physio->saveState(nullptr);
    s->medics = medics->saveState(nullptr);
    s->halfStart = halfStart;
    s->prevBallPos = prevBallPos;
    s->shootoutGoals = shootoutGoals;
    return s;
}

void cMatch::compareState(cState* s) {
    if (!s) return;
    auto check = [](bool same) {
        if (!same) cDebugMatch::breaky();
    };
    check(s->stateCount == stateCount);
    check(s->time == time);
    check(s->currentPeriod == currentPeriod);
    check(s->engineState == engineState);
    check(s->nextStateTime == nextStateTime);
    check(s->nextEngineState == nextEngineState);
    check(s->teamInPlay == teamInPlay);
    check(s->nextTeamInPlay == nextTeamInPlay);
    check(s->seed == soccerEngine->rand->getSeed());
    check(s->playerOnBall == playerOnBall);
    check(s->nextPlayerOnBall == nextPlayerOnBall);
    check(s->action == action);
    check(s->prevPlayerOnBall == prevPlayerOnBall);
    check(s->prevTeamInPlay == prevTeamInPlay);
    check(s->prevAction == prevAction);
    check(s->prevStateTime == prevStateTime);
    check(s->prevEngineState == prevEngineState);
    check(s->halfStart == halfStart);
    for (TeamID side : kSides) {
        auto it = s->teams.find(side);
        if (it != s->teams.end() && it->second) it->second->equals(&sideOf(teams, side, "cMatch::compareState"));
    }
    if (s->lastHoldPos && lastHoldPos) s->lastHoldPos->equals(lastHoldPos);
    if (s->prevBallPos && prevBallPos) s->prevBallPos->equals(prevBallPos);
}

void cMatch::testHistory() {
    if (stateHistory.size() < 3) return;
    for (std::size_t i = 2; i < stateHistory.size(); ++i) {
        const cState* prev = stateHistory[i - 1];
        const cState* s = stateHistory[i];
        if (s->stateCount != prev->stateCount + 1) cDebugMatch::breaky();
        if (s->prevStateTime != prev->time) cDebugMatch::breaky();
        if (prev->nextStateTime != s->time) cDebugMatch::breaky();
        if (!(s->time > prev->time)) cDebugMatch::breaky();
    }
}

void cMatch::debugTestIntercept() {
    cRand& rand = *soccerEngine->rand;
    for (int round = 0; round < 100; ++round) {
        const float x = (rand.Float() - 0.5f) * 104.0f;
        const float y = (rand.Float() - 0.5f) * 78.0f;
        const float t = 0.1f + 0.7f * rand.Float();
        Ref<v3d> point = makeRef<v3d>(x, y, 0.0f);
        for (TeamID side : kSides) {
            for (const auto& entry : sideOf(teams, side, "cMatch::debugTestIntercept").players) {
                cPlayer* player = entry.second;
                if (!player) continue;
                // A second try after a hit, so the break point sees the case again.
                for (int attempt = 0; attempt < 2; ++attempt) {
                    if (!player->interceptPointNew(point, t, 0.0f)) break;
                    const float top = player->maxSpeed(false);
                    player->moveTo(point, top);
                    Ref<v3d> v = player->getVelocity(t);
                    const bool tooFast = v3d::length(v) > top + 2.0f;
                    player->removeRun();
                    if (!tooFast) break;
                    cDebugMatch::breaky();
                }
            }
        }
    }
}

void cMatch::checkHistoryLength() {
    if (historyLength == 0) cDebugMatch::breaky();
}

void cMatch::debugCheckRunIntegrity() {
    // The sides' run checks are developer aids with no effect on the match;
    // the sides do not offer them yet.
}

float cMatch::debugPlayerPos(TeamID side) {
    float sum = 0.0f;
    for (const auto& entry : sideOf(teams, side, "cMatch::debugPlayerPos").players) {
        cPlayer* player = entry.second;
        if (player && player->startPosition) sum += player->startPosition->vx + player->startPosition->vy;
    }
    return sum;
}

}  // namespace ME
