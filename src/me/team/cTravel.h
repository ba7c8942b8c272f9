#pragma once
// A player's pending move between states: where to, how fast, from when.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

class cTravel : public RefCounted {
public:
    float startTime = -1.0f;
    Ref<v3d> dest;
    float speed = 0.0f;

    cTravel(float startTime_, v3d* dest_, float speed_) : startTime(startTime_), dest(dest_), speed(speed_) {}
};

}  // namespace ME
