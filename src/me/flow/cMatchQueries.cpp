// The match's small questions and clamps: what kind of state is running,
// whose goal lies behind a line, where a point lands when pulled back onto
// the pitch, who is nearest, which gathered snapshot serves a time, how a
// goal was built up, and the helpers of the scripted tutorial match.
#include "me/flow/cMatch.h"

#include "me/flow/SeController.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchSetup.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include <algorithm>
#include <stdexcept>

namespace ME {

namespace {

// Both ends belong to the range, which the state predicates below rely on.
bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// If a margin is so large that lo passes hi, the result is lo.
float clampf(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

}  // namespace

// ---- sides -----------------------------------------------------------------------------

cTeam* cMatch::team(TeamID id) const {
    // Throws instead of returning null, so callers in this class use the result without a check.
    // The match keeps ownership of the team.
    auto it = teams.find(id);
    if (it == teams.end() || !it->second) throw std::out_of_range("cMatch::team: the match has no such side");
    return it->second.get();
}

// Follows the same rule as team(): an absent or null squad throws, and the pointer is borrowed.
cSquad* cMatch::squad(TeamID id) const {
    auto it = squads.find(id);
    if (it == squads.end() || !it->second) throw std::out_of_range("cMatch::squad: the match has no such squad");
    return it->second.get();
}

// Builds a fresh record from the squad's line-up and instructions in force, overlaid with pending
// changes unless ignorePending is set.
Ref<cTactics> cMatch::getTeamTactics(TeamID id, bool ignorePending) {
    cSquad* sq = squad(id);
    const int total = team(id)->totalPlayers;
    Ref<cTactics::LineUp> lineUp = makeRef<cTactics::LineUp>();
    if (!sq->currentLineUp) throw std::logic_error("cMatch::getTeamTactics: the squad has no line-up in force");
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(total, 0)), sq->currentLineUp->size());
    // The entries go into a new list, so reordering or shortening the result leaves the squad's
    // own list as it was.
    lineUp->assign(sq->currentLineUp->begin(), sq->currentLineUp->begin() + static_cast<std::ptrdiff_t>(n));
    Ref<cInstructions> inst = sq->getCurrentInstStringKeys();
    bool pending = false;
    if (sq->pendingChanges && !ignorePending) {
        if (sq->pendingChanges->inst) inst = sq->pendingChanges->inst;
        if (sq->pendingChanges->lineUp) lineUp = sq->pendingChanges->lineUp;
        // Set as soon as a pending record exists, even if it replaces just the instructions or
        // just the line-up.
        pending = true;
    }
    return makeRef<cTactics>(0.0f, inst.get(), lineUp.get(), pending);
}

// Settles who attacks and who defends, once: after that teamIntentsCalculated turns further calls
// into no-ops until the flag is cleared. Sources are tried in order: a contested ball, the
// argument, teamInPlay, nextTeamInPlay, and HOME if none names a side.
void cMatch::CalculateAttackers(TeamID teamInPlay_) {
    if (teamIntentsCalculated) return;
    TeamID side = TeamID::HOME;
    auto isSide = [](TeamID t) { return t == TeamID::HOME || t == TeamID::AWAY; };
    if (fiftyFiftyState) {
        if (!ball) throw std::logic_error("cMatch::CalculateAttackers: a contested ball needs the ball");
        // The ball is asked for its place at the end of the running state, given as an offset from
        // the state's start.
        Ref<v3d> end = ball->getPosition(nextStateTime - time);
        // With a home goalDirection of 1, a ball ending at x -10 gives -10, so AWAY attacks; at x
        // 10, or exactly on the halfway line, HOME does.
        side = end->vx * static_cast<float>(team(TeamID::HOME)->goalDirection) < 0.0f ? TeamID::AWAY : TeamID::HOME;
    } else if (isSide(teamInPlay_)) {
        side = teamInPlay_;
    } else if (isSide(teamInPlay)) {
        side = teamInPlay;
    } else if (isSide(nextTeamInPlay)) {
        side = nextTeamInPlay;
    }
    attackers = team(side);
    defenders = team(side == TeamID::HOME ? TeamID::AWAY : TeamID::HOME);
    attackersID = side;
    teamIntentsCalculated = true;
}

