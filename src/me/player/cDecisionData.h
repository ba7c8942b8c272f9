#pragma once
// The detail a scored option carries for the code that adopts it and for the
// developers' decision view: the deciding player's own record and one per
// candidate (positions before and after the kick, score parts), the lines
// and circles of pitch-zone tests, and the cross, shot, dribble, space-ball
// and run details that the options needing them attach.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"
#include "me/player/cDecisionScoring.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ME {

class cPlayer;
class cSpaceBallRunOffsetData;
class cDribbleDecisionData;

enum class cDecisionOperator : std::int32_t { GREATER_THAN = 0, LESS_THAN = 1 };
enum class cDecisionAxis : std::int32_t { X = 0, Y = 1 };

// A pitch-zone test of an option.
struct cDecisionLine {
    std::string description;
    cDecisionOperator direction = cDecisionOperator::GREATER_THAN;
    float axisValue = 0.0f;
    cDecisionAxis axis = cDecisionAxis::X;
    bool valid = false;

    cDecisionLine(std::string description_, cDecisionOperator direction_, float axisValue_, cDecisionAxis axis_)
        : description(std::move(description_)), direction(direction_), axisValue(axisValue_), axis(axis_) {}
};

struct cDistanceCircleData {
    float radius = 0.0f;
    Ref<v3d> position;
    std::string description;

    cDistanceCircleData(float radius_, v3d* position_, std::string description_)
        : radius(radius_), position(position_), description(std::move(description_)) {}
};

struct cScoreArrayData {
    std::string arrayDescription;
    std::vector<float> scoreArray;
    float scoreValue = 0.0f;
    bool normalisedX = false;

    cScoreArrayData(std::string description, std::vector<float> array, float value, bool normalised)
        : arrayDescription(std::move(description)), scoreArray(std::move(array)), scoreValue(value),
          normalisedX(normalised) {}
};

// One candidate of an option (the deciding player himself for `self`).
class cPlayerSpecificDecisionData : public RefCounted, public cDecisionScoring {
public:
    cPlayer* player = nullptr;  // not owned
    Ref<v3d> kickerPosition;
    Ref<v3d> targetPosition;
    Ref<v3d> kickerPreKickPosition;
    Ref<v3d> targetPreKickPosition;
    std::string rejectReason;
    bool alongGround = true;
    bool isBestScore = false;
    bool isValidScore = false;
    float startingScore = 0.0f;
    std::vector<std::pair<std::string, float>> scoreValues;
    std::vector<std::pair<std::string, float>> averageValues;
    float radius = 0.0f;
    std::vector<cScoreArrayData> scoreArrays;
    Ref<cSpaceBallRunOffsetData> runOffsetData;
    std::optional<std::vector<cDistanceCircleData>> distanceCircles;  // made on first use
    std::vector<Ref<v3d>> ballPoints;
    std::int32_t ballPointCount = 0;

    // The record the scoring operations' circles go to: the `self` of the
    // newest decision data on this thread.
    static thread_local Ref<cPlayerSpecificDecisionData> workingCopy;

    cPlayerSpecificDecisionData();
    ~cPlayerSpecificDecisionData();
};

class cShootDecisionData : public RefCounted {
public:
    std::int32_t shotType = 0;  // the engine's shot type (KICK 1, HEADER 4, VOLLEY 6 ...)
    float distToGoal = 0.0f;

    // "KICK", "HEADER", "VOLLEY", else "NONE".
    static std::string GetShotTypeName(std::int32_t shotType);
};

class cSpaceBallData : public RefCounted {
public:
    std::vector<Ref<cPlayerSpecificDecisionData>> playerData;
};

class cCrossDecisionData : public RefCounted {
public:
    cRect targetPlayerZone;
    std::string description;
};

// How long an off-ball run holds and when it ends.
class cRunDecisionData : public RefCounted {
public:
    float duration = 0.0f;
    float endTime = 0.0f;
};

struct cPlayerPos {
    cPlayer* player = nullptr;  // not owned
    Ref<v3d> position;

    cPlayerPos(cPlayer* player_, v3d* position_) : player(player_), position(position_) {}
};

class cDecisionData : public RefCounted {
public:
    Ref<cPlayerSpecificDecisionData> self;
    Ref<v3d> passRecieverPosition;
    std::vector<Ref<cPlayerSpecificDecisionData>> players;
    Ref<cCrossDecisionData> crossData;
    std::vector<cDecisionLine> decisionLines;
    std::vector<std::int32_t> attributesInvolved;  // attribute kinds of the fixture record
    std::vector<std::int32_t> tacticsInvolved;     // tactics instruction kinds
    // Attached by the options that need them; none until then.
    Ref<cSpaceBallData> spaceBallData;
    Ref<cShootDecisionData> shootData;
    Ref<cDribbleDecisionData> dribbleData;
    Ref<cRunDecisionData> runData;

    // Its `self` becomes the working copy of the candidate records.
    cDecisionData();
    ~cDecisionData();

    // The pitch-zone test of crossing and clearance options: the component
    // (its absolute value with absolute set) against the limit. The axis,
    // description and data do not change the answer.
    static bool AddPitchPosCheck(float component, cDecisionOperator op, float limit, cDecisionAxis axis,
                                 bool absolute, const std::string& description, cDecisionData* data);
};

}  // namespace ME
