#pragma once
// A person's scratch record for the body-collision pass: the pass refreshes
// `pos` each frame, writes the push of the frame into `offset` and orders
// persons by `index`.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"

namespace ME {

struct cPersonCollisionInfo {
    float index = 0.0f;  // the person's serial number, a whole number
    Ref<v3d> pos;
    Ref<v3d> offset;
    float radius = 0.5f;  // body radius, m
    float dir = 0.0f;

    cPersonCollisionInfo() : pos(v3d::cache.Get()), offset(v3d::cache.Get()) {}
};

}  // namespace ME