// ---- state predicates ------------------------------------------------------------------

bool cMatch::IsBallActive() const {
    const int s = engineState;
    if (s == engineStates::FOUL || s == engineStates::KEEPER_KICK_PREPARE) return false;
    // These are numeric ranges of engineStates, so renumbering the states changes the answer.
    // States 504 and 505 fall between the last two ranges and still count as active.
    if (between(s, 100, 300) || between(s, 407, 503) || between(s, 506, 600)) return false;
    return true;
}

bool cMatch::isTacticsAllowed(int s) {
    // State 304 is left out on purpose of the two ranges around it: 303 and 305 allow tactics, 304
    // does not.
    return s == engineStates::PENALTY || s == engineStates::PENALTIES_END || s == engineStates::PENALTY_PREPARE ||
           s == engineStates::PENALTIES_DEPART || between(s, 301, 303) || between(s, 305, 307) || between(s, 600, 607);
}

bool cMatch::isSubState(int s) { return between(s, 501, 509); }

bool cMatch::IsCutsceneState() const {
    // KICK_OFF_PREPARE counts as a cutscene only when the line-up walk to formation came directly
    // before it; after any other state it is ordinary play.
    return between(engineState, 250, 252) || (engineState == engineStates::KICK_OFF_PREPARE &&
                                              prevEngineState == engineStates::KICKOFF_LINEUP_TO_FORMATION);
}

const SeController& cMatch::sceneController() const {
    // Tools and tests may run a match without any controller; they read a
    // controller's defaults like the server role does.
    static const SeController defaults;
    // The defaults object is static, so the returned reference stays valid after the call, and it
    // is shared by all matches that have no controller.
    return seController ? *seController : defaults;
}

// Replays and cutscenes are never reported as fast-forwarding. Inside a highlight the time scale
// decides and must exceed 8, so exactly 8 is not enough; elsewhere any non-zero speedLevel counts.
bool cMatch::IsFastForwarding() const {
    if (replay || IsCutsceneState()) return false;
    const SeController& scene = sceneController();
    if (highlightState == IN_HIGHLIGHT) return scene.timeScale > 8.0f;
    return scene.speedLevel != 0;
}

bool cMatch::subAllowed() const {
    // forceSub overrides the state check, which otherwise lets substitutions through only while a
    // restart is being prepared.
    if (forceSub) return true;
    const int s = engineState;
    return s == engineStates::KICK_OFF_PREPARE || s == engineStates::THROW_IN_PREPARE ||
           s == engineStates::GOAL_KICK_PREPARE || s == engineStates::CORNER_PREPARE ||
           s == engineStates::PENALTY_PREPARE || s == engineStates::FREE_KICK_PREPARE;
}

bool cMatch::IsLongDurationState() const {
    const int s = engineState;
    return s == engineStates::MATCH_END || s == engineStates::MATCH_END_DEPART || s == engineStates::HALF_END_DEPART ||
           s == engineStates::HALF_END_DEPART_END;
}

bool cMatch::CanPauseForTactics() const {
    return engineState == engineStates::KICK_OFF || engineState == engineStates::KICK_OFF_PREPARE;
}

bool cMatch::IsInteractiveHighlight(float t) const {
    // Written as a negated comparison so that a NaN time is refused along with zero and negative
    // ones.
    if (!(t > 0.0f) || !sceneController().InteractionsAllowed()) return false;
    return interactions && interactions->GetNewestActivePhase(t) != nullptr;
}

// A change of team alone is enough, even if playerOnBall holds the same value as before.
bool cMatch::newPOB() const { return playerOnBall != prevPlayerOnBall || teamInPlay != prevTeamInPlay; }

