/*
 * Samples the ball for the trail and the heatmap, and separately adds up how long it was in and
 * out of play. A sample from a match state passes the state filter, then the sampling switch, and
 * goes to the heatmap and the list. The times are static and need no recorder object, but starting
 * a recorder sets both totals back to zero. The two paths use different lists of states, so a
 * state that is not sampled can still count as time in play.
 */
#include "match/stats/positions/BallPositionRecorder.h"

#include "match/stats/StatsPositionConverter.h"
#include "match/stats/positions/HeatmapController.h"
#include "match/stats/StatsMatch.h"
#include "match/stats/positions/SamplingSwitches.h"
#include "me/flow/cMatch.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cBall.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace stats {

using namespace ME;

float BallPositionRecorder::timeBallInPlay = 0.0f;
float BallPositionRecorder::timeBallOutOfPlay = 0.0f;
bool BallPositionRecorder::lastStateOutOFPlay = false;
float BallPositionRecorder::lastStateTimeTaken = 0.0f;
float BallPositionRecorder::lastStateTime = 0.0f;

namespace {
Handle<BallPositionRecorder> instance;

// States whose ball is not recorded: corners, dead balls being set up,
// breaks, celebrations, injuries and substitutions.
bool skippedState(int code) {
    switch (code) {
        case 9: case 54: case 100: case 102: case 103: case 104: case 200: case 205: case 211: case 212:
        case 213: case 221: case 252: case 303: case 401: case 402: case 403: case 404: case 406: case 407:
        case 408: case 504: case 505: case 506: case 507: case 601: case 607:
            return true;
        default:
            return false;
    }
}
}  // namespace

StatsVector BallPosition::Position() const { return StatsPositionConverter::UnconvertPosition(ballPosition_); }

Vector3 BallPosition::posAsVector() const {
    const StatsVector p = Position();
    return {p.x, p.y, p.z};
}

BallPositionRecorder* BallPositionRecorder::Instance() {
    // A recorder already being destroyed is not handed out; a new one takes its place in the
    // handle.
    if (BallPositionRecorder* r = instance.get(); r && !r->IsDestroying()) return r;
    GameObject* go = GameObject::Create("Ball Position Recorder");
    instance = go->AddComponent<BallPositionRecorder>();
    // Started here so that the caller gets an empty list; this also zeroes the static time totals.
    instance->OnMatchStart();
    return instance.get();
}

void BallPositionRecorder::OnMatchStart() {
    ballPositions.clear();
    timeBallInPlay = 0.0f;
    timeBallOutOfPlay = 0.0f;
}

bool BallPositionRecorder::ShouldPositionBeRecorded(const cState& state) { return !skippedState(state.engineState); }

bool BallPositionRecorder::ShouldAddPosition() const { return SamplingSwitches::Current().Sampling(); }

void BallPositionRecorder::AddBallPosition(const cState& curState) {
    cMatch* m = StatsMatch::Match();
    if (!m || !m->ball || !ShouldPositionBeRecorded(curState)) return;
    Ref<v3d> p = m->ball->getPositionAbs(curState.time);
    AddBallPosition(curState.time, *p, curState.teamInPlay, curState.playerOnBall);
}

void BallPositionRecorder::AddBallPosition(float time, const v3d& ballPosition, TeamID onBall, int playerOnBall) {
    // Tested in this overload because the other one ends here too, so the switch governs both.
    if (!ShouldAddPosition()) return;
    HeatmapController::Instance().AddBallPositionToHeatmap(ballPosition);
    // The list keeps the packed form, while the heatmap and lastPositionOfBall take the position
    // as given. Samples are appended in call order, so callers must pass times that do not go
    // backwards, or GetPositionsInTimeRange stops too early.
    ballPositions.emplace_back(StatsPositionConverter::ConvertPosition(ballPosition), time, onBall, playerOnBall);
    lastPositionOfBall = {ballPosition.vx, ballPosition.vy, ballPosition.vz};
    totalPositions = static_cast<int>(ballPositions.size());
}

bool BallPositionRecorder::IsBallInPlay(const cState& state) {
    using es = engineStates;
    switch (state.engineState) {
        case es::THROW_IN: case es::CORNER: case es::FREE_KICK: case es::THROW_IN_PREPARE: case es::CORNER_PREPARE:
        case es::FREE_KICK_PREPARE:
            return false;
        // The codes the match counts as the ball out of play, read from the given state.
        case es::GOAL: case es::OUT_OF_PLAY: case es::GOAL_CELEBRATION: case es::END_GOAL_CELEBRATION:
        case es::KICKOFF_RETURN:
            return false;
        default:
            return true;
    }
}

// A state is timed in one call and credited in the next. If a throw-in lasting 4 units of match
// time is recorded, its 4 are stored now and join timeBallOutOfPlay when the following state
// arrives. The stored values must therefore be added before they are overwritten.
void BallPositionRecorder::RecordBallTimes(const cState& state, bool /*isInPlay*/) {
    cMatch* m = StatsMatch::Match();
    if (!m) return;
    // Until the match clock, less the time simulated ahead, has passed zero, nothing is credited
    // or stored.
    if (m->simTimeToMatchTime(m->liveMatchTime - m->aheadTime) <= 0.0f) return;
    (lastStateOutOFPlay ? timeBallOutOfPlay : timeBallInPlay) += lastStateTimeTaken;
    lastStateOutOFPlay = !IsBallInPlay(state);
    lastStateTime = state.time;
    // Both ends are converted before subtracting, so the length is in match time, whereas
    // lastStateTime keeps the state's own time.
    lastStateTimeTaken = m->simTimeToMatchTime(state.nextStateTime) - m->simTimeToMatchTime(state.time);
}

std::vector<BallPosition> BallPositionRecorder::GetPositionsInTimeRange(float startTime, float endTime) const {
    std::vector<BallPosition> out;
    for (const BallPosition& b : ballPositions) {
        if (b.Time() < startTime) continue;
        // Relies on the time order: for samples at 1, 2, 3 and 4 and a range of 2 to 3, the walk
        // skips 1, keeps 2 and 3 and ends at 4.
        if (b.Time() > endTime) break;
        out.push_back(b);
    }
    return out;
}

void BallPositionRecorder::ManyMatchesCleanup() {
    // Empties the list but keeps the recorder, its memory and the time totals.
    if (BallPositionRecorder* r = instance.get()) r->ballPositions.clear();
}

void BallPositionRecorder::Cleanup() {
    if (BallPositionRecorder* r = instance.get()) {
        r->ballPositions.clear();
        r->ballPositions.shrink_to_fit();
        if (!r->IsDestroying()) Object::Destroy(r->gameObject());
    }
    instance = nullptr;
}

void BallPositionRecorder::OnDestroy() {
    ballPositions.clear();
    ballPositions.shrink_to_fit();
    // Cleared only if the handle still points here, so that a recorder replaced while being
    // destroyed does not drop its successor.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
