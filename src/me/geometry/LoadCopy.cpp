// The copies a state load makes of a person's saved run and rotation (see
// LoadCopy.h): the values of a fresh copy written into the objects only the
// person's field holds.
#include "me/geometry/LoadCopy.h"

#include "me/geometry/cRot.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"

#include <algorithm>
#include <cstddef>

namespace ME {

namespace {

// The sections a copy takes: the count in use, clamped to the list, as
// cRun::copy and cRot::copy count them.
template <class List>
int inUse(int numSections, const List& sections) {
    const int n = static_cast<int>(sections.size());
    return numSections < n ? (numSections > 0 ? numSections : 0) : n;
}

// True when `p` is held by the one Ref that is about to be written.
template <class T>
bool heldOnlyThere(const Ref<T>& p) {
    return p && p->refCount() == 1;
}

// A vector's own copy of `from` (zero for none), as v3d::clone makes it
// from an empty pool.
void vectorInto(Ref<v3d>& into, v3d* from) {
    if (heldOnlyThere(into) && into.get() != from) {
        if (from) v3d::copy(from, into);
        else into->Reset();
    } else {
        into = v3d::clone(from);
    }
}

}  // namespace

void loadCopyInto(Ref<cRot>& into, const cRot* saved) {
    if (!heldOnlyThere(into) || into.get() == saved) {
        into = saved->copy();
        return;
    }
    cRot& t = *into;
    const int n = inUse(saved->numSections, saved->sections);
    t.numSections = n;
    t.stop = saved->stop;
    t.debugAng1 = saved->debugAng1;
    t.flag = saved->flag;
    if (static_cast<int>(t.sections.size()) > n) t.sections.resize(static_cast<std::size_t>(n));
    t.sections.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const cRotSection& s = *saved->sections[static_cast<std::size_t>(i)];
        if (i < static_cast<int>(t.sections.size())) {
            Ref<cRotSection>& d = t.sections[static_cast<std::size_t>(i)];
            if (heldOnlyThere(d)) {
                // As a new section holds them: unsent, of the plain mode.
                d->t = s.t;
                d->ang = s.ang;
                d->vel = s.vel;
                d->acc = s.acc;
                d->mode = sectionModes::newtonian;
                d->sentToClients = false;
            } else {
                d = makeRef<cRotSection>(s.t, s.ang, s.vel, s.acc);
            }
        } else {
            t.sections.push_back(makeRef<cRotSection>(s.t, s.ang, s.vel, s.acc));
        }
    }
}

void loadCopyInto(Ref<cRun>& into, cRun* saved) {
    if (!heldOnlyThere(into) || into.get() == saved || v3d::cache.cacheTotal != 0 ||
        cRunSectionCache::cacheTotal != 0) {
        into = cRun::copy(saved);
        return;
    }
    cRun& t = *into;
    const int n = inUse(saved->numSections, saved->sections);
    t.stop = saved->stop;
    t.used = saved->used;
    t.usages = 0;  // a new run's
    if (static_cast<int>(t.sections.size()) > n) t.sections.resize(static_cast<std::size_t>(n));
    t.sections.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const cRunSection& s = *saved->sections[static_cast<std::size_t>(i)];
        if (i < static_cast<int>(t.sections.size()) && heldOnlyThere(t.sections[static_cast<std::size_t>(i)])) {
            cRunSection& d = *t.sections[static_cast<std::size_t>(i)];
            d.t = s.t;
            vectorInto(d.pos, s.pos);
            vectorInto(d.vel, s.vel);
            vectorInto(d.acc, s.acc);
            d.sentToClients = false;  // as a new section holds it
        } else {
            Ref<v3d> pos = v3d::clone(s.pos);
            Ref<v3d> vel = v3d::clone(s.vel);
            Ref<v3d> acc = v3d::clone(s.acc);
            Ref<cRunSection> fresh = makeRef<cRunSection>(s.t, std::move(pos), std::move(vel), std::move(acc));
            if (i < static_cast<int>(t.sections.size())) t.sections[static_cast<std::size_t>(i)] = std::move(fresh);
            else t.sections.push_back(std::move(fresh));
        }
    }
    t.numSections = n;
}

}  // namespace ME