bool cMatch::IsBotMatch() const { return team(TeamID::AWAY)->isBot || team(TeamID::HOME)->isBot; }

bool cMatch::NoPlanHappening() const {
    // The engine's match is asked when there is one, and this object is the fallback, so the
    // answer may come from another cMatch than the one called.
    const cMatch* m = soccerEngine && soccerEngine->match ? soccerEngine->match.get() : this;
    return !m->plan || m->plan->findLastPlayerTargettingAction() == nullptr;
}

// ---- set-piece watches -----------------------------------------------------------------

cStateInfo* cMatch::infoOf(ESIType esiType) const {
    // The record stays owned by the match and may be null, so callers have to check it.
    switch (esiType) {
        case ESIType::PREVIOUS: return prevEngineStateInfo.get();
        case ESIType::CURRENT: return engineStateInfo.get();
        case ESIType::NEXT: return nextEngineStateInfo.get();
    }
    return nullptr;
}

void cMatch::SetMatchEventPos(ESIType esiType, const std::string& esiName) {
    SetMatchEventPos(static_cast<int>(esiType), esiName);
}

void cMatch::SetMatchEventPos(int esiType, const std::string& esiName) {
    // The range is checked before the cast to ESIType. A bad index clears the position instead of
    // leaving the one from an earlier call.
    if (esiType < 0 || esiType > 2) {
        matchEventPosition = nullptr;
        return;
    }
    cStateInfo* info = infoOf(static_cast<ESIType>(esiType));
    // A missing record also clears the position, so matchEventPosition reflects the latest call
    // and no older one.
    matchEventPosition = info ? info->tryV3d(esiName) : nullptr;
}

// This question has a side effect: matchEventPosition is refreshed even when the answer is false.
// IsThrowIn and IsGoalkick do the same, and IsPenalty reads a different record, so the last one
// called decides what the position holds.
bool cMatch::IsCorner() {
    SetMatchEventPos(ESIType::CURRENT, "pPos");
    return engineState == engineStates::CORNER || engineState == engineStates::CORNER_PREPARE;
}

bool cMatch::IsThrowIn() {
    SetMatchEventPos(ESIType::CURRENT, "pPos");
    return engineState == engineStates::THROW_IN || engineState == engineStates::THROW_IN_PREPARE;
}

bool cMatch::IsGoalkick(float deltaTime) {
    SetMatchEventPos(ESIType::CURRENT, "pPos");
    if (engineState == engineStates::GOAL_KICK) {
        // Time is added at each call made during the kick, so asking twice in one step counts that
        // step twice. The timers in IsFreeKick and IsPenalty work the same way.
        timeAfterGoalKick += deltaTime;
        return true;
    }
    return engineState == engineStates::GOAL_KICK_PREPARE;
}

bool cMatch::IsFreeKick(float deltaTime) {
    // Preparation answers true without touching freeKickStarted or the timer; these move once the
    // kick itself is running.
    if (engineState == engineStates::FREE_KICK_PREPARE) return true;
    if (engineState == engineStates::FREE_KICK) {
        freeKickStarted = true;
        timeAfterFreeKick += deltaTime;
        return true;
    }
    // Any other state drops the flag but leaves timeAfterFreeKick at its value.
    freeKickStarted = false;
    return false;
}

bool cMatch::IsPenalty(float deltaTime) {
    SetMatchEventPos(ESIType::NEXT, "kickPos");
    if (engineState == engineStates::PENALTY_PREPARE) return true;
    // The state right after PENALTY still counts, so penaltyStarted and the timer run on through
    // it.
    if (engineState == engineStates::PENALTY || prevEngineState == engineStates::PENALTY) {
        penaltyStarted = true;
        timeAfterPenaltyKick += deltaTime;
        return true;
    }
    penaltyStarted = false;
    return false;
}

