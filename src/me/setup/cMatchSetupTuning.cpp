/*
 * Holds the values behind the AI's choices and prepares the fourteen working decision weights for
 * one player at a time. A preparation resets the weights to their adjustable bases, applies
 * factors for the player's role, multiplies in factors drawn from his attributes, and finally
 * damps passing and clearing when the ball is near the opposition goal. The steps build on one
 * another's results, so their order matters and the reset has to come first. Weights, attribute
 * combination and factor limits are per-thread statics, so a preparation replaces the previous
 * player's results on that thread. The lookup maps are constant and shared by all threads.
 */
#include "me/setup/cMatchSetupTuning.h"

#include "me/setup/cMatchSetup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ME {

// Each thread starts with its own copy at the value given here, so adjusting one on a thread
// leaves the others unchanged. This value and the thirteen after it are copied into the matching
// working weights by ResetDecisionWeights.
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_WEIGHT{2200.0f};
thread_local EditableFloat cMatchSetupTuning::HOLD_WEIGHT{20000.0f};
thread_local EditableFloat cMatchSetupTuning::STANDOFF_WEIGHT{200.0f};
thread_local EditableFloat cMatchSetupTuning::PASS_WEIGHT{70.0f};
thread_local EditableFloat cMatchSetupTuning::BACKPASS_WEIGHT{1800.0f};
thread_local EditableFloat cMatchSetupTuning::LONGBALL_WEIGHT{1.5f};
thread_local EditableFloat cMatchSetupTuning::SPACEBALL_WEIGHT{2000.0f};
thread_local EditableFloat cMatchSetupTuning::THROUGH_BALL_WEIGHT{2000.0f};
thread_local EditableFloat cMatchSetupTuning::CROSS_WEIGHT{1500.0f};
thread_local EditableFloat cMatchSetupTuning::SHOOT_WEIGHT{2000.0f};
thread_local EditableFloat cMatchSetupTuning::CLEAR_WEIGHT{750.0f};
thread_local EditableFloat cMatchSetupTuning::CLEAR_PANIC_WEIGHT{80.0f};
thread_local EditableFloat cMatchSetupTuning::CATCH_WEIGHT{1.0f};
thread_local EditableFloat cMatchSetupTuning::PUNCH_WEIGHT{1.0f};
// From here down to PLAYER_ATTRIBUTE_SKEW the values play no part in preparing the working
// weights. Names ending in WEIGHT among them, such as the DRIBBLE_ variants, have no MODDED_
// counterpart.
thread_local EditableFloat cMatchSetupTuning::CLEAR_PANIC_CHANCE{0.5f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_BYLINE_WEIGHT{0.9f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_HOLD_WEIGHT{1.2f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_SLOW_WEIGHT{1.4f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_ADVANCE_WEIGHT{1.1f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_WIDE_WEIGHT{1.0f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_INSIDE_WEIGHT{1.0f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_CUT_INSIDE_WEIGHT{1.1f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_KNOCK_AND_RUN_WEIGHT{1.1f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_TAKE_ON_WEIGHT{1.0f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_AROUND_KEEPER_WEIGHT{1.0f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_CHAIN_RECOVER_TIME{10.0f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_CHAIN_INCREASE_TIME{3.0f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_CHAIN_IMPACT{0.85f};
thread_local EditableFloat cMatchSetupTuning::DRIBBLE_THROUGH_ON_GOAL_MULTIPLIER{1.5f};
thread_local EditableFloat cMatchSetupTuning::SPACE_BALL_TARGET_PLAYER_SPACE_RADIUS{5.0f};
thread_local EditableFloat cMatchSetupTuning::LONG_BALL_FLOOR_CHANCE_TO_CONTEST{1.0f};
thread_local EditableFloat cMatchSetupTuning::LONG_BALL_HEAD_CHANCE_TO_CONTEST{1.0f};
thread_local EditableFloat cMatchSetupTuning::SPACE_BALL_FLOOR_CHANCE_TO_CONTEST{1.0f};
thread_local EditableFloat cMatchSetupTuning::SPACE_BALL_HEAD_CHANCE_TO_CONTEST{0.5f};
thread_local EditableFloat cMatchSetupTuning::KICK_OFFSET_DISTANCE{1.0f};
thread_local EditableFloat cMatchSetupTuning::KICK_OFFSET_ANGLE{30.0f};
thread_local EditableFloat cMatchSetupTuning::SHOOT_FIRST_TIME_FACING_ANGLE{90.0f};
thread_local EditableFloat cMatchSetupTuning::SHOOT_FIRST_TIME_MOVEMENT_ANGLE{50.0f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_DISTANCE{5.0f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_CLOSE_DISTANCE{4.0f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_CLOSE_START{5.0f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_ESTIMATED_SPEED{0.85f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_THREAT_DOUBLE_UP{0.99f};
// The minimum lies below the maximum at both ends, 0.35 under 0.45 and 0.8 under 1.0; changing one
// of the four means checking its partner.
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_MIN_SPEED_LOW{0.35f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_MIN_SPEED_HIGH{0.8f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_MAX_SPEED_LOW{0.45f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_MAX_SPEED_HIGH{1.0f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_SMOOTHNESS_MARKING_THREAT{0.19f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_SMOOTHNESS_PERSONAL_THREAT{0.2f};
thread_local EditableFloat cMatchSetupTuning::PRESSURE_PLAYER_FINAL_THIRD_MULTIPLIER{1.3f};
thread_local EditableFloat cMatchSetupTuning::MARKING_LOOSE_DISTANCE{5.0f};
thread_local EditableFloat cMatchSetupTuning::MARKING_TIGHT_DISTANCE{4.5f};
thread_local EditableFloat cMatchSetupTuning::MARKING_LOOSE_SMOOTHNESS_MIN{0.2f};
thread_local EditableFloat cMatchSetupTuning::MARKING_LOOSE_SMOOTHNESS_MAX{0.75f};
thread_local EditableFloat cMatchSetupTuning::MARKING_TIGHT_SMOOTHNESS{0.9f};
thread_local EditableFloat cMatchSetupTuning::TACKLING_DRIBBLER_SKILL_WEIGHT{1.0f};
thread_local EditableFloat cMatchSetupTuning::TACKLING_DRIBBLER_SKILL_SKEW{1.5f};
thread_local EditableFloat cMatchSetupTuning::TACKLING_DRIBBLER_WINNER_PREFERENCE{1.2f};
thread_local EditableFloat cMatchSetupTuning::TACKLING_TACKLER_SKILL_WEIGHT{1.0f};
thread_local EditableFloat cMatchSetupTuning::TACKLING_SUCCESS_AVERAGE{0.5f};
thread_local EditableFloat cMatchSetupTuning::AREA_INTERCEPT_MIN_CHANCE{0.5f};
thread_local EditableFloat cMatchSetupTuning::AREA_INTERCEPT_MAX_CHANCE{1.0f};
thread_local EditableFloat cMatchSetupTuning::AREA_INTERCEPT_LOW_RATING{0.1f};
thread_local EditableFloat cMatchSetupTuning::AREA_INTERCEPT_HIGH_RATING{0.7f};
// The low-rated band is both higher and wider than the high-rated one: 150 to 600 against 50 to
// 300.
thread_local EditableFloat cMatchSetupTuning::PLAN_SCORE_FUZZ_LOW_RATED_MIN{150.0f};
thread_local EditableFloat cMatchSetupTuning::PLAN_SCORE_FUZZ_LOW_RATED_MAX{600.0f};
thread_local EditableFloat cMatchSetupTuning::PLAN_SCORE_FUZZ_HIGH_RATED_MIN{50.0f};
thread_local EditableFloat cMatchSetupTuning::PLAN_SCORE_FUZZ_HIGH_RATED_MAX{300.0f};
thread_local EditableFloat cMatchSetupTuning::PLAN_DECISION_LOW_RATED_FUZZ{0.15f};
thread_local EditableFloat cMatchSetupTuning::PLAN_DECISION_HIGH_RATED_FUZZ{0.0f};
thread_local EditableFloat cMatchSetupTuning::CONFIG_MAX_TURN_SPEED{3.0f};
thread_local EditableFloat cMatchSetupTuning::FREE_BALL_CONTEST_DISTANCE{4.0f};
thread_local EditableFloat cMatchSetupTuning::WORK_DONE_STRENGTH{1.3f};
thread_local EditableFloat cMatchSetupTuning::STRUCTURE_MIN_DISTANCE{4.0f};
thread_local EditableFloat cMatchSetupTuning::STRUCTURE_MAX_DISTANCE{15.0f};
thread_local EditableFloat cMatchSetupTuning::STRUCTURE_PATIENCE_IMPACT_MIN{0.0f};
thread_local EditableFloat cMatchSetupTuning::STRUCTURE_PATIENCE_IMPACT_MAX{0.14f};
thread_local EditableFloat cMatchSetupTuning::STRUCTURE_COUNTER_ATTACK{0.3f};
thread_local EditableFloat cMatchSetupTuning::TEAM_ENERGY_MIN{0.2f};
thread_local EditableFloat cMatchSetupTuning::TEAM_ENERGY_MAX{0.75f};
thread_local EditableFloat cMatchSetupTuning::TEAM_ENERGY_PATIENCE_IMPACT_MIN{0.02f};
thread_local EditableFloat cMatchSetupTuning::TEAM_ENERGY_PATIENCE_IMPACT_MAX{0.08f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_PASS_DISTANCE{20.0f};
// The two decrease figures are stored with a minus sign, while the increase limit is positive, so
// the sign is part of the value.
thread_local EditableFloat cMatchSetupTuning::PATIENCE_PASS_DECREASE_THRESHOLD{-5.0f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_PASS_INCREASE_MAX{0.3f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_PASS_DECREASE_MAX{-1.0f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_PASS_IMPACT{0.08f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_SHOOT_IMPACT{0.5f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_LONG_BALL_IMPACT{0.1f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_SPACE_BALL_IMPACT{0.1f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_BASE_TIME{6.0f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_WINNING_MENTALITY{3.0f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_LOSING_MENTALITY{-1.5f};
thread_local EditableFloat cMatchSetupTuning::PATIENCE_RECHARGE_MINUTES{2.0f};
thread_local EditableFloat cMatchSetupTuning::SHOOT_ACCURACY_WEIGHT{10.0f};
thread_local EditableFloat cMatchSetupTuning::SHOOT_SKILL_SCALE{1.4f};
thread_local EditableFloat cMatchSetupTuning::PLAYER_ATTRIBUTE_SKEW{1.3f};

// These starting values hold only until the first preparation on the thread, and nine of the
// fourteen differ from the bases. The pass weight, for example, starts at 120 but is reset to 70,
// and the back pass starts at 3000 but is reset to 1800. To change what a prepared player gets,
// edit the base and not the figure here.
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_CROSS_WEIGHT = makeRef<DecisionWeight>(1500.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_CLEAR_WEIGHT = makeRef<DecisionWeight>(565.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_CLEAR_PANIC_WEIGHT = makeRef<DecisionWeight>(65.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_PASS_WEIGHT = makeRef<DecisionWeight>(120.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_BACKPASS_WEIGHT = makeRef<DecisionWeight>(3000.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_LONGBALL_WEIGHT = makeRef<DecisionWeight>(0.3f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_SPACEBALL_WEIGHT = makeRef<DecisionWeight>(12.5f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_THROUGH_BALL_WEIGHT = makeRef<DecisionWeight>(12.5f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_HOLD_WEIGHT = makeRef<DecisionWeight>(20000.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_STANDOFF_WEIGHT = makeRef<DecisionWeight>(200.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_CATCH_WEIGHT = makeRef<DecisionWeight>(1.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_PUNCH_WEIGHT = makeRef<DecisionWeight>(1.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_DRIBBLE_WEIGHT = makeRef<DecisionWeight>(2600.0f);
thread_local Ref<DecisionWeight> cMatchSetupTuning::MODDED_SHOOT_WEIGHT = makeRef<DecisionWeight>(3000.0f);

// Stays set after a personalisation ends, so it names the last player handled on this thread and
// not necessarily the one now acting.
thread_local Ref<SeFixtureInfo::SePlayerInfo> cMatchSetupTuning::attr;
// Scratch space refilled for each weight. After a full personalisation it still holds the catching
// combination, which is what a separate AdjustPersonalMod call would then use.
thread_local SeFixtureInfo::PlayerAttributeCombo cMatchSetupTuning::attrCombo;
// The limits are all zero until personalise first sets them, and afterwards they keep those of the
// last weight handled.
thread_local cMatchSetupTuning::PersonalWeightFactors cMatchSetupTuning::factors;

// Being const, this map and the two below cannot be read with operator[]; use find, or at, which
// throws std::out_of_range for an unknown key.
const std::map<int, std::string> cMatchSetupTuning::goalTypes = {{1, "openplay"}, {2, "header"}, {3, "corner"}};

// Keys are compared letter by letter, so a lookup must repeat the spelling used here. The shares
// for shots from outside the box that go off target, are blocked, are saved or score add up to 1
// (0.45 + 0.31 + 0.21 + 0.03); changing one means rebalancing the others. The error limits noted
// as fractions of pi are angles in radians, pi / 8 being 22.5 degrees.
const std::map<std::string, float> cMatchSetupTuning::aiDefines = {
    {"crossFKDistX", 20.0f},
    {"crossFKDistY", 25.0f},
    {"directFKDistMin", 25.0f},
    {"directFKDistMax", 30.0f},
    {"maxHeightKick", 0.2f},
    {"maxHeightVolley", 0.8f},
    {"maxHeightDivingHeader", 1.2f},
    {"maxDistTapIn", 2.0f},
    {"outPostTapIn", 1.0f},
    {"inPostAimTapIn", 1.0f},
    {"noCurlDistX", 5.0f},
    {"maxDistPlaced", 20.0f},
    {"maxDistShot", 30.0f},
    {"maxDistVolley", 20.0f},
    {"maxAboveHeadHeader", 0.3f},
    {"maxDistHeader", 12.0f},
    {"maxShotDist", 28.0f},
    {"maxShotWidth", 15.0f},
    {"maxHeaderDist", 12.0f},
    {"maxHeaderWidth", 9.0f},
    {"narrowShotDist", 2.0f},
    {"narrowShotAllowedWidth", 8.0f},
    {"neverShootNarrowDist", 0.3f},
    {"maxShotErrH", 0.3926991f},        // pi / 8
    {"maxShotErrV", 0.19634955f},       // pi / 16
    {"maxHeadedShotErrV", 0.5235988f},  // pi / 6
    {"maxShotErrPower", 0.5f},
    {"percShotsOutBox", 0.45f},
    {"shotsOutBoxOffTarget", 0.45f},
    {"shotsOutBoxBlocked", 0.31f},
    {"shotsOutBoxSaved", 0.21f},
    {"shotsOutBoxScored", 0.03f},
    {"shotsOutsideBoxSavedMin", 0.7f},
    {"shotsOutisdeBoxSavedMax", 1.0f},
    {"maxTackleReachDistance", 1.0f},
    {"challengeWinChance", 0.2f},
};

// The backward speed is negative, so comparing it with the others by size needs its absolute
// value.
const std::map<std::string, float> cMatchSetupTuning::movements = {
    {"walk", 2.0f}, {"jog", 6.0f}, {"sprint", 12.0f}, {"back", -5.0f}};

// Runs the whole preparation in its required order. Calling it again for the same player starts
// afresh from the bases, so factors do not pile up.
void cMatchSetupTuning::ModDecisionWeights(MatchdayTacticsData::PlayerRoles role,
                                           SeFixtureInfo::SePlayerInfo* attributes, int rating, v3d* ballPosition,
                                           v3d* oppositionGoal, float penaltySpot) {
    // Both checks come before the reset so that a throw leaves the weights as they were. The later
    // steps repeat them, but by then the reset and role factors would already have been applied.
    if (!attributes) throw std::invalid_argument("cMatchSetup::ModDecisionWeights: no attribute record");
    if (!ballPosition || !oppositionGoal)
        throw std::invalid_argument("cMatchSetup::ModDecisionWeights: ball position and opposition goal are needed");
    // Without this the factors below would be applied on top of the previous player's role,
    // attributes and damping.
    ResetDecisionWeights();
    ModPositionWeights(role);
    PersonaliseDecisionWeights(attributes, rating);
    // Kept last because it scales the finished values directly, whatever role and attributes have
    // made of them.
    DampNearGoal(ballPosition, oppositionGoal, penaltySpot);
}

// Adjusts twelve of the fourteen weights; holding and standing off get no personal factor. It does
// not reset the weights, so calling it alone multiplies into whatever they hold, and calling it
// twice applies the factors twice.
void cMatchSetupTuning::PersonaliseDecisionWeights(SeFixtureInfo::SePlayerInfo* attributes, int rating) {
    if (!attributes) throw std::invalid_argument("cMatchSetup::PersonaliseDecisionWeights: no attribute record");
    attr = attributes;
    const SeFixtureInfo::SePlayerInfo& a = *attr;
    // The clamp keeps the floor below within 0 to 1: a rating of 50 gives 1, 68 gives about 0.49
    // and 85 gives 0, whereas an unclamped 92 would give -0.2. The casts matter too, since integer
    // division would yield 0 for every rating from 50 to 84.
    rating = std::clamp(rating, lowerRatingLimit, upperRatingLimit);
    // A player rated at the lower limit or below always counts 1 here; one at
    // the upper limit or above counts his long passing alone.
    const float ratingFloor = 1.0f - static_cast<float>(rating - lowerRatingLimit) /
                                         static_cast<float>(upperRatingLimit - lowerRatingLimit);
    // An alias for the shared combination. Each block below empties it, adds its weighted
    // attributes and lets personalise turn the result into one factor; skipping a Reset would
    // carry the previous block's attributes into the next weight.
    SeFixtureInfo::PlayerAttributeCombo& c = attrCombo;

    c.Reset();
    c.AddAverage(a.dribbling, a.pace, 1.0f);
    c.Add(a.stamina, 0.2f);
    c.Add(a.flair, 0.1f);
    // Dribbling has the widest range, up to 1.2, where the other weights stop at 1.1. The lower
    // limit is 0.8 throughout.
    personalise(MODDED_DRIBBLE_WEIGHT, 0.8f, 1.2f, 0.1f, 0.4f, 0.8f);

    c.Reset();
    c.Add(a.passing, 1.0f);
    c.Add(a.creativity, 0.2f);
    personalise(MODDED_PASS_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    c.Reset();
    c.Add(a.passing, 1.0f);
    c.Add(a.concentration, 0.3f);
    personalise(MODDED_BACKPASS_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    c.Reset();
    // The rating floor stands in for long passing when it is the better of the two, so lower-rated
    // players are not put off long balls by a poor long-passing attribute.
    c.AddBest(a.longPassing, ratingFloor, 1.0f);
    c.Add(a.passing, 0.2f);
    c.Add(a.crossing, 0.1f);
    personalise(MODDED_LONGBALL_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    c.Reset();
    c.Add(a.crossing, 1.0f);
    c.Add(a.passing, 0.2f);
    c.Add(a.longPassing, 0.1f);
    personalise(MODDED_CROSS_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    // Clearing is built from inverse entries, so the attributes that favour keeping the ball count
    // the other way here.
    c.Reset();
    c.AddInverse(a.composure, 1.0f);
    c.AddInverse(a.passing, 0.4f);
    c.AddInverse(a.creativity, 0.3f);
    personalise(MODDED_CLEAR_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    // Same attributes, shares and limits as the plain clearance, so both weights receive the same
    // personal factor and this step leaves their ratio unchanged. Keep the two blocks in step if
    // that should remain so.
    c.Reset();
    c.AddInverse(a.composure, 1.0f);
    c.AddInverse(a.passing, 0.4f);
    c.AddInverse(a.creativity, 0.3f);
    personalise(MODDED_CLEAR_PANIC_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    c.Reset();
    c.Add(a.longPassing, 1.0f);
    c.Add(a.creativity, 0.8f);
    c.Add(a.flair, 0.5f);
    personalise(MODDED_SPACEBALL_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    // The two passing skills at 0.5 each carry together the share that long passing has alone in
    // the block above, while creativity and flair count for more.
    c.Reset();
    c.Add(a.longPassing, 0.5f);
    c.Add(a.passing, 0.5f);
    c.Add(a.creativity, 0.9f);
    c.Add(a.flair, 0.7f);
    personalise(MODDED_THROUGH_BALL_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    c.Reset();
    c.Add(a.finishing, 1.0f);
    c.Add(a.composure, 0.3f);
    c.Add(a.longshots, 0.2f);
    c.Add(a.flair, 0.2f);
    personalise(MODDED_SHOOT_WEIGHT, 0.8f, 1.1f, 0.1f, 0.4f, 0.8f);

    // The two goalkeeping weights pass a median of 0.6, where the other ten pass 0.4.
    c.Reset();
    c.Add(a.aerialAbility, 1.0f);
    c.Add(a.commandOfArea, 0.8f);
    personalise(MODDED_PUNCH_WEIGHT, 0.8f, 1.1f, 0.1f, 0.6f, 0.8f);

    c.Reset();
    c.Add(a.handling, 1.0f);
    c.Add(a.commandOfArea, 0.6f);
    c.Add(a.composure, 0.3f);
    c.Add(a.control, 0.2f);
    personalise(MODDED_CATCH_WEIGHT, 0.8f, 1.1f, 0.1f, 0.6f, 0.8f);
}

// Turns an attribute result into a multiplier around 1. It reads only its arguments, so it can be
// called without touching the shared state.
float cMatchSetupTuning::GetPersonalWeight(float attribute, const PersonalWeightFactors& limits) {
    const float s = cGameutil::GetScoreBetweenLimits(attribute, limits.attributeMin, limits.attributeMedian,
                                                     limits.attributeMax);
    // The two slopes meet at 1 when the score is 0, which leaves the weight unchanged. With limits
    // 0.8 and 1.2, a score of -1 gives 0.8, -0.5 gives 0.9, 0.5 gives 1.1 and 1 gives 1.2. The
    // score itself is not clamped here, so staying within the limits depends on it lying between
    // -1 and 1.
    if (s < 0.0f) return 1.0f + s * (1.0f - limits.resultMin);
    return 1.0f + s * (limits.resultMax - 1.0f);
}

// Covers all fourteen working weights. A weight added to the set needs a line here, or its factors
// would build up from one player to the next. The bases are read on each call, so an adjusted base
// counts from the next preparation on this thread.
void cMatchSetupTuning::ResetDecisionWeights() {
    MODDED_CROSS_WEIGHT->Reset(CROSS_WEIGHT.Value());
    MODDED_CLEAR_WEIGHT->Reset(CLEAR_WEIGHT.Value());
    MODDED_CLEAR_PANIC_WEIGHT->Reset(CLEAR_PANIC_WEIGHT.Value());
    MODDED_PASS_WEIGHT->Reset(PASS_WEIGHT.Value());
    MODDED_BACKPASS_WEIGHT->Reset(BACKPASS_WEIGHT.Value());
    MODDED_LONGBALL_WEIGHT->Reset(LONGBALL_WEIGHT.Value());
    MODDED_SPACEBALL_WEIGHT->Reset(SPACEBALL_WEIGHT.Value());
    MODDED_THROUGH_BALL_WEIGHT->Reset(THROUGH_BALL_WEIGHT.Value());
    MODDED_HOLD_WEIGHT->Reset(HOLD_WEIGHT.Value());
    MODDED_STANDOFF_WEIGHT->Reset(STANDOFF_WEIGHT.Value());
    MODDED_CATCH_WEIGHT->Reset(CATCH_WEIGHT.Value());
    MODDED_PUNCH_WEIGHT->Reset(PUNCH_WEIGHT.Value());
    MODDED_DRIBBLE_WEIGHT->Reset(DRIBBLE_WEIGHT.Value());
    MODDED_SHOOT_WEIGHT->Reset(SHOOT_WEIGHT.Value());
}

// Only clearing, long ball, dribbling, passing, space ball, back pass and holding ever receive a
// role factor; the other seven weights are the same for every role at this stage.
void cMatchSetupTuning::ModPositionWeights(MatchdayTacticsData::PlayerRoles role) {
    using R = MatchdayTacticsData::PlayerRoles;
    switch (role) {
        case R::STOPPER:
            // The panic clearance gets no role factor, so for a stopper this shifts plain clearing
            // relative to it.
            MODDED_CLEAR_WEIGHT->ModPosition(1.05f);
            MODDED_LONGBALL_WEIGHT->ModPosition(1.05f);
            MODDED_DRIBBLE_WEIGHT->ModPosition(0.8f);
            break;
        case R::GENERAL_DEF:
            MODDED_DRIBBLE_WEIGHT->ModPosition(0.8f);
            break;
        case R::BALL_PLAYING_DEF:
            MODDED_PASS_WEIGHT->ModPosition(1.05f);
            MODDED_SPACEBALL_WEIGHT->ModPosition(1.05f);
            MODDED_DRIBBLE_WEIGHT->ModPosition(0.9f);
            break;
        case R::WING_BACK:
            MODDED_DRIBBLE_WEIGHT->ModPosition(1.1f);
            break;
        case R::BALL_WINNING_MID:
            MODDED_BACKPASS_WEIGHT->ModPosition(1.1f);
            MODDED_SPACEBALL_WEIGHT->ModPosition(0.8f);
            break;
        // Both playmaker roles share one factor; the advanced playmaker has a case of his own
        // because his dribbling and back passing change as well.
        case R::DEEP_LYING_PLAYMAKER:
        case R::PLAYMAKER:
            MODDED_SPACEBALL_WEIGHT->ModPosition(1.05f);
            break;
        case R::BOX_TO_BOX:
            MODDED_DRIBBLE_WEIGHT->ModPosition(1.05f);
            break;
        case R::WINGER:
            // The same back-pass factor as the wide forward below; the two roles differ in
            // dribbling, 1.1 here against 1.05 there.
            MODDED_BACKPASS_WEIGHT->ModPosition(0.7f);
            MODDED_DRIBBLE_WEIGHT->ModPosition(1.1f);
            break;
        case R::ADV_PLAYMAKER:
            MODDED_SPACEBALL_WEIGHT->ModPosition(1.05f);
            MODDED_DRIBBLE_WEIGHT->ModPosition(1.1f);
            MODDED_BACKPASS_WEIGHT->ModPosition(0.8f);
            break;
        case R::SUPPORT_STRIKER:
        case R::FINISHER:
        case R::GENERAL_FORWARD:
            MODDED_DRIBBLE_WEIGHT->ModPosition(1.1f);
            break;
        case R::TARGET_MAN:
            // The one place where holding departs from its base, since neither the personal
            // factors nor the damping touch it.
            MODDED_HOLD_WEIGHT->ModPosition(1.2f);
            break;
        case R::WIDE_FORWARD:
            MODDED_BACKPASS_WEIGHT->ModPosition(0.7f);
            MODDED_DRIBBLE_WEIGHT->ModPosition(1.05f);
            break;
        case R::DEEP_LYING_FORWARD:
            MODDED_PASS_WEIGHT->ModPosition(1.05f);
            MODDED_DRIBBLE_WEIGHT->ModPosition(1.1f);
            break;
        // A role added to the enumeration lands here and keeps its base weights until it is given
        // a case.
        default:  // full backs, general and wide midfielders, keepers: unchanged
            break;
    }
}

// Compares squared distances, which avoids a square root: with the penalty spot at 11, a ball 10
// away gives 100 against 121 and is damped. A ball exactly at the spot's distance is not, and a
// distance of 0 switches the damping off.
void cMatchSetupTuning::DampNearGoal(v3d* ballPosition, v3d* oppositionGoal, float penaltySpot) {
    if (!ballPosition || !oppositionGoal)
        throw std::invalid_argument("cMatchSetup::ModDecisionWeights: ball position and opposition goal are needed");
    // Close to goal the side shoots or dribbles rather than passing it about.
    if (v3d::distSquared(ballPosition, oppositionGoal) >= penaltySpot * penaltySpot) return;
    // All seven weights shrink by the same factor, so their order among themselves survives while
    // they fall far behind shooting and dribbling. A pass weight of 70 becomes 0.7. Since this
    // multiplies in place, a second call without a reset would shrink them again.
    MODDED_BACKPASS_WEIGHT->value *= 0.01f;
    MODDED_PASS_WEIGHT->value *= 0.01f;
    MODDED_THROUGH_BALL_WEIGHT->value *= 0.01f;
    MODDED_SPACEBALL_WEIGHT->value *= 0.01f;
    MODDED_LONGBALL_WEIGHT->value *= 0.01f;
    MODDED_CROSS_WEIGHT->value *= 0.01f;
    // Only the plain clearance is damped; the panic clearance keeps its value near goal, as do
    // holding, standing off, catching and punching.
    MODDED_CLEAR_WEIGHT->value *= 0.01f;
}

}  // namespace ME
