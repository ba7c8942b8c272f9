#pragma once
// The player's compiled-in constants and the class-wide run-offset tables.
// cPlayer derives from this, so they read as members of the player.
//
// Offsets are (x along the attacking direction, y across, 0) in metres;
// entry 0 is always "stay". Each entry is its own vector object, built once
// per thread on first use; callers copy an entry before changing it.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <array>
#include <cstdint>

namespace ME {

struct cPlayerConstants {
    // Off-ball run tables (show for pass, look for space, support the player on the ball).
    static thread_local const std::array<Ref<v3d>, 10> showForBallOffsets;
    static thread_local const std::array<Ref<v3d>, 10> lookForSpaceOffsets;
    static thread_local const std::array<Ref<v3d>, 9> supportPlayerOffsets;

    // Show for pass.
    static constexpr float showForPassExcludeDistance = 0.0f;
    static constexpr float showForPassMaxDistance = 30.0f;
    static constexpr float showForPassDeteriorateStart = 18.0f;
    // Look for space.
    static constexpr float lookForSpaceExcludeDistance = 0.0f;
    static constexpr float lookForSpaceMaxDistance = 30.0f;
    static constexpr float lookForSpaceScoreStart = 18.0f;
    static constexpr float LOOK_FOR_SPACE_MAX_RADIUS = 10.0f;
    static constexpr float LOOK_FOR_SPACE_RUN_MINIMUM = 2.0f;
    // Midfield and support.
    static constexpr float MIDFIELD_MAX_VARIANCE = 6.0f;
    static constexpr float supportMidfieldSearchDistance = 35.0f;
    static constexpr float supportGeneralSearchDistance = 25.0f;
    static constexpr float supportExcludeDistance = 18.0f;
    // Control heights.
    static constexpr float maxHeightFoot = 0.4f;
    static constexpr float maxHeightKnee = 0.9f;
    static constexpr float maxHeightChest = 1.6f;
    // Keeper dive.
    static constexpr float DIVE_PREPARE_TIME = 0.316f;
    static constexpr float DIVE_AIRBORNE_TIME = 0.5f;
    static constexpr float DIVE_CONTACT_TIME = 0.35f;
    static constexpr float DIVE_STOP_TIME = 0.25f;
    static constexpr float DIVE_GET_UP_TIME = 0.1f;
    // Formation noise.
    static constexpr std::int32_t TOTAL_NOISE_VALUES = 13;
    // Energy thresholds.
    static constexpr float minEnergyJogThreshold = 0.9f;
    static constexpr float maxEnergyJogThreshold = 0.5f;
    static constexpr float minEnergyWalkThreshold = 0.6f;
    static constexpr float maxEnergyWalkThreshold = 0.3f;
    static constexpr float minEnergySprintThreshold = 1.0f;
    static constexpr float maxEnergySprintThreshold = 0.9f;
    // Stamina.
    static constexpr float zeroStaminaRegenTime = 6.0f;
    static constexpr float maxStaminaRegenTime = 4.0f;
    static constexpr float zeroStaminaDeplateTime = 3.5f;
    static constexpr float maxStaminaDeplateTime = 5.0f;
    // Acceleration and speed.
    static constexpr float MIN_ACCEL = 8.5f;
    static constexpr float MAX_ACCEL = 10.0f;
    static constexpr float MIN_ACCEL_FITNESS_MUL = 0.9f;
    static constexpr float KEEPER_MIN_ACCEL_FITNESS_MUL = 0.97f;
    static constexpr float MIN_SPEED = 7.5f;
    static constexpr float MAX_SPEED = 9.0f;
    static constexpr float MIN_SPEED_FITNESS_MUL = 0.82f;
    static constexpr float KEEPER_MIN_SPEED_FITNESS_MUL = 0.97f;
    // Dribble kicks.
    static constexpr float DRIBBLE_KICK_BASE = 1.0f;
    static constexpr float DRIBBLE_SKILL_VARIATION = 0.3f;
    static constexpr float DRIBBLE_FITNESS_VARIATION = 0.2f;
    static constexpr float DRIBBLE_DIRECTION_BASE = 3.0f;
    static constexpr float DRIBBLE_DIRECTION_SKILL_VARIATION = 10.0f;
    static constexpr float DRIBBLE_DIRECTION_FITNESS_VARIATION = 8.0f;
    // Dribble directions (27, 54, 81 and 108 degrees).
    static constexpr float DRIBBLE_FORWARD_DIAGONAL_SHALLOW_ANGLE = 0.4712389f;
    static constexpr float DRIBBLE_FORWARD_DIAGONAL_STEEP_ANGLE = 0.9424779f;
    static constexpr float DRIBBLE_PERPENDICULAR_ANGLE = 1.4137167f;
    static constexpr float DRIBBLE_BACKWARD_DIAGONAL_ANGLE = 1.8849558f;
    static constexpr float DRIBBLE_SEARCH_DISTANCE = 13.0f;
    static constexpr float DRIBBLE_SEARCH_DISTANCE_SQRD = 169.0f;
    static constexpr std::int32_t TOTAL_KICK_DISTANCES = 3;
    // Back passes.
    static constexpr float BACKPASS_MAX_SPACE = 10.0f;
    static constexpr float BACKPASS_KEEPER_REQUIRED_SPACE = 15.0f;
    static constexpr float BACKPASS_DIST_WEIGHT = 1.0f;
    static constexpr float BACKPASS_SPACE_WEIGHT = 1.5f;
    static constexpr float BACKPASS_MAX_PASS_DISTANCE = 40.0f;
    // Passes.
    static constexpr float PASS_GROUND_FRICTION = 0.32f;
    // Animation: age after which a request is dropped.
    static constexpr float STATE_LIFETIME = 35.0f;
    // Threat.
    static constexpr float wideEdgeStart = 34.0f;
    static constexpr float wideEdgeEnd = 20.15f;

