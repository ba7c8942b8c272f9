#pragma once
// A shot at goal: the goal attacked, a forced miss, the kind of shot, the
// players kept out of the chase, whether it is a shoot-out kick, and where
// the shooter lines up (none: where he stands).
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/cActionKick.h"

#include <cstdint>
#include <vector>

namespace ME {

class cActionShoot : public cActionKick {
public:
    std::int32_t goalDirection = 0;
    bool forceMiss = false;
    cSoccerEngine::specialShotTypes specialType = cSoccerEngine::specialShotTypes::OPEN_PLAY;
    std::vector<std::int32_t> ignorePlayers;
    bool shootout = false;
    Ref<v3d> playerKickPos;

    explicit cActionShoot(v3d* playerKickPos_) : cActionKick(Type::SHOOT), playerKickPos(playerKickPos_) {}
};

}  // namespace ME
