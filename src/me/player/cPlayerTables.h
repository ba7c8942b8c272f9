#pragma once
// The per-player data tables and scratch of the decision and action code:
// off-ball run geometry, the formation data the side's shape code writes,
// the score curves of the action scorers, the rotation scratch and the
// presentation fields. cPlayer derives from this; every player gets fresh
// tables and vectors.
//
// A curve is a flat list of (x, score) pairs read with
// cGameutil::scoreFromArray.
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/pitch/tackleTypes.h"
#include "me/player/PlayerAnimationData.h"
#include "me/player/PlayerAnimationScene.h"
#include "me/player/cPlayerAnimation.h"
#include "me/setup/MatchdayTacticsData.h"
#include "platform/Vector3.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace ME {

class cPlayer;

// What a player's formation run is doing.
enum class formationActions : std::int32_t {
    NONE = 0, PRESSURE_POB = 1, MARKING = 2, HOLDING = 3, PRESS_BALL = 4, KEEPER_CHARGE = 5, MAKE_RUN = 6,
    BREAK_MARKER = 7
};

class cPlayerTables {
public:
    using Curve = std::vector<float>;

    // One marking option of a defender.
    struct FormationMarking {
        cPlayer* player = nullptr;  // to mark; not owned
        float distanceToRun = 0.0f;
        float distanceToFormation = 0.0f;
        float distanceToStart = 0.0f;
        MatchdayTacticsData::PosPriority priority = MatchdayTacticsData::PosPriority::NONE;
        std::int32_t markingAttempts = 0;

        FormationMarking(cPlayer* player_, float run, float formation, float start,
                         MatchdayTacticsData::PosPriority priority_)
            : player(player_), distanceToRun(run), distanceToFormation(formation), distanceToStart(start),
              priority(priority_) {}
    };

    // The player's current formation action.
    struct FormationOffsetData {
        formationActions formationAction = formationActions::NONE;
        cPlayer* formationActionTargetPlayer = nullptr;  // not owned
        Ref<v3d> runDestination;
        float markingDistanceScore = 0.0f;
        MatchdayTacticsData::PosPriority markingPriority = MatchdayTacticsData::PosPriority::NONE;
        std::vector<FormationMarking> markingOptions;
        bool secondaryMarker = false;

        bool IsSet() const { return formationAction != formationActions::NONE; }
        bool HasTargetPlayer() const { return formationActionTargetPlayer != nullptr; }
        // Everything but the run destination.
        void Clear();
    };

    static constexpr std::int32_t TOTAL_DRIBBLE_INTENTS = 10;

    // ---- off-ball run geometry ----
    std::vector<Ref<v3d>> peelRunOffsets;
    std::vector<Ref<v3d>> forwardRunOffsets;
    std::vector<Ref<v3d>> overlappingRunOffsets;
    std::vector<Ref<v3d>> midfieldForwardRunOffsets;
    std::vector<Ref<v3d>> midfieldBackwardRunOffsets;
    Ref<v3d> boxRunBallRelativePosition;
    bool supportPitchPositionsPopulated = false;
    std::array<Ref<v3d>, 9> supportPitchPositions;  // one empty slot per support offset
    v2d randomCirclePoint{0.0f, 0.0f};
    float randomCircleA = 0.0f;
    float randomCircleR = 0.0f;

    // ---- formation data ----
    Ref<v3d> formationPosition;
    Ref<v3d> formationPitchPos;
    Ref<v3d> formationPos;
    Ref<v3d> formationPosBaseShape;
    float formationReactionTime = 0.0f;
    bool formationPosChanged = false;
    bool willMakeFormationRun = false;
    bool makingIndependentRun = false;
    float formationRunSpeed = 0.0f;
    float formationSpeed = 0.0f;
    float formationDist = 0.0f;
    v2d prevFormationNoise{0.0f, 0.0f};
    v2d formationNoise{0.0f, 0.0f};
    std::vector<v2d> formationZone;
    std::vector<v2d> formationEditorZone;
    float startThreat = 0.0f;
    float endThreat = 0.0f;
    float threat = 0.0f;
    Ref<v3d> zoneRunPos;
    float zoneRunDistance = 0.0f;
    float wideAttackingInfluence = 0.0f;
    // The player's stored random numbers, read in place of new draws.
    std::array<float, 13> formationNoiseValues{};
    float noiseSeedUpdateTime = 0.0f;
    FormationOffsetData currentFormationData;
    Ref<v3d> lastFormationFromBallPos;
    float threatLevel = -1.0f;
    float wideThreat = 0.0f;
    float threatStartX = 52.0f;
    float threatHighestBeyondX = 16.5f;
    float threatEndX = 16.5f;
    Ref<v3d> threatRelativePos;

