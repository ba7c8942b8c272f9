#pragma once
// A turn with the foot that makes the kick: the turn itself, where the
// kicker stands relative to the ball for the kick, where he is when the turn
// ends, and who receives. A shared record: plan actions and scored options
// hold the one the foot choice made.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/PlayerFoot.h"
#include "me/player/cTurnRes.h"

namespace ME {

class cPlayer;

class cFootTurnRes : public RefCounted {
public:
    PlayerFoot foot = PlayerFoot::RIGHT;
    cTurnRes turn;
    Ref<v3d> offsetFromBall = makeRef<v3d>();  // the kicker's offset from the ball
    Ref<v3d> playerPos;                        // the kicker at the end of the turn
    Ref<v3d> receiverPos;
    cPlayer* receiver = nullptr;  // not owned
    float interceptTime = 0.1f;

    cFootTurnRes() = default;
};

}  // namespace ME
