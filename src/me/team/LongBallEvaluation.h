#pragma once
// A side's choice of team-mate for a lofted long ball, as the player on the
// ball turns it into a plan: who receives, the score, the kick's error
// radius, the foot, and the first touch or the positioning step that has to
// come before the kick (at most one of the two). The foot-and-turn result is
// never filled: a long ball is struck without a turn.
#include "me/geometry/Ref.h"
#include "me/player/PlayerFoot.h"
#include "me/player/cActions.h"
#include "me/player/cFootTurnRes.h"

namespace ME {

class cPlayer;

class LongBallEvaluation : public RefCounted {
public:
    cPlayer* player = nullptr;  // the receiver; not owned
    float score = 0.0f;
    float errorRadius = 0.0f;
    Ref<cFootTurnRes> footTurn;  // always none
    PlayerFoot foot = PlayerFoot::RIGHT;
    Ref<cActionControl> actionControl;
    Ref<cActionPositionBall> actionPositionBall;
};

}  // namespace ME