// Besides a kick-off state, the ball in the scene must be within 1 unit of the pitch extras. With
// either scene position absent the answer is false, and the null checks must stay ahead of the
// distance.
bool cMatch::IsKickOff() {
    const int s = engineState;
    if (s != engineStates::KICK_OFF && s != engineStates::KICK_OFF_PREPARE && s != engineStates::KICK_OFF_DECISION)
        return false;
    // Without a scene there is no ball object to be near the pitch extras.
    const SeController& scene = sceneController();
    return scene.ballScenePosition && scene.pitchExtrasScenePosition &&
           v3d::dist(scene.ballScenePosition, scene.pitchExtrasScenePosition) <= 1.0f;
}

bool cMatch::IsGoal() {
    // The goal stays reported through the state that follows GOAL, while the GOAL state itself has
    // to have run for more than half a second first.
    if (prevEngineState == engineStates::GOAL) return true;
    if (engineState != engineStates::GOAL) return false;
    return sceneController().CurrentTimeThisState(*this) > 0.5f;
}

// ---- pitch answers ---------------------------------------------------------------------

TeamID cMatch::whoseGoal(int boundary) const {
    // Boundaries other than 0 and 1 have no goal behind them. With a home direction of 1, boundary
    // 0 gives AWAY and boundary 1 HOME; a direction of -1 swaps them.
    if (boundary != 0 && boundary != 1) return TeamID::UNDEFINED;
    const int homeDir = team(TeamID::HOME)->goalDirection;
    if (boundary == 0) return homeDir >= 0 ? TeamID::AWAY : TeamID::HOME;
    return homeDir < 1 ? TeamID::AWAY : TeamID::HOME;
}

std::string cMatch::getCorner(v3d* pos) {
    // Points on an axis need a side too: x 0 counts as left and y 0 as top, so the centre spot
    // gives "topLeft".
    if (pos->vx <= 0.0f) return pos->vy > 0.0f ? "bottomLeft" : "topLeft";
    return pos->vy <= 0.0f ? "topRight" : "bottomRight";
}

// Changes the caller's point in place and returns a Ref to that same point. Delta is a margin
// inwards from the 52 by 39 half-size, so with a delta of 2 an x of 60 becomes 50; a negative
// delta allows points outside the lines.
Ref<v3d> cMatch::clampToPitch(v3d* pos, float delta) {
    pos->vx = clampf(pos->vx, -52.0f + delta, 52.0f - delta);
    pos->vy = clampf(pos->vy, -39.0f + delta, 39.0f - delta);
    return Ref<v3d>(pos);
}

Ref<v3d> cMatch::clampInsideWalls(v3d* pos, float delta) {
    pos->vx = clampf(pos->vx, -meConst::BOARDS_X + delta, meConst::BOARDS_X - delta);
    // The two y limits are not mirror images: the tunnel side has its own constant, which already
    // carries its sign and is not negated here. The point is changed in place, as in clampToPitch.
    pos->vy = clampf(pos->vy, meConst::BOARDS_TUNNEL_Y + delta, meConst::BOARDS_Y - delta);
    return Ref<v3d>(pos);
}

// Pulls the point in place into the penalty area at the end where x has the sign of goalDirection,
// which has to be 1 or -1. Points behind the goal line are not moved in x.
Ref<v3d> cMatch::clampToPenaltyArea(v3d* point, float delta, int goalDirection) const {
    if (!matchSetup) throw std::logic_error("cMatch::clampToPenaltyArea: the match has no set-up");
    const float depth = matchSetup->dimensions.penaltyarea.x;
    const float halfWidth = matchSetup->dimensions.penaltyarea.y / 2.0f;
    const float dir = static_cast<float>(goalDirection);
    // With a depth of 16, a delta of 1 and direction 1 the limit is -37. A point at x 30 gives
    // -30, which exceeds it, so x becomes 37: one unit inside the area's edge at 36.
    const float limit = depth - 52.0f - delta;
    if (point->vx * -dir > limit) point->vx = limit * -dir;
    point->vy = clampf(point->vy, -(halfWidth - delta), halfWidth - delta);
    return Ref<v3d>(point);
}

