#pragma once
// How a loose flight is chased: the flight, the side that may not touch it
// while it rises, the one player kept out, the sampling step, the player it
// was meant for, and whether a contested ball is challenged and a winner can
// be blocked. The search is repeated with the same configuration when a
// keeper hands the ball to a team-mate or a defender's own goal becomes a
// roll.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/p3d.h"
#include "me/player/InterceptTarget.h"

#include <vector>

namespace ME {

class cPlayer;

struct InterceptFreeBallConfig {
    Ref<p3d> projectile;
    TeamID pruneUp = TeamID::UNDEFINED;
    std::vector<cPlayer*> ignore;  // only the first entry is kept out; not owned
    float timeStep = meConst::gTimeStep;
    cPlayer* intendedTarget = nullptr;  // not owned
    bool challenge = true;
    bool block = true;
    bool throwin = false;
    bool dive = false;
    bool backPass = false;
    bool controlling = false;
    bool fullDepth = false;
    Ref<InterceptTarget> ballTarget;

    InterceptFreeBallConfig() = default;
    explicit InterceptFreeBallConfig(p3d* projectile_) : projectile(projectile_) {}

    bool HasInterceptTarget() const { return static_cast<bool>(ballTarget); }
};

}  // namespace ME
