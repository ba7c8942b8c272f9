#pragma once
// A touch that sends the ball on with a new velocity: a body deflection, a
// blocked shot or a header.
#include "me/geometry/Ref.h"
#include "me/geometry/v3d.h"
#include "me/player/cActionKick.h"

namespace ME {

class cActionDeflection : public cActionKick {
public:
    Ref<v3d> velocity;

    cActionDeflection() : cActionKick(Type::DEFLECTION) {}
};

}  // namespace ME
