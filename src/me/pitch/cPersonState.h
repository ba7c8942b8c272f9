#pragma once
// The motion of one person saved with a history state: copies of its
// relative run and rotation, so that the state can be loaded again and again.
#include "me/geometry/Ref.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"

namespace ME {

class cPersonState : public RefCounted {
public:
    Ref<cRun> run;
    Ref<cRot> rot;
};

}  // namespace ME