// Cuts the path from start to end at the boundary, where clampToPitch would move each axis on its
// own. Neither input is written to, and an end already within bounds is returned itself.
Ref<v3d> cMatch::clampVecToPitch(v3d* start, v3d* end, float delta) {
    Ref<v3d> result(end);
    const float bx = 52.0f - delta;
    if (end->vx > bx || end->vx < -bx) {
        // Equal x values would make the division below divide by zero.
        if (end->vx != start->vx) {
            const float bound = end->vx > bx ? bx : -bx;
            // The share of the path that fits. From (40, 0) to (60, 10) with a delta of 0 it is 12
            // / 20 = 0.6, and the cut point is (52, 6).
            const float f = (bound - start->vx) / (end->vx - start->vx);
            result = makeRef<v3d>(start->vx + (end->vx - start->vx) * f, start->vy + (end->vy - start->vy) * f,
                                  start->vz + (end->vz - start->vz) * f);
        }
    }
    const float by = 39.0f - delta;
    if (end->vy > by || end->vy < -by) {
        if (end->vy != start->vy) {
            const float bound = end->vy > by ? by : -by;
            const float g = (bound - start->vy) / (end->vy - start->vy);
            result = makeRef<v3d>(start->vx + (end->vx - start->vx) * g, start->vy + (end->vy - start->vy) * g,
                                  start->vz + (end->vz - start->vz) * g);
        } else {
            result = Ref<v3d>(end);
        }
    }
    return result;
}

// ---- both sides ------------------------------------------------------------------------

std::array<cPlayer*, 2> cMatch::findNearestPlayer(v3d* point, float t) {
    cMatch* m = soccerEngine && soccerEngine->match ? soccerEngine->match.get() : this;
    cNearest home = m->team(TeamID::HOME)->getClosePlayer2(point, t, nullptr);
    cNearest away = m->team(TeamID::AWAY)->getClosePlayer2(point, t, nullptr);
    if (home.dist <= away.dist) return {home.player, away.player};
    return {away.player, home.player};
}

float cMatch::formationsToStandstill(const std::vector<int>* playersToIgnore, float randDist) {
    // Any value but AWAY, including UNDEFINED, is treated as HOME, so two different teams are
    // handled in every case. The side in play goes first.
    const TeamID inPlay = teamInPlay == TeamID::AWAY ? TeamID::AWAY : TeamID::HOME;
    const TeamID other = inPlay == TeamID::HOME ? TeamID::AWAY : TeamID::HOME;
    const float a = team(inPlay)->standstill(playersToIgnore, randDist);
    const float b = team(other)->standstill(playersToIgnore, randDist);
    // The longer of the two results is returned, so it covers both teams.
    return std::max(a, b);
}

void cMatch::adjustRunSpeeds(float timeTaken) {
    team(TeamID::HOME)->adjustRunSpeeds(timeTaken);
    team(TeamID::AWAY)->adjustRunSpeeds(timeTaken);
}

void cMatch::UpdateAllPlayerAnimations(float t) {
    team(TeamID::HOME)->UpdateAllPlayerAnimations(t);
    team(TeamID::AWAY)->UpdateAllPlayerAnimations(t);
}

bool cMatch::allPlayersOffPitch() const {
    const bool home = team(TeamID::HOME)->allPlayersOffPitch();
    // Both teams are asked before the results are combined; joining the calls directly with &&
    // would skip the away team whenever the home team answers false.
    const bool away = team(TeamID::AWAY)->allPlayersOffPitch();
    return home && away;
}

