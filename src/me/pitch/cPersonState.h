#pragma once
// The motion of one person saved with a history state: copies of its
// relative run and rotation, so that the state can be loaded again and again.
// A plain record held by value inside the person's saved state (a player's
// or the referee's), not a shared object of its own: nothing but that state
// holds it, and so it costs no block of its own to make and to free.
#include "me/geometry/Ref.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRun.h"

namespace ME {

struct cPersonState {
    Ref<cRun> run;
    Ref<cRot> rot;

    // ---- rollback: the run the person's last change replaced ----
    // The person keeps it from state to state and a later move may continue
    // it in place, so after a rollback it would hold the abandoned future's
    // moves. A copy as the state left it; none when it was the run itself,
    // whose copy above serves.
    Ref<cRun> oldRun;
    bool oldRunIsRun = false;
};

}  // namespace ME
