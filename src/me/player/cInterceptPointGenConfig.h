#pragma once
// What an interception search is asked: the ball flight to sample, the
// candidates in priority order (earlier wins ties), the sampling step, which
// sides may jump for the ball, which side may not touch it while it rises,
// and when the candidates' runs are taken.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/p3d.h"
#include "me/player/InterceptTarget.h"

#include <array>
#include <utility>
#include <vector>

namespace ME {

class cPlayer;

struct cInterceptPointGenConfig {
    Ref<p3d> projectile;           // its times count from the current simulation time
    std::vector<cPlayer*> players;  // not owned
    float timeStep = 0.0f;
    float tolerance = 0.0f;         // kept; the search does not read it
    std::array<bool, 2> canHeader{false, false};  // by the candidate's side index
    TeamID pruneUp = TeamID::UNDEFINED;  // BOTH: nobody while the ball rises
    bool controlling = false;       // a controlling touch: nothing offered between foot and chest height
    float interval = 0.0f;          // after the state time, when the candidates' runs are taken
    float extraTime = 0.0f;         // added to each sample's flight time
    bool fullDepth = false;
    Ref<InterceptTarget> ballTarget;

    cInterceptPointGenConfig(p3d* projectile_, std::vector<cPlayer*> players_, float timeStep_, float tolerance_,
                             std::array<bool, 2> canHeader_, TeamID pruneUp_, bool controlling_, float interval_,
                             float extraTime_)
        : projectile(projectile_), players(std::move(players_)), timeStep(timeStep_), tolerance(tolerance_),
          canHeader(canHeader_), pruneUp(pruneUp_), controlling(controlling_), interval(interval_),
          extraTime(extraTime_) {}

    bool HasInterceptTarget() const { return static_cast<bool>(ballTarget); }
};

}  // namespace ME
