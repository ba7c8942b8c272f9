#pragma once
// Turning with the ball before a kick, as the kick's preparation found it.
#include "me/geometry/Ref.h"
#include "me/player/cActionKick.h"
#include "me/player/cFootTurnRes.h"

namespace ME {

class cActionTurn : public cActionKick {
public:
    Ref<cFootTurnRes> turnInfo;

    explicit cActionTurn(cFootTurnRes* turnInfo_) : cActionKick(Type::TURN), turnInfo(turnInfo_) {}
};

}  // namespace ME
