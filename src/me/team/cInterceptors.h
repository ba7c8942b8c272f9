#pragma once
// Every player of a side who can cut a straight kick, with his intercept
// point, the distances and times of player and ball to it and their ratio
// (ball time / player time); the best ratio and its player's index.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

#include <cstdint>
#include <vector>

namespace ME {

struct cInterceptor {
    std::int32_t playerNum = 0;
    Ref<v3d> point;
    float ratio = 0.0f;
    float dToPlayer = 0.0f;
    float tToPlayer = 0.0f;
    float dToPoint = 0.0f;
    float tToPoint = 0.0f;

    cInterceptor(std::int32_t playerNum_, v3d* point_, float ratio_, float dToPlayer_, float tToPlayer_,
                 float dToPoint_, float tToPoint_)
        : playerNum(playerNum_), point(point_), ratio(ratio_), dToPlayer(dToPlayer_), tToPlayer(tToPlayer_),
          dToPoint(dToPoint_), tToPoint(tToPoint_) {}
};

struct cInterceptors {
    float bestRatio = 0.0f;
    std::int32_t bestRatioIndex = 0;
    std::vector<cInterceptor> interceptors;
};

}  // namespace ME
