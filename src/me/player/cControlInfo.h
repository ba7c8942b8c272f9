#pragma once
// How hard an arriving ball is to control: its speed relative to the player,
// how far it is from his own goal, how long he has, his skill, whether he is
// under pressure, and the height class of the ball.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/controlHeight.h"

namespace ME {

class cControlInfo : public RefCounted {
public:
    float relSpeed = 0.0f;
    float myGoalDist = 0.0f;
    float ballTime = 0.0f;
    float skillControlAdj = 0.0f;
    float restFactor = 0.0f;
    bool receivedPass = false;
    bool blockingShot = false;
    Ref<v3d> myVel;
    Ref<v3d> relVel;
    controlHeight height = controlHeight::FOOT;

    cControlInfo() = default;
};

}  // namespace ME
