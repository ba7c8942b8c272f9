#pragma once
// An opponent as a dribbler sees him: where he is, at which angle from the
// dribbler's way, and his number. Lists of them are sorted by ascending angle.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <cstdint>

namespace ME {

struct cOpponent {
    Ref<v3d> pos;
    float angle = 0.0f;
    std::int32_t playerNum = 0;

    cOpponent(v3d* pos_, float angle_, std::int32_t playerNum_) : pos(pos_), angle(angle_), playerNum(playerNum_) {}

    static bool byAngle(const cOpponent& a, const cOpponent& b) { return a.angle < b.angle; }
};

}  // namespace ME
