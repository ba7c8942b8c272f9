/*
 * Declares the numbers that steer the choice of a target point, as two parallel groups of
 * adjustable values and two records of one shared struct type. Because both records have the same
 * shape, code can take either one and treat the two kinds of ball alike, with the type field
 * telling them apart. A record gathers plain numbers, flat curve lists and arrays of offset
 * vectors. The static members are thread-local, so each thread works on its own values and its own
 * pair of records. They are only declared here and need a definition in a source file.
 */
#pragma once
// Tuning of the search for a target point near a receiving team-mate, once
// for space balls and once for through balls (the shorter reach). The two
// records copy the adjustable values once, when they are built, so later
// edits of those values do not reach scoring; only their working weight
// follows the preparation for each player.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/setup/DecisionWeight.h"
#include "me/setup/EditableFloat.h"

#include <array>
#include <vector>

namespace ME {

class cSpaceballConfig {
public:
    enum class eConfigType : int { SPACE_BALL = 0, THROUGH_BALL = 1 };

    struct DecisionConfig {
        // The default is the space ball, so a through-ball record has to set this field itself;
        // left alone it would pass for the other kind.
        eConfigType type = eConfigType::SPACE_BALL;
        float maxDistance = 0.0f;
        float distWeight = 0.0f;
        float kickDistWeight = 0.0f;
        float velWeight = 0.0f;
        float goalDistWeight = 0.0f;
        float threatWeight = 0.0f;
        float boxWeight = 0.0f;
        float playmakerModifier = 0.0f;
        float targetmanModifier = 0.0f;
        float sideWeight = 0.0f;
        float flankWeight = 0.0f;
        float spaceSearchRadius = 0.0f;
        float spaceSearchExclusion = 0.0f;
        float targetPlayerSpaceRadius = 0.0f;
        float multiplePlayerInfluence = 0.0f;
        float spaceSearchAheadDistance = 0.0f;
        float midfieldSpaceRequired = 0.0f;
        float confidenceInfluence = 0.0f;
        float flairInfluence = 0.0f;
        float patienceInfluence = 0.0f;
        // The shared working weight prepared for the current player.
        Ref<DecisionWeight> weight;

        // Score curves: flat (x, y) pairs with ascending x.
        std::vector<float> goalDist;
        // With the flat layout, point k sits in elements 2k and 2k + 1, so a list needs an even
        // length. For example, {0, 1, 10, 0.5} holds the two points (0, 1) and (10, 0.5).
        std::vector<float> ballDist;
        std::vector<float> closeTargetBestDistances;
        std::vector<float> midTargetBestDistances;
        std::vector<float> farTargetBestDistances;
        std::vector<float> extraFarTargetBestDistances;
        std::vector<float> spaceImportance;
        std::vector<float> destinationVel;
        std::vector<float> sideBothFlanks;
        std::vector<float> sideMiddle;
        std::vector<float> sideRightFlank;
        std::vector<float> sideLeftFlank;
        std::vector<float> offsetBands;
        std::vector<float> radiusScaleBands;
        std::vector<float> radiusDistanceBands;

        // Target offsets (x forward), three groups of three by distance.
        std::array<Ref<v3d>, 9> targetOffsetsFar;
        // Group g, entry k is element 3g + k, so the middle group is elements 3 to 5. The elements
        // are references: copying a record copies the references, and both records then point at
        // the same vectors.
        std::array<Ref<v3d>, 9> targetOffsetsMid;
        std::array<Ref<v3d>, 9> targetOffsetsClose;
        std::array<Ref<v3d>, 9> targetOffsetsExtraFar;

        // Declaring this constructor, even as defaulted, stops the struct from being an aggregate
        // in C++20. Records are therefore filled field by field by name, and inserting or
        // reordering fields cannot shift values silently as it could with a brace list.
        DecisionConfig() = default;
    };

    // An edit made on one thread changes that thread's value only; other threads keep theirs.
    static thread_local EditableFloat SPACE_BALL_MAX_DISTANCE;
    static thread_local EditableFloat SPACE_BALL_DIST_WEIGHT;
    static thread_local EditableFloat SPACE_BALL_KICK_DIST_WEIGHT;
    static thread_local EditableFloat SPACE_BALL_VEL_WEIGHT;
    static thread_local EditableFloat SPACE_BALL_GOAL_DIST_WEIGHT;
    static thread_local EditableFloat SPACE_BALL_THREAT_WEIGHT;
    static thread_local EditableFloat SPACE_BALL_BOX_WEIGHT;
    static thread_local EditableFloat SPACE_BALL_PLAYMAKER_MODIFIER;
    static thread_local EditableFloat SPACE_BALL_TARGETMAN_MODIFIER;
    static thread_local EditableFloat SPACE_BALL_SIDE_WEIGHT;
    static thread_local EditableFloat SPACE_BALL_FLANK_WEIGHT;
    static thread_local EditableFloat SPACE_BALL_SPACE_SEARCH_RADIUS;
    static thread_local EditableFloat SPACE_BALL_SPACE_SEARCH_EXCLUSION;
    static thread_local EditableFloat SPACE_BALL_TARGET_PLAYER_SPACE_RADIUS;
    static thread_local EditableFloat SPACE_BALL_MULTIPLE_PLAYER_INFLUENCE;
    static thread_local EditableFloat SPACE_BALL_SEARCH_AHEAD_DISTANCE;
    static thread_local EditableFloat SPACE_BALL_MIDFIELD_SPACE_REQUIRED;
    static thread_local EditableFloat SPACE_BALL_CONFIDENCE_IMPACT;
    static thread_local EditableFloat SPACE_BALL_FLAIR_IMPACT;
    static thread_local EditableFloat SPACE_BALL_PATIENCE_IMPACT;
    // These twenty values repeat the group above in the same order, which is also the order of the
    // plain float fields in DecisionConfig. A new setting therefore needs a field there and a
    // value in both groups.
    static thread_local EditableFloat THROUGH_BALL_MAX_DISTANCE;
    static thread_local EditableFloat THROUGH_BALL_DIST_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_KICK_DIST_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_VEL_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_GOAL_DIST_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_THREAT_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_BOX_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_PLAYMAKER_MODIFIER;
    static thread_local EditableFloat THROUGH_BALL_TARGETMAN_MODIFIER;
    static thread_local EditableFloat THROUGH_BALL_SIDE_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_FLANK_WEIGHT;
    static thread_local EditableFloat THROUGH_BALL_SPACE_SEARCH_RADIUS;
    static thread_local EditableFloat THROUGH_BALL_SPACE_SEARCH_EXCLUSION;
    static thread_local EditableFloat THROUGH_BALL_TARGET_PLAYER_SPACE_RADIUS;
    static thread_local EditableFloat THROUGH_BALL_MULTIPLE_PLAYER_INFLUENCE;
    static thread_local EditableFloat THROUGH_BALL_SEARCH_AHEAD_DISTANCE;
    static thread_local EditableFloat THROUGH_BALL_MIDFIELD_SPACE_REQUIRED;
    static thread_local EditableFloat THROUGH_BALL_CONFIDENCE_IMPACT;
    static thread_local EditableFloat THROUGH_BALL_FLAIR_IMPACT;
    static thread_local EditableFloat THROUGH_BALL_PATIENCE_IMPACT;

    // The records copy from the values above, so those have to be initialised first on the same
    // thread; a record built earlier would hold whatever they contained before.
    static thread_local DecisionConfig spaceBall;
    static thread_local DecisionConfig throughBall;
};

}  // namespace ME
