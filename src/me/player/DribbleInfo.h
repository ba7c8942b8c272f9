#pragma once
// The match's record of a dribble the user steers: who dribbles, towards
// where and since when. The on-ball player keeps dribbling towards the
// destination while it lasts. It lives with the match and is no part of the
// saved engine states.
#include "me/geometry/Ref.h"
#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <cstdint>

namespace ME {

class cPlayer;
class MatchInputDribble;

class DribbleInfo {
public:
    TeamID TeamInPlay = TeamID::UNDEFINED;
    std::int32_t PlayerNum = 0;
    float StartTime = 0.0f;  // simulation time
    bool InDribble = false;
    std::int32_t Count = 0;  // kept, never counted
    Ref<v3d> Destination;

    // Starts the player's dribble towards a copy of the input's target at the time.
    void StartDribble(cPlayer* player, MatchInputDribble* dribbleInput, float time);
    void EndDribble() { InDribble = false; }
};

}  // namespace ME