void cMatch::debugGoal(TeamID homeAway, int goalType) {
    // Index 0 is home and 1 is away. Goal types other than 1 and 4 are not counted.
    const std::size_t i = homeAway == TeamID::AWAY ? 1 : 0;
    if (goalType == 1) ++debugPensOT[i];
    else if (goalType == 4) ++debugOwnGoals[i];
}

// ---- gathered data and goal build-up ---------------------------------------------------

void cMatch::CheckGatheredDataIsPopulated() {
    // Runs its filling once and then keeps the snapshots. GetGatheredDataAtTime depends on it,
    // since it reads the first slot without checking that there is one.
    if (populatedGatheredData) return;
    gatheredData.clear();
    for (int i = 0; i < GATHERED_DATA_SLOTS; ++i) gatheredData.push_back(makeRef<cMatchGatheredData>());
    populatedGatheredData = true;
}

// Hands back a stored snapshot that serves t, or else frees the oldest slot and returns the new
// record placed there. foundValidData tells the caller which of the two it got.
Ref<cMatch::cMatchGatheredData> cMatch::GetGatheredDataAtTime(float t) {
    CheckGatheredDataIsPopulated();

    // A slot is emptied or refilled with a new snapshot, never in place (see
    // replaceGatheredData).
    //
    // One pass both trims each slot and weighs it: the choice at a slot reads
    // only that slot and the ones before it, all trimmed by then, which is
    // what a trimming pass over every slot followed by a choosing pass reads.
    emptyDataEntries = 0;
    cMatchGatheredData* best = nullptr;
    std::size_t oldest = 0;
    float oldestTime = 0.0f;
    foundValidData = false;
    // Age is measured from the match's present time, not from the requested t.
    const float trimBefore = time - DATA_TRIM_TIME;
    const std::size_t slots = gatheredData.size();
    for (std::size_t k = 0; k < slots; ++k) {
        float st = gatheredData[k]->time;
        if (st != DATA_GATHER_IS_EMPTY && st < trimBefore) {
            replaceGatheredData(k, makeRef<cMatchGatheredData>());
            // The slot now holds a different object, so its time must be read again before it is
            // weighed.
            st = gatheredData[k]->time;
        }
        if (st == DATA_GATHER_IS_EMPTY) ++emptyDataEntries;
        if (k == 0) {
            // The raw pointer stays good during the pass: a slot is replaced only on its own
            // visit, before best can point to it.
            best = gatheredData[0].get();
            oldestTime = st;
        }
        // The empty check keeps the marker value from being compared as a real time. A snapshot
        // serves t if it is not later than t, is less than DATA_MINIMUM_INTERVAL old and is not
        // earlier than the best so far.
        if (st != DATA_GATHER_IS_EMPTY && st <= t && t - st < DATA_MINIMUM_INTERVAL && st >= best->time) {
            best = gatheredData[k].get();
            // Needed as a separate flag because best starts at slot 0 even when that slot does not
            // qualify.
            foundValidData = true;
        }
        if (st < oldestTime) {
            oldest = k;
            oldestTime = st;
        }
    }
    if (!best) best = gatheredData.front().get();
    if (foundValidData) return Ref<cMatchGatheredData>(best);
    replaceGatheredData(oldest, makeRef<cMatchGatheredData>());
    return gatheredData[oldest];
}

cMatch::GoalBuildup cMatch::GetGoalBuildupType(float startTime, float endTime) const {
    GoalBuildup result;
    for (const Ref<cState>& state : stateHistory) {
        if (!state || !(state->time <= startTime && state->nextStateTime <= endTime)) continue;
        const int s = state->engineState;
        if (s == engineStates::CORNER || s == engineStates::CORNER_PREPARE) {
            result.buildupType = eGoalBuildup::CORNER;
            // Without a recorded previous ball position this is false, the same answer as for a
            // corner at negative y.
            result.positiveY = state->prevBallPos && state->prevBallPos->vy > 0.0f;
            return result;
        }
        if (s == engineStates::PENALTY || s == engineStates::PENALTY_PREPARE) {
            result.buildupType = eGoalBuildup::PENALTY;
            return result;
        }
    }
    return result;
}

