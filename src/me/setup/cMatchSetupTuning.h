#pragma once
// The match set-up's class-wide tuning: the adjustable values, the energy
// values, the lookup tables and the working decision weights prepared for
// the player about to choose what to do with the ball. The set-up record
// class inherits all of it, so every member reads as a member of the set-up.
//
// Class-wide state is per thread, so that several matches can run on
// several threads; within one thread it behaves as one process-wide copy.
//
// The forms that read a player (ModDecisionWeights and
// PersonaliseDecisionWeights of a player) are defined in
// flow/cSetupInMatch.cpp.
#include "me/geometry/Ref.h"
#include "me/geometry/cGameutil.h"
#include "me/geometry/v3d.h"
#include "me/setup/DecisionWeight.h"
#include "me/setup/EditableFloat.h"
#include "me/setup/MatchdayTacticsData.h"
#include "me/setup/SeFixtureInfo.h"

#include <map>
#include <string>

namespace ME {

class cPlayer;

class cMatchSetupTuning {
public:
    // The limits of one personal factor.
    struct PersonalWeightFactors {
        float resultMin = 0.0f;
        float resultMax = 0.0f;
        float attributeMin = 0.0f;
        float attributeMedian = 0.0f;
        float attributeMax = 0.0f;

        void SetResultLimits(float min, float max) {
            resultMin = min;
            resultMax = max;
        }
        void SetAttributeLimits(float min, float median, float max) {
            attributeMin = min;
            attributeMedian = median;
            attributeMax = max;
        }
    };

