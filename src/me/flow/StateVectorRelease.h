#pragma once
// What a freed state hands the vector pool, kept apart from the state's
// records once no rollback can reach the state (see cState::dropRecords).
//
// Freeing a state puts back into the pool the vectors of its relative runs'
// sections, all but each run's last, in order (v3dCache::Add of a run), and
// which vector a later draw gets is part of the match. Most of those
// vectors are copies nobody but their run's section holds: once the state's
// records are gone nobody can reach them, so a new zero vector in its place
// cannot be told from it: only how many there are is kept, and the pool
// makes each when it is drawn (v3dCache::AddUnheld). A
// vector someone else holds too is kept itself, to be zeroed and put back
// when the state is freed, as its other holders expect; a run someone else
// holds (whose sections may still change) is kept whole and released as
// the state's own release would release it.
#include "me/geometry/Ref.h"

#include <cstdint>
#include <vector>

namespace ME {

class cRun;
struct v3d;
class v3dCache;

class StateVectorRelease {
public:
    // Notes what releasing the run would hand the pool now; the caller's
    // record, which holds it, is going.
    void note(cRun* run);
    // Hands the pool what was noted, in the order noted.
    void release(v3dCache& pool) const;

private:
    // A step puts back `fresh` new zero vectors, then `vector` if any; or
    // releases `run` whole. `sectionTotal`, where not negative, is what the
    // pool notes of the last run whose vectors the step puts back.
    struct Step {
        std::uint32_t fresh = 0;
        std::int32_t sectionTotal = -1;
        Ref<v3d> vector;
        Ref<cRun> run;
    };
    std::vector<Step> steps_;
};

}  // namespace ME