// ---- tutorial helpers ------------------------------------------------------------------

std::vector<cMatch::TutStep> cMatch::defaultTutTestSetup() {
    // The script is a flat list of words followed by their operands: "ball" takes a point,
    // "player" takes a side flag, a slot of tutPlayers and a point, and "stop" ends it.
    // TutTestSetup reads it in exactly this order.
    auto point = [](float x, float y, float z) { return TutStep(makeRef<v3d>(x, y, z)); };
    return {TutStep(std::string("ball")),   point(0.5f, 0.0f, 0.0f),
            TutStep(std::string("player")), TutStep(0), TutStep(0), point(0.0f, 0.0f, 0.0f),
            TutStep(std::string("player")), TutStep(0), TutStep(1), point(10.0f, 18.0f, 0.0f),
            TutStep(std::string("player")), TutStep(0), TutStep(2), point(15.0f, -14.0f, 0.0f),
            TutStep(std::string("stop"))};
}

Ref<v3d> cMatch::GetInteractionTarget() const {
    // Null means there is no target: either no state is running or it is not one of the four
    // tutorial states listed.
    if (!currentState) return nullptr;
    switch (currentState->engineState) {
        case engineStates::TUTORIAL_PASSSHOOT_PREPARE: return makeRef<v3d>(5.0f, 0.0f, 0.0f);
        case engineStates::TUTORIAL_FIRST_PASS: return makeRef<v3d>(-20.0f, -10.0f, 0.0f);
        case engineStates::TUTORIAL_SECOND_PASS: return makeRef<v3d>(-20.0f, 0.0f, 10.0f);
        case engineStates::TUTORIAL_SHOOT: return makeRef<v3d>(50.0f, 0.0f, 0.0f);
        default: return nullptr;
    }
}

// The checked at() throws for a slot out of range, and a negative num becomes a huge index and
// throws as well.
int cMatch::GetTutPlayerNum(int num) const { return tutPlayers.at(static_cast<std::size_t>(num)); }

cMatch::TutStep cMatch::TutRead() {
    // Running off the end throws, so a script without "stop" cannot loop or read beyond the list.
    if (tutTestSetupIdx < 0 || tutTestSetupIdx >= static_cast<int>(tutTestSetup.size()))
        throw std::out_of_range("cMatch::TutRead: the tutorial set-up script ended without \"stop\"");
    return tutTestSetup[static_cast<std::size_t>(tutTestSetupIdx++)];
}

void cMatch::TutResetSetup(cTeam* t) {
    if (cPlayer* best = t->FindBestPlayer()) {
        const int n = best->playerNum;
        // The shirt number picks the slot: below 6 goes to slot 0, 6 to 8 to slot 1, and 9 or more
        // to slot 2. Number 10 therefore replaces slot 2, and the other two slots keep their
        // players.
        const std::size_t i = n < 6 ? 0 : (n < 9 ? 1 : 2);
        tutPlayers.at(i) = n;
    }
    // The read position is left behind "stop" after a run, so it has to be rewound before
    // TutTestSetup can run again.
    tutTestSetupIdx = 0;
}