    // ---- action tables and scratch ----
    Ref<v3d> genPos;
    Ref<v3d> genVel;
    std::array<Ref<v3d>, 10> dribbleDirections;
    Ref<v3d> desiredDribbleDirection;
    Curve dribbleOpponentDist;
    Curve passDistShort, passDistShortFinalThird, passDistMixed, passDistMixedFinalThird, passDistDirect,
        passDistDirectFinalThird, passSideBothFlanks, passSideMiddle, passSideRightFlank, passSideLeftFlank,
        upfieldShort, downfieldShort, upfieldMixed, downfieldMixed;
    Curve backpassDist;
    Curve backpassDistFinalThird;
    Curve backpassSpace;
    Curve backpassDanger;
    float closestOppDist = 10.0f;
    Curve shotScoreBooster;
    std::array<float, 6> TACKLING_STYLE_MOD{0.0f, 0.0f, 0.0f, 0.0f, 0.07f, 0.13f};
    std::vector<tackleTypes> roulTypes;
    Ref<cPlayerAnimation> ballInteractionAnimation;
    std::vector<cSoccerEngine::shotTypes> controlShotTypes;
    std::vector<cSoccerEngine::shotTypes> firstTimeShotTypes;
    Ref<v3d> debugDivePos;

    // ---- rotation scratch (the rotation records live in the person) ----
    bool gotRotationFromVel = false;
    float rotation = 0.0f;
    Ref<v3d> targetRotv3d;
    float rotationDuration = 0.3f;
    float turnAmount = 0.0f;
    bool turnRight = false;
    bool turningToFacePassTarget = false;
    Ref<v3d> lookTargetPos;
    Ref<v3d> lookTargetVector;

    // ---- presentation (scene axes) ----
    Vector3 posLastFrame{0.0f, -100.0f, 0.0f};
    Vector3 posThisFrame{0.0f, -100.0f, 0.0f};
    Vector3 pivotOffset, playerVelocityVector, currPlayerVelocityVector, playerVelocityVectorChange,
        currPlayerBalanceVector, playerBalanceVectorChange, localRot, currPivotPos;
    float playerRotationYSmoothing = 3.0f;
    float playerVelocitySmoothing = 1.0f;
    float playerBalanceSmoothing = 10.0f;
    float celebrationLayerWeight = 1.0f;
    float smoothAmountRotation = 0.015f;
    float smoothAmountSpeed = 0.03f;
    std::int32_t currentActionHash = -1;
    std::int32_t prevActionHash = -1;
    float prevActionLayerWeight = -1.0f;
    float currActionLayerWeight = -1.0f;
    std::vector<std::pair<int, float>> layerValues{{1, 1.0f}, {2, 1.0f}};  // (layer, weight)
    Ref<v3d> savePos, currentPitchPos, currentPitchVel, actionPitchPos, prevActionPitchPos, lookAtTarget,
        postCollisionPosThisFrame;
    std::vector<Ref<cPlayerAnimation>> animationList;  // insertion order
    // A request replaces a queued one for the same clip at the same start.
    // The one replaced is kept with the simulation time of its replacement
    // for a rollback to before that: the abandoned future's replacement goes
    // (made after the rollback's time) and the request made earlier comes back.
    struct ReplacedAnimation {
        Ref<cPlayerAnimation> animation;
        float at = 0.0f;
    };
    std::vector<ReplacedAnimation> replacedAnimations;
    std::uint64_t animationsQueued = 0;  // numbers the requests in the order they are queued

    // ---- animation timeline: what the two action layers show ----
    PlayerAnimationScene* animationScene = nullptr;  // not owned; none: the headless scene
    Ref<cPlayerAnimation> currentPlayerAction;        // on action layer 8
    Ref<cPlayerAnimation> prevPlayerAction;           // on action layer 7
    std::int32_t currAnimationIndex = -1;             // list positions; -1 for none
    std::int32_t prevAnimationIndex = -1;
    const PlayerAnimationData::ClipData* currentClipData = nullptr;  // in the clip table; not owned
    const PlayerAnimationData::ClipData* prevClipData = nullptr;
    float clipLength = 0.0f;  // clip length over playback speed, s
    float prevClipLength = 0.0f;
    float currActionNrmTime = 0.0f;  // normalised time within the clip
    float prevActionNrmTime = 0.0f;
    float targetLayerWeight = 0.0f;  // the blend curve's value this frame
    float prevTargetLayerWeight = 0.0f;
    bool currPlayingAction = false;  // the layer shows a clip this frame
    bool prevPlayingAction = false;
    float highestWeight = 0.0f;
    float animDelay = 0.0f;                // the contact delay applied to the last added request, s
    Ref<cPlayerAnimation> lastAnimPlayed;  // the last state kind handed to the scene
    Ref<v3d> passPos;                      // where a keeper's kick, throw or roll goes
    float playerRotation = 0.0f;           // the model's facing, degrees

    cPlayerTables();
};

}  // namespace ME
