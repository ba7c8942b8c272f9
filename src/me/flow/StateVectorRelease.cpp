#include "me/flow/StateVectorRelease.h"

#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"

namespace ME {

void StateVectorRelease::note(cRun* run) {
    if (!run) return;
    const int total = static_cast<int>(run->sections.size());
    // Nobody but the record holds the run: its sections stand as they are.
    bool frozen = run->refCount() == 1;
    for (int i = 0; frozen && i < total - 1; ++i)
        frozen = run->sections[static_cast<std::size_t>(i)] && run->sections[static_cast<std::size_t>(i)]->refCount() == 1;
    if (!frozen) {
        steps_.push_back(Step{0, -1, nullptr, Ref<cRun>(run)});
        return;
    }
    // The order v3dCache::Add(cRunSection*) puts a section's vectors back in.
    // A step of new vectors alone goes on with this run's: nothing reads what
    // the pool notes of a run while a state is released, only what it notes
    // last.
    if (steps_.empty() || steps_.back().vector || steps_.back().run) steps_.push_back(Step{});
    steps_.back().sectionTotal = total;
    for (int i = 0; i < total - 1; ++i) {
        const cRunSection& section = *run->sections[static_cast<std::size_t>(i)];
        for (v3d* vector : {section.acc.get(), section.pos.get(), section.vel.get()}) {
            if (!vector) continue;
            if (vector->refCount() == 1) {
                ++steps_.back().fresh;
            } else {
                steps_.back().vector = vector;
                steps_.push_back(Step{});
            }
        }
    }
}

void StateVectorRelease::release(v3dCache& pool) const {
    for (const Step& step : steps_) {
        if (step.run) {
            pool.Add(step.run.get());
            continue;
        }
        if (step.sectionTotal >= 0) pool.sectionTotal = step.sectionTotal;
        pool.AddUnheld(step.fresh);
        if (step.vector) pool.Add(step.vector.get());
    }
}

}  // namespace ME