    // Adjustable values; the first fourteen are the bases of the working weights.
    static thread_local EditableFloat DRIBBLE_WEIGHT;
    static thread_local EditableFloat HOLD_WEIGHT;
    static thread_local EditableFloat STANDOFF_WEIGHT;
    static thread_local EditableFloat PASS_WEIGHT;
    static thread_local EditableFloat BACKPASS_WEIGHT;
    static thread_local EditableFloat LONGBALL_WEIGHT;
    static thread_local EditableFloat SPACEBALL_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_WEIGHT;
    static thread_local EditableFloat CROSS_WEIGHT;
    static thread_local EditableFloat SHOOT_WEIGHT;
    static thread_local EditableFloat CLEAR_WEIGHT;
    static thread_local EditableFloat CLEAR_PANIC_WEIGHT;
    static thread_local EditableFloat CATCH_WEIGHT;
    static thread_local EditableFloat PUNCH_WEIGHT;
    static thread_local EditableFloat CLEAR_PANIC_CHANCE;
    static thread_local EditableFloat DRIBBLE_BYLINE_WEIGHT;
    static thread_local EditableFloat DRIBBLE_HOLD_WEIGHT;
    static thread_local EditableFloat DRIBBLE_SLOW_WEIGHT;
    static thread_local EditableFloat DRIBBLE_ADVANCE_WEIGHT;
    static thread_local EditableFloat DRIBBLE_WIDE_WEIGHT;
    static thread_local EditableFloat DRIBBLE_INSIDE_WEIGHT;
    static thread_local EditableFloat DRIBBLE_CUT_INSIDE_WEIGHT;
    static thread_local EditableFloat DRIBBLE_KNOCK_AND_RUN_WEIGHT;
    static thread_local EditableFloat DRIBBLE_TAKE_ON_WEIGHT;
    static thread_local EditableFloat DRIBBLE_AROUND_KEEPER_WEIGHT;
    static thread_local EditableFloat DRIBBLE_CHAIN_RECOVER_TIME;
    static thread_local EditableFloat DRIBBLE_CHAIN_INCREASE_TIME;
    static thread_local EditableFloat DRIBBLE_CHAIN_IMPACT;
    static thread_local EditableFloat DRIBBLE_THROUGH_ON_GOAL_MULTIPLIER;
    static thread_local EditableFloat SPACE_BALL_TARGET_PLAYER_SPACE_RADIUS;
    static thread_local EditableFloat LONG_BALL_FLOOR_CHANCE_TO_CONTEST;
    static thread_local EditableFloat LONG_BALL_HEAD_CHANCE_TO_CONTEST;
    static thread_local EditableFloat SPACE_BALL_FLOOR_CHANCE_TO_CONTEST;
    static thread_local EditableFloat SPACE_BALL_HEAD_CHANCE_TO_CONTEST;
    static thread_local EditableFloat KICK_OFFSET_DISTANCE;
    static thread_local EditableFloat KICK_OFFSET_ANGLE;
    static thread_local EditableFloat SHOOT_FIRST_TIME_FACING_ANGLE;
    static thread_local EditableFloat SHOOT_FIRST_TIME_MOVEMENT_ANGLE;
    static thread_local EditableFloat PRESSURE_PLAYER_DISTANCE;
    static thread_local EditableFloat PRESSURE_PLAYER_CLOSE_DISTANCE;
    static thread_local EditableFloat PRESSURE_PLAYER_CLOSE_START;
    static thread_local EditableFloat PRESSURE_PLAYER_ESTIMATED_SPEED;
    static thread_local EditableFloat PRESSURE_PLAYER_THREAT_DOUBLE_UP;
    static thread_local EditableFloat PRESSURE_PLAYER_MIN_SPEED_LOW;
    static thread_local EditableFloat PRESSURE_PLAYER_MIN_SPEED_HIGH;
    static thread_local EditableFloat PRESSURE_PLAYER_MAX_SPEED_LOW;
    static thread_local EditableFloat PRESSURE_PLAYER_MAX_SPEED_HIGH;
    static thread_local EditableFloat PRESSURE_PLAYER_SMOOTHNESS_MARKING_THREAT;
    static thread_local EditableFloat PRESSURE_PLAYER_SMOOTHNESS_PERSONAL_THREAT;
    static thread_local EditableFloat PRESSURE_PLAYER_FINAL_THIRD_MULTIPLIER;
    static thread_local EditableFloat MARKING_LOOSE_DISTANCE;
    static thread_local EditableFloat MARKING_TIGHT_DISTANCE;
    static thread_local EditableFloat MARKING_LOOSE_SMOOTHNESS_MIN;
    static thread_local EditableFloat MARKING_LOOSE_SMOOTHNESS_MAX;
    static thread_local EditableFloat MARKING_TIGHT_SMOOTHNESS;
    static thread_local EditableFloat TACKLING_DRIBBLER_SKILL_WEIGHT;
    static thread_local EditableFloat TACKLING_DRIBBLER_SKILL_SKEW;
    static thread_local EditableFloat TACKLING_DRIBBLER_WINNER_PREFERENCE;
    static thread_local EditableFloat TACKLING_TACKLER_SKILL_WEIGHT;
    static thread_local EditableFloat TACKLING_SUCCESS_AVERAGE;
    static thread_local EditableFloat AREA_INTERCEPT_MIN_CHANCE;
    static thread_local EditableFloat AREA_INTERCEPT_MAX_CHANCE;
    static thread_local EditableFloat AREA_INTERCEPT_LOW_RATING;
    static thread_local EditableFloat AREA_INTERCEPT_HIGH_RATING;
    static thread_local EditableFloat PLAN_SCORE_FUZZ_LOW_RATED_MIN;
    static thread_local EditableFloat PLAN_SCORE_FUZZ_LOW_RATED_MAX;
    static thread_local EditableFloat PLAN_SCORE_FUZZ_HIGH_RATED_MIN;
    static thread_local EditableFloat PLAN_SCORE_FUZZ_HIGH_RATED_MAX;
    static thread_local EditableFloat PLAN_DECISION_LOW_RATED_FUZZ;
    static thread_local EditableFloat PLAN_DECISION_HIGH_RATED_FUZZ;
    static thread_local EditableFloat CONFIG_MAX_TURN_SPEED;
    static thread_local EditableFloat FREE_BALL_CONTEST_DISTANCE;
    static thread_local EditableFloat WORK_DONE_STRENGTH;
    static thread_local EditableFloat STRUCTURE_MIN_DISTANCE;
    static thread_local EditableFloat STRUCTURE_MAX_DISTANCE;
    static thread_local EditableFloat STRUCTURE_PATIENCE_IMPACT_MIN;
    static thread_local EditableFloat STRUCTURE_PATIENCE_IMPACT_MAX;
    static thread_local EditableFloat STRUCTURE_COUNTER_ATTACK;
    static thread_local EditableFloat TEAM_ENERGY_MIN;
    static thread_local EditableFloat TEAM_ENERGY_MAX;
    static thread_local EditableFloat TEAM_ENERGY_PATIENCE_IMPACT_MIN;
    static thread_local EditableFloat TEAM_ENERGY_PATIENCE_IMPACT_MAX;
    static thread_local EditableFloat PATIENCE_PASS_DISTANCE;
    static thread_local EditableFloat PATIENCE_PASS_DECREASE_THRESHOLD;
    static thread_local EditableFloat PATIENCE_PASS_INCREASE_MAX;
    static thread_local EditableFloat PATIENCE_PASS_DECREASE_MAX;
    static thread_local EditableFloat PATIENCE_PASS_IMPACT;
    static thread_local EditableFloat PATIENCE_SHOOT_IMPACT;
    static thread_local EditableFloat PATIENCE_LONG_BALL_IMPACT;
    static thread_local EditableFloat PATIENCE_SPACE_BALL_IMPACT;
    static thread_local EditableFloat PATIENCE_BASE_TIME;
    static thread_local EditableFloat PATIENCE_WINNING_MENTALITY;
    static thread_local EditableFloat PATIENCE_LOSING_MENTALITY;
    static thread_local EditableFloat PATIENCE_RECHARGE_MINUTES;
    static thread_local EditableFloat SHOOT_ACCURACY_WEIGHT;
    static thread_local EditableFloat SHOOT_SKILL_SCALE;
    static thread_local EditableFloat PLAYER_ATTRIBUTE_SKEW;

