#pragma once
// One candidate direction of a dribble search with its three touches, the
// best of them and the direction's score. The objective, touchline and
// closest-opponent parts are kept for the developers' decision view.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/DribbleDirections.h"
#include "me/player/DribbleKickOption.h"

#include <vector>

namespace ME {

class DribbleDirection;

class DribbleDirectionOption : public RefCounted {
public:
    eDribbleDirections directionID = eDribbleDirections::FORWARD;
    Ref<v3d> direction;  // unit, attacking frame; the search's own vector
    float score = 0.0f;
    float objectiveScore = 1.0f;
    float objectiveWeight = 0.0f;
    float horizontalScore = 1.0f;
    float horizontalWeight = 0.0f;
    float closestObstacleScore = 1.0f;
    float closestObstacleWeight = 0.0f;
    float distance = 1.0f;  // m
    bool chosen = false;
    std::vector<Ref<DribbleKickOption>> kickOptions;  // close, average, far
    Ref<DribbleKickOption> bestKickOption;
    DribbleDirection* parent = nullptr;  // not owned: the search result holds its options

    DribbleDirectionOption(eDribbleDirections directionID_, v3d* direction_)
        : directionID(directionID_), direction(direction_) {}
};

}  // namespace ME