    // Texts of the decision view for pass and shot scoring.
    static constexpr const char* STRING_PASS_OWN_PENALTY_AREA = "This pass option passes through your own penalty area";
    static constexpr const char* STRING_PASS_NOT_UP_PITCH = "This pass doesn't go up the pitch";
    static constexpr const char* STRING_PASS_UPFIELD = "Upfield (0 when holding in midfield)";
    static constexpr const char* STRING_PASS_STYLE_SHORT = "Using Short Passing Style";
    static constexpr const char* STRING_PASS_UPFIELD_SHORT = "Upfield Short Pass";
    static constexpr const char* STRING_PASS_DOWNFIELD_SHORT = "Downfield Short Pass";
    static constexpr const char* STRING_PASS_STYLE_MIXED = "Using Mixed Passing Style";
    static constexpr const char* STRING_PASS_UPFIELD_MIXED = "Upfield Mixed Pass";
    static constexpr const char* STRING_PASS_DOWNFIELD_MIXED = "Downfield Mixed Pass";
    static constexpr const char* STRING_PASS_STYLE_LONGBALL = "Using Longball Passing Style";
    static constexpr const char* STRING_PASS_TO_GOAL = "Direction To Goal";
    static constexpr const char* STRING_PASS_IN_PENALTY_AREA = "Is Inside Penalty Area";
    static constexpr const char* STRING_GOAL_DIFFERENCE = "Goal difference";
    static constexpr const char* STRING_WINNING_AFTER_85 = "Winning after 85 mins";
    static constexpr const char* STRING_LOSING_AFTER_85 = "Losing after 85 mins";
    static constexpr const char* STRING_PATIENCE_IMPACT = "Patience Impact";
    static constexpr const char* STRING_CONFIDENCE_IMPACT = "Confidence Impact";
    static constexpr const char* STRING_FLAIR_IMPACT = "Flair Impact";
    static constexpr const char* STRING_PLAYED_SAFE_IMPACT = "playedSafeCount Impact";
    static constexpr const char* STRING_HOLD_UP_IMPACT = "holdUpCount Impact";
};

}  // namespace ME
