#pragma once
// Where a ball is meant to end up: the point and the player it is played
// for. A pass carries one, and a full-depth interception search keeps the
// step of its own side nearest to the point. Shared between the action that
// sets it and the searches that read it.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

class cPlayer;

class InterceptTarget : public RefCounted {
public:
    Ref<v3d> interceptPoint;
    cPlayer* interceptPlayer = nullptr;  // not owned

    InterceptTarget(v3d* point, cPlayer* player) : interceptPoint(point), interceptPlayer(player) {}
};

}  // namespace ME
