#include "me/geometry/LoadCopy.h"
#include "me/geometry/Ref.h"
#include "me/geometry/ThreadPools.h"
#include "me/geometry/cRot.h"
#include "me/geometry/cRotSection.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

using namespace ME;

namespace {

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

void expectSameVector(const v3d* a, const v3d* b) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(bits(a->vx), bits(b->vx));
    EXPECT_EQ(bits(a->vy), bits(b->vy));
    EXPECT_EQ(bits(a->vz), bits(b->vz));
}

// A run of `n` sections, each with vectors of its own.
Ref<cRun> runOf(int n, float base) {
    Ref<cRun> run = makeRef<cRun>(makeRef<v3d>(base, 1.0f, 0.0f), makeRef<v3d>(2.0f, base, 0.0f), 3.5f + base,
                                  makeRef<v3d>(0.5f, 0.0f, base));
    for (int i = 1; i < n; ++i)
        cRun::addSection(run, 0.4f * static_cast<float>(i) + base, makeRef<v3d>(base + i, 2.0f, 0.0f),
                         makeRef<v3d>(1.0f, -1.0f * i, 0.0f), makeRef<v3d>(0.0f, 0.25f, 0.1f * i));
    run->used = n % 2 == 0;
    return run;
}

Ref<cRot> rotOf(int n, float base) {
    Ref<cRot> rot = makeRef<cRot>(base, 0.5f, 0.0f, 2.0f + base);
    for (int i = 1; i < n; ++i) rot->addSection(base + 0.3f * i, -0.2f * i, 1.5f, 0.25f * i);
    rot->flag = n % 2;
    rot->debugAng1 = base * 0.5f;
    return rot;
}

void expectSameRun(const cRun& got, const cRun& want) {
    EXPECT_EQ(got.numSections, want.numSections);
    EXPECT_EQ(bits(got.stop), bits(want.stop));
    EXPECT_EQ(got.used, want.used);
    EXPECT_EQ(got.usages, want.usages);
    ASSERT_EQ(got.sections.size(), want.sections.size());
    for (std::size_t i = 0; i < got.sections.size(); ++i) {
        SCOPED_TRACE(i);
        const cRunSection& a = *got.sections[i];
        const cRunSection& b = *want.sections[i];
        EXPECT_EQ(bits(a.t), bits(b.t));
        expectSameVector(a.pos, b.pos);
        expectSameVector(a.vel, b.vel);
        expectSameVector(a.acc, b.acc);
        EXPECT_EQ(a.sentToClients, b.sentToClients);
        // Each object of the copy is its own.
        EXPECT_EQ(got.sections[i]->refCount(), 1u);
        EXPECT_EQ(a.pos->refCount(), 1u);
        EXPECT_EQ(a.vel->refCount(), 1u);
        EXPECT_EQ(a.acc->refCount(), 1u);
    }
}

void expectSameRot(const cRot& got, const cRot& want) {
    EXPECT_EQ(got.numSections, want.numSections);
    EXPECT_EQ(bits(got.stop), bits(want.stop));
    EXPECT_EQ(got.flag, want.flag);
    EXPECT_EQ(bits(got.debugAng1), bits(want.debugAng1));
    ASSERT_EQ(got.sections.size(), want.sections.size());
    for (std::size_t i = 0; i < got.sections.size(); ++i) {
        SCOPED_TRACE(i);
        const cRotSection& a = *got.sections[i];
        const cRotSection& b = *want.sections[i];
        EXPECT_EQ(bits(a.t), bits(b.t));
        EXPECT_EQ(bits(a.ang), bits(b.ang));
        EXPECT_EQ(bits(a.vel), bits(b.vel));
        EXPECT_EQ(bits(a.acc), bits(b.acc));
        EXPECT_EQ(a.mode, b.mode);
        EXPECT_EQ(a.sentToClients, b.sentToClients);
        EXPECT_EQ(got.sections[i]->refCount(), 1u);
    }
}

struct Case {
    const char* name;
    int heldSections;   // sections of the run and rotation held before the load
    int savedSections;  // sections of the saved ones
    bool sharedWhole;   // the held run and rotation have another holder
    bool sharedPart;    // a section and a vector of them have another holder
    bool pooled;        // a vector waits in the vector pool
    bool inPlace;       // the held run and rotation are written into
};

