#pragma once
// One opponent near a dribbler, as a dribble search weighs him: where he is
// and how he moves, where he will be when each touch length arrives, and
// his verdict on every touch of every candidate direction. Positions and
// velocities are in the dribbler's attacking frame.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/DribblerInfo.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ME {

class cPlayer;
class DribbleDirectionOption;
class DribbleKickOption;

class DribbleObstacle : public RefCounted {
public:
    cPlayer* player = nullptr;  // not owned
    Ref<v3d> pos;
    Ref<v3d> vel;
    // His predicted position when each touch length arrives; none until the
    // first direction asks, then shared by every direction.
    std::array<Ref<v3d>, 3> kickPos;
    // One flag per direction option and touch length: touch length + 3 x option index.
    std::vector<bool> kickInterecepted;
    Ref<v3d> dribblerToObstacleDirection;  // from him to the dribbler
    float velDot = 0.0f;
    float dist = 0.0f;
    float interval = 0.0f;
    std::int32_t goalDirection = 1;
    Ref<DribblerInfo> dribbler;
    float distanceScore = 0.0f;
    float velAngleDifference = 0.0f;
    float posAngleDifference = 0.0f;
    float objectiveAngleDifference = 0.0f;
    float intervalEstimate = 0.0f;

    DribbleObstacle(cPlayer* player_, int optionCount);

    v3d* Pos() const { return pos; }
    const std::array<Ref<v3d>, 3>& KickPos() const { return kickPos; }
    const std::vector<bool>& KickInterecepted() const { return kickInterecepted; }

    // Once per opponent, in this order.
    void CompareWithDribbler(DribblerInfo* info, int goalDirection_, float interval_);
    void CompareWithObjective(v3d* objective, float interval_);
    void CalculateDistanceScore(float close, float far);
    // Per direction, then per touch of it.
    void CompareAngleToOption(const DribbleDirectionOption& option);
    void CalculateKickResult(DribbleKickOption& kick, int optionIndex);
};

}  // namespace ME
