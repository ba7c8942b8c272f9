#pragma once
// The match's record of a dribble the user steers: who dribbles, towards
// where and since when. An answered dribble pause starts it; while it lasts
// the on-ball orchestration keeps giving the dribbler short touches towards
// the destination. It lives with the match and is not part of the saved
// engine states.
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
    float StartTime = 0.0f;
    bool InDribble = false;
    std::int32_t Count = 0;  // not used
    Ref<v3d> Destination;  // none until a dribble starts

    // The player's side and number, a copy of the input's target and the time.
    void StartDribble(cPlayer* player, MatchInputDribble* input, float time);
    void EndDribble();
};

}  // namespace ME