const Case kCases[] = {
    {"same length", 3, 3, false, false, false, true},
    {"longer saved", 2, 5, false, false, false, true},
    {"shorter saved", 5, 2, false, false, false, true},
    {"parts held elsewhere", 4, 4, false, true, false, true},
    {"whole held elsewhere", 3, 3, true, false, false, false},
    {"vector in the pool", 3, 3, false, false, true, false},
};

}  // namespace

// A load's copy of a saved run is copy's, object for object: the same
// values, every object held by the run alone, the same draws from the pools;
// only objects that nothing else holds are written into.
TEST(LoadCopy, ARunAsCopyMakesIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        emptyThreadPools();
        Ref<cRun> saved = runOf(c.savedSections, 0.5f);
        saved->sections[0]->sentToClients = true;
        Ref<cRun> held = runOf(c.heldSections, 7.0f);
        held->usages = 3;
        for (const Ref<cRunSection>& s : held->sections) s->sentToClients = true;
        cRun* const heldRun = held.get();
        Ref<cRun> other = c.sharedWhole ? held : Ref<cRun>();
        Ref<cRunSection> otherSection = c.sharedPart ? held->sections[1] : Ref<cRunSection>();
        Ref<v3d> otherVector = c.sharedPart ? held->sections[0]->vel : Ref<v3d>();
        const float otherVx = c.sharedPart ? otherVector->vx : 0.0f;
        Ref<v3d> waiting;
        if (c.pooled) {
            waiting = makeRef<v3d>();
            v3d::cache.Add(waiting.get());
        }
        loadCopyInto(held, saved);
        EXPECT_EQ(held.get() == heldRun, c.inPlace);
        if (c.pooled) {
            // Drawn where the copy draws it: as one of the new run's first three.
            EXPECT_EQ(v3d::cache.cacheTotal, 0);
            EXPECT_EQ(waiting->refCount(), 1u);
        }
        if (c.sharedPart) {
            EXPECT_NE(held->sections[1].get(), otherSection.get());
            EXPECT_NE(held->sections[0]->vel.get(), otherVector.get());
            EXPECT_EQ(otherVector->vx, otherVx);
        }
        emptyThreadPools();
        Ref<cRun> want = cRun::copy(saved);
        expectSameRun(*held, *want);
        EXPECT_EQ(v3d::cache.cacheTotal, 0);
        EXPECT_EQ(saved->sections[0]->sentToClients, true);
    }
    emptyThreadPools();
}

TEST(LoadCopy, ARotationAsCopyMakesIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        emptyThreadPools();
        Ref<cRot> saved = rotOf(c.savedSections, 0.5f);
        Ref<cRot> held = rotOf(c.heldSections, 7.0f);
        for (const Ref<cRotSection>& s : held->sections) {
            s->sentToClients = true;
            s->mode = sectionModes::faceBall;
        }
        cRot* const heldRot = held.get();
        Ref<cRot> other = c.sharedWhole ? held : Ref<cRot>();
        Ref<cRotSection> otherSection = c.sharedPart ? held->sections[1] : Ref<cRotSection>();
        // A rotation copy draws nothing from the vector pool, so a waiting
        // vector changes nothing.
        Ref<v3d> waiting;
        if (c.pooled) {
            waiting = makeRef<v3d>();
            v3d::cache.Add(waiting.get());
        }
        loadCopyInto(held, saved);
        EXPECT_EQ(held.get() == heldRot, c.inPlace || c.pooled);
        if (c.pooled) {
            EXPECT_EQ(v3d::cache.cacheTotal, 1);
        }
        if (c.sharedPart) {
            EXPECT_NE(held->sections[1].get(), otherSection.get());
            EXPECT_TRUE(otherSection->sentToClients);
        }
        Ref<cRot> want = saved->copy();
        expectSameRot(*held, *want);
    }
    // A rotation with fewer sections in use than it holds copies those in use.
    emptyThreadPools();
    Ref<cRot> saved = rotOf(4, 1.0f);
    saved->numSections = 2;
    Ref<cRot> held = rotOf(3, 2.0f);
    loadCopyInto(held, saved);
    expectSameRot(*held, *saved->copy());
    emptyThreadPools();
}