    static constexpr float ENERGY_DRIBBLE_THRESHOLD = 0.8f;
    static constexpr float ENERGY_DRIBBLE_IMPACT = 0.5f;
    static constexpr float ENERGY_OFF_BALL_RUN_THRESHOLD = 0.4f;
    static constexpr float ENERGY_TOP_SPEED_IMPACT = 0.8f;

    // Working weights read by the on-ball scorers; they hold the values
    // prepared for the last player personalised (until the first
    // preparation, their own initial values).
    static thread_local Ref<DecisionWeight> MODDED_CROSS_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_CLEAR_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_CLEAR_PANIC_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_PASS_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_BACKPASS_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_LONGBALL_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_SPACEBALL_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_THROUGH_BALL_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_HOLD_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_STANDOFF_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_CATCH_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_PUNCH_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_DRIBBLE_WEIGHT;
    static thread_local Ref<DecisionWeight> MODDED_SHOOT_WEIGHT;

    // The attributes of the player being personalised; none until the first call.
    static thread_local Ref<SeFixtureInfo::SePlayerInfo> attr;
    static thread_local SeFixtureInfo::PlayerAttributeCombo attrCombo;
    static thread_local PersonalWeightFactors factors;

    static constexpr int lowerRatingLimit = 50;
    static constexpr int upperRatingLimit = 85;

    // 1 "openplay", 2 "header", 3 "corner".
    static const std::map<int, std::string> goalTypes;
    // Shooting limits and other AI figures by name.
    static const std::map<std::string, float> aiDefines;
    // Speeds in m/s: "walk", "jog", "sprint", "back".
    static const std::map<std::string, float> movements;

    // Prepares the fourteen working weights for a player about to choose an
    // on-ball action: base values, role factors, personal factors, then the
    // damping near the opposition goal. Throws std::invalid_argument, leaving
    // the weights as they were, for a player without attribute or set-up
    // records, side, opposition or engine root with a set-up and pitch places.
    static void ModDecisionWeights(cPlayer* player, v3d* ballPosition);
    // The same from the values it reads of the player: his current tactical
    // role, his attribute record, his set-up rating, the goal his side
    // attacks and the set-up's penalty-spot distance.
    static void ModDecisionWeights(MatchdayTacticsData::PlayerRoles role, SeFixtureInfo::SePlayerInfo* attributes,
                                   int rating, v3d* ballPosition, v3d* oppositionGoal, float penaltySpot);

    static void PersonaliseDecisionWeights(cPlayer* player);
    // Keeps the record in `attr`. Throws std::invalid_argument without one.
    static void PersonaliseDecisionWeights(SeFixtureInfo::SePlayerInfo* attributes, int rating);

    // Multiplies the weight by the personal factor of the working combination.
    static void AdjustPersonalMod(DecisionWeight* decision) {
        decision->ModPersonal(GetPersonalWeight(attrCombo.GetComboResult(), factors));
    }
    static float GetPersonalWeight(float attribute, const PersonalWeightFactors& factors);

private:
    static void ResetDecisionWeights();
    static void ModPositionWeights(MatchdayTacticsData::PlayerRoles role);
    static void DampNearGoal(v3d* ballPosition, v3d* oppositionGoal, float penaltySpot);
    static void personalise(DecisionWeight* decision, float resultMin, float resultMax, float attributeMin,
                            float attributeMedian, float attributeMax) {
        factors.SetResultLimits(resultMin, resultMax);
        factors.SetAttributeLimits(attributeMin, attributeMedian, attributeMax);
        AdjustPersonalMod(decision);
    }
};

}  // namespace ME