void cMatch::TutTestSetup() {
    auto readInt = [this]() {
        TutStep s = TutRead();
        if (const int* v = std::get_if<int>(&s)) return *v;
        throw std::logic_error("cMatch::TutTestSetup: the script holds no number where one is needed");
    };
    auto readPoint = [this]() {
        TutStep s = TutRead();
        if (const Ref<v3d>* v = std::get_if<Ref<v3d>>(&s); v && *v) return *v;
        throw std::logic_error("cMatch::TutTestSetup: the script holds no point where one is needed");
    };
    for (;;) {
        TutStep step = TutRead();
        const std::string* word = std::get_if<std::string>(&step);
        // Numbers and points where a word is expected are skipped, and so are unknown words, whose
        // operands are then passed over one by one.
        if (!word) continue;
        if (*word == "stop") break;
        if (*word == "ball") {
            // The ball works on a clone, so flipping x leaves the script's own point unchanged.
            Ref<v3d> pos = v3d::clone(readPoint());
            pos->vx = -pos->vx;
            if (!ball) throw std::logic_error("cMatch::TutTestSetup: the match has no ball");
            ball->move(pos);
        } else if (*word == "player") {
            // The operands must be read in script order, flag before slot, because each read moves
            // the shared position on.
            const int flag = readInt();
            const int slot = readInt();
            // A flag of 1 picks the opponents of the managed team; other values pick the managed
            // team itself.
            const TeamID side = flag == 1 ? (managedTeam == TeamID::HOME ? TeamID::AWAY : TeamID::HOME) : managedTeam;
            const int num = GetTutPlayerNum(slot);
            cPlayer* player = team(side)->players.get(num);
            if (!player) throw std::logic_error("cMatch::TutTestSetup: the tutorial player is not on the pitch");
            TutorialAddPlayer(player, readPoint());
        }
    }
}

void cMatch::TutorialAddPlayer(cPlayer* player, v3d* pos) {
    pos->vx = -pos->vx;
    // The target is one unit further along x than the flipped point: a script x of 10 puts the
    // player at 1 - 10 = -9.
    Ref<v3d> target = makeRef<v3d>(1.0f + pos->vx, pos->vy, pos->vz);
    Ref<v3d> still = makeRef<v3d>();
    player->teleport(target, still, 0.1f);
    // Spares the player from tutorialHideUnusedPlayers, so players have to be placed before that
    // is called.
    player->usedInTutorial = true;
}

void cMatch::tutorialHideUnusedPlayers() {
    tutorialHideTeamPlayers(team(TeamID::HOME));
    tutorialHideTeamPlayers(team(TeamID::AWAY));
}

void cMatch::tutorialHideTeamPlayers(cTeam* t) {
    for (const auto& [num, player] : t->players) {
        if (!player->usedInTutorial) {
            // A y of 59 lies well outside the pitch, whose half-width is 39 in clampToPitch, so
            // the player is out of play but still in the team.
            Ref<v3d> away = makeRef<v3d>(0.0f, 59.0f, 0.0f);
            Ref<v3d> still = makeRef<v3d>();
            player->teleport(away, still, 0.1f);
        } else if (!player->moved) {
            player->newRun->runToStandstill(20.0f);
            player->standStill(0.1f);
        }
    }
}

bool cMatch::WasFirstPassCloseEnough(v3d* endPosition) const {
    Ref<v3d> marker = makeRef<v3d>(-6.0f, 15.5f, 0.0f);
    // A pass that lands exactly at the limit still counts as close enough.
    return v3d::dist(endPosition, marker) <= FIRST_PASS_DIST_LIMIT;
}

bool cMatch::WasResultCloseEnoughToDribbleMarker(v3d* endPosition) const {
    // The marker follows tutDribbleTarget, which must be set before this is asked; its height is
    // taken as 0.
    Ref<v3d> marker = makeRef<v3d>(tutDribbleTarget->vx, tutDribbleTarget->vy, 0.0f);
    return v3d::dist(endPosition, marker) <= DRIBBLE_DIST_LIMIT;
}

bool cMatch::WasSwipeResultCloseEnoughToPassMarker(v3d* endPosition) const {
    // A missing end position is logged and counts as a miss.
    if (!endPosition) {
        Debug::LogError("END POS WAS NULL");
        return false;
    }
    Ref<v3d> marker = makeRef<v3d>(-35.0f, -3.0f, 0.0f);
    return v3d::dist(endPosition, marker) <= PASS_DIST_LIMIT;
}

}  // namespace ME
