#pragma once
// A player's decision sets: one result per option of a situation (on the
// ball, attacking, defending), their state bookkeeping and the winner
// choice. A set keeps its result objects for the whole match; saved engine
// states share the set object with the player.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/player/cDecisionScoring.h"
#include "me/player/cPlan.h"
#include "me/setup/cDecisionConstants.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ME {

class cPlayerDecisions;
class cDecisionData;

enum class eDecisionSet : std::int32_t { UNDEFINED = -1, ON_BALL = 0, ATTACKING = 1, DEFENDING = 2 };
enum class eDecisionState : std::int32_t { IGNORED = 0, CONSIDERED = 1, COMPLETED = 2, REJECTED = 3 };

// The score of one result; the scoring operations work on it.
struct cDecisionScoreData : cDecisionScoring {
    float score = -1.0f;  // -1 until scored
    float finalScore = 0.0f;
    float scoreWeight = 0.0f;
};

struct cDecisionPositions {
    v2d runTarget{0.0f, 0.0f};  // x and y of an off-ball run's target
    bool pitchSpace = true;
};

class cDecisionResult {
public:
    static constexpr eDecisionSet DEFAULT_DECISION_SET = eDecisionSet::ON_BALL;

    eDecisionSet decisionSet = DEFAULT_DECISION_SET;
    eDecisionState state = eDecisionState::IGNORED;
    std::string reason;
    std::int32_t type = -1;
    cDecisionScoreData scoreData;
    Ref<cPlan> plan;  // the plan built for this option; none until built
    Ref<cDecisionData> decisionData;  // made with a set's results; an option may attach its own
    cDecisionPositions positionData;
    cPlayerDecisions* parent = nullptr;  // the owning set; none for the shared empty result
    float duration = 0.0f;  // s: how long an off-ball choice holds

    // The plain result (the shared empty one): no set, type -1, no detail.
    cDecisionResult();
    cDecisionResult(eDecisionSet set, std::int32_t type_, cPlayerDecisions* parent_);
    virtual ~cDecisionResult();
    cDecisionResult(const cDecisionResult&) = delete;
    cDecisionResult& operator=(const cDecisionResult&) = delete;

    bool HasOptions() const { return static_cast<bool>(plan); }
    eDecisionState State() const { return state; }
    std::string Name() const;

    // State changes keep the parent's two counters exact.
    void SetAsConsidered();
    // The scorer has set the score and the plan itself.
    void SetAsCompleted();
    // Completes with this score and plan.
    void SetAsCompleted(float score, cPlan* plan_);
    void Reject(const std::string& reason);
    void Reset();
};

class cOnBallDecisionResult : public cDecisionResult {
public:
    cOnBallDecisionResult(std::int32_t type_, cPlayerDecisions* parent_)
        : cDecisionResult(eDecisionSet::ON_BALL, type_, parent_) {}
};
class cAttackingDecisionResult : public cDecisionResult {
public:
    cAttackingDecisionResult(std::int32_t type_, cPlayerDecisions* parent_)
        : cDecisionResult(eDecisionSet::ATTACKING, type_, parent_) {}
};
class cDefendingDecisionResult : public cDecisionResult {
public:
    cDefendingDecisionResult(std::int32_t type_, cPlayerDecisions* parent_)
        : cDecisionResult(eDecisionSet::DEFENDING, type_, parent_) {}
};

class cPlayerDecisions : public RefCounted {
public:
    static constexpr float DEFAULT_TIME = -1.0f;
    static constexpr int TOTAL_ON_BALL_DECISIONS = 15;
    static constexpr int TOTAL_ATTACKING_DECISIONS = 10;
    static constexpr int TOTAL_DEFENSIVE_DECISIONS = 15;

    eDecisionSet decisionSet = eDecisionSet::UNDEFINED;
    std::int32_t bestDecisionIndex = -1;
    bool resultsGenerated = false;
    std::vector<std::unique_ptr<cDecisionResult>> results;  // index = option
    bool decisionMade = false;
    float decisionTime = DEFAULT_TIME;
    float decisionDuration = 0.0f;
    std::int32_t totalConsideredResults = 0;
    std::int32_t totalCompletedResults = 0;

    virtual ~cPlayerDecisions() = default;
    cPlayerDecisions(const cPlayerDecisions&) = delete;
    cPlayerDecisions& operator=(const cPlayerDecisions&) = delete;

    void Reset();
    // The option of the highest-scoring completed result (the first of
    // equal maxima); -1 when none scored above -1.
    std::int32_t GetHighestScoringDecision() const;
    // The winner with skill noise: one draw of the match generator per
    // completed result scoring above 0 when noise is not 0; the shared
    // empty result when none qualifies.
    cDecisionResult* GetHighestScoringResult(float noise);

protected:
    cPlayerDecisions() = default;
    template <class Result>
    void createResults(eDecisionSet set, int total);
};

// The off-ball sets' typed best index defaults to FOLLOW_FORMATION and the
// on-ball one to UNKNOWN; the set-wide `bestDecisionIndex` of the base is
// the one the player's save reads and Reset clears.
class cPlayerOnBallDecisions : public cPlayerDecisions {
public:
    eOnBallDecisions bestDecisionIndex = eOnBallDecisions::DEFAULT_DECISION_INDEX;
    cPlayerOnBallDecisions();
};
class cPlayerAttackingDecisions : public cPlayerDecisions {
public:
    eAttackingDecisions bestDecisionIndex = eAttackingDecisions::DEFAULT_DECISION_INDEX;
    cPlayerAttackingDecisions();
};
class cPlayerDefendingDecisions : public cPlayerDecisions {
public:
    eDefensiveDecisions bestDecisionIndex = eDefensiveDecisions::DEFAULT_DECISION_INDEX;
    cPlayerDefendingDecisions();
};

}  // namespace ME
