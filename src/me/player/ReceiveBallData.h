#pragma once
// When a ball played to a player reaches him, where he stands when it is
// played and how he is moving then.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

struct ReceiveBallData {
    float t = 0.0f;
    Ref<v3d> playerPos;
    Ref<v3d> vel;
};

}  // namespace ME
