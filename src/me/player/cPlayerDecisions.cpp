/*
 * Tracks how far each option of a player's decision has got and picks the best-scored one. A set
 * builds its results once, when it is constructed, and Reset prepares the same objects for the
 * next decision. Scoring code then marks results as considered, completed or rejected, and each
 * change adjusts the counters of the owning set through a raw parent pointer, so a result must not
 * outlive its set. Both winner searches look at completed results only.
 */
#include "me/player/cPlayerDecisions.h"

#include "me/geometry/cRand.h"
#include "me/pitch/RunningEngine.h"
#include "me/player/cDecisionData.h"
#include "platform/Debug.h"

#include <stdexcept>

namespace ME {

namespace {
// The shared "nothing chosen" result: type -1, score -1, duration 0. It is
// never changed, so every thread may hand out the same object.
cDecisionResult emptyResult;
}  // namespace

// Handed out in place of null, so a caller can read type and score without a check. The pointer
// allows changes, so callers must not reset, complete or reject what it points to.
cDecisionResult* const cDecisionConstants::EMPTY_RESULT = &emptyResult;

// The shared empty result carries no detail: nothing may be attached to it.
cDecisionResult::cDecisionResult() = default;

cDecisionResult::cDecisionResult(eDecisionSet set, std::int32_t type_, cPlayerDecisions* parent_)
    : decisionSet(set), type(type_), decisionData(makeRef<cDecisionData>()), parent(parent_) {}

cDecisionResult::~cDecisionResult() = default;

std::string cDecisionResult::Name() const {
    switch (decisionSet) {
    case eDecisionSet::ON_BALL: return cDecisionConstants::GetOnBallDecisionName(static_cast<eOnBallDecisions>(type));
    case eDecisionSet::ATTACKING:
        return cDecisionConstants::GetAttackingDecisionName(static_cast<eAttackingDecisions>(type));
    case eDecisionSet::DEFENDING:
        return cDecisionConstants::GetDefendingDecisionName(static_cast<eDefensiveDecisions>(type));
    default:
        Debug::Log("No decision set specified, no name exists!");
        return std::to_string(type);
    }
}

// A completed result that goes back to considered leaves the completed count first: 1 considered
// and 2 completed become 2 and 1.
void cDecisionResult::SetAsConsidered() {
    if (parent && state == eDecisionState::COMPLETED) --parent->totalCompletedResults;
    state = eDecisionState::CONSIDERED;
    if (parent) ++parent->totalConsideredResults;
}

void cDecisionResult::SetAsCompleted() {
    if (parent && state == eDecisionState::CONSIDERED) --parent->totalConsideredResults;
    state = eDecisionState::COMPLETED;
    if (parent) ++parent->totalCompletedResults;
}

// Score and plan are stored before the state changes. The plan may be null, as when dribble()
// completes INTERCEPT with score 1.
void cDecisionResult::SetAsCompleted(float score, cPlan* plan_) {
    scoreData.score = score;
    plan = plan_;
    SetAsCompleted();
}

// Score and plan stay as they were; the state alone keeps a rejected result out of both searches.
void cDecisionResult::Reject(const std::string& /*reason*/) {
    if (parent) {
        if (state == eDecisionState::CONSIDERED) --parent->totalConsideredResults;
        else if (state == eDecisionState::COMPLETED) --parent->totalCompletedResults;
    }
    state = eDecisionState::REJECTED;
}

// Leaves the parent's counters alone, as the set's own Reset zeroes them. The decision data,
// positions and duration also survive.
void cDecisionResult::Reset() {
    state = eDecisionState::IGNORED;
    reason.clear();
    scoreData.scoreWeight = 0.0f;
    scoreData.score = -1.0f;
    scoreData.finalScore = 0.0f;
    plan = nullptr;
}

// The loop index becomes the result's type, so results[i] is option i and callers can index by
// enum value.
template <class Result>
void cPlayerDecisions::createResults(eDecisionSet set, int total) {
    decisionSet = set;
    results.reserve(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) results.push_back(std::make_unique<Result>(i, this));
    for (auto& r : results) r->Reset();
}

void cPlayerDecisions::Reset() {
    decisionMade = false;
    bestDecisionIndex = -1;
    decisionTime = DEFAULT_TIME;
    decisionDuration = 0.0f;
    totalConsideredResults = 0;
    totalCompletedResults = 0;
    for (auto& r : results) r->Reset();
}

// Starting from -1, a completed score of 0 can win here, whereas GetHighestScoringResult skips it.
std::int32_t cPlayerDecisions::GetHighestScoringDecision() const {
    float top = -1.0f;
    std::int32_t best = cDecisionConstants::EMPTY_RESULT->type;
    for (const auto& r : results) {
        if (r->state != eDecisionState::COMPLETED) continue;
        if (r->scoreData.score > top) {
            top = r->scoreData.score;
            best = r->type;
        }
    }
    return best;
}

// Noise can overturn a small lead: scores 0.6 and 0.5 with noise 0.3 and draws 0.1 and 0.8 become
// 0.63 and 0.74, so the second wins. The stored scores do not change. Options are filtered before
// the draw, so altering the filter shifts every later draw of the match generator.
cDecisionResult* cPlayerDecisions::GetHighestScoringResult(float noise) {
    cDecisionResult* best = cDecisionConstants::EMPTY_RESULT;
    float top = -1.0f;
    for (auto& r : results) {
        if (r->state != eDecisionState::COMPLETED || !(r->scoreData.score > 0.0f)) continue;
        float score = r->scoreData.score;
        if (noise != 0.0f) {
            score += RunningEngine::generator("cPlayerDecisions::GetHighestScoringResult").Float() * noise;
        }
        if (score > top) {
            top = score;
            best = r.get();
        }
    }
    return best;
}

cPlayerOnBallDecisions::cPlayerOnBallDecisions() {
    createResults<cOnBallDecisionResult>(eDecisionSet::ON_BALL, TOTAL_ON_BALL_DECISIONS);
}
cPlayerAttackingDecisions::cPlayerAttackingDecisions() {
    createResults<cAttackingDecisionResult>(eDecisionSet::ATTACKING, TOTAL_ATTACKING_DECISIONS);
}
// dribble() looks up INTERCEPT in this set with at(), so the total must stay above that enum
// value.
cPlayerDefendingDecisions::cPlayerDefendingDecisions() {
    createResults<cDefendingDecisionResult>(eDecisionSet::DEFENDING, TOTAL_DEFENSIVE_DECISIONS);
}

}  // namespace ME
