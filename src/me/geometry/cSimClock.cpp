/*
 * Defines each thread's simulation clock, which starts at zero seconds.
 */
#include "me/geometry/cSimClock.h"

namespace ME {

constinit thread_local float cSimClock::simTime = 0.0f;

}  // namespace ME
