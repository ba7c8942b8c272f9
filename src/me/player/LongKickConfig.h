#pragma once
// The configuration of every lofted kick (long balls, crosses, clearances,
// throw-ins): the target, the launch angle (-1 lets the kick choose), the
// error radius, the side that may not touch the ball while it rises, the
// players kept out of the chase, the curl, and how far the kick may go.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <vector>

namespace ME {

class cPlayer;

struct LongKickConfig {
    Ref<v3d> vTarget;
    float angle = -1.0f;
    float radius = 0.0f;
    TeamID pruneUp = TeamID::UNDEFINED;
    std::vector<cPlayer*> ignorePlayers;  // not owned
    Ref<v3d> curl;
    bool clampWidth = false;
    float distLimit = 1000.0f;
    bool throwin = false;
    cPlayer* intendedPlayer = nullptr;  // not owned
};

}  // namespace ME
