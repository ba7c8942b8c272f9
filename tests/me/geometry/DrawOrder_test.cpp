// Which pooled vector each role of a new section gets: the draws are made one
// at a time in a fixed order, so a vector released to the pool while still
// held elsewhere lands in the same role on every compiler.
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRun.h"
#include "me/geometry/cRunSection.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ME;

namespace {

// Empties the vector pool, then releases `n` vectors into it while the caller
// keeps holding them; the last one is on top, the next to be drawn.
std::vector<Ref<v3d>> heldInPool(int n) {
    v3d::cache.cache.clear();
    v3d::cache.cacheTotal = 0;
    std::vector<Ref<v3d>> held;
    for (int i = 0; i < n; ++i) {
        held.push_back(makeRef<v3d>());
        v3d::cache.Add(held.back().get());
    }
    return held;
}

}  // namespace

// A section copied onto a run as a new section draws its acceleration first,
// then its velocity, then its position; a vector still held elsewhere shares
// the copied values.
TEST(DrawOrder, ACopiedSectionDrawsAccelerationThenVelocityThenPosition) {
    Ref<cRun> source = makeRef<cRun>(makeRef<v3d>(1.0f, 2.0f, 0.0f), makeRef<v3d>(3.0f, 4.0f, 0.0f), 2.0f,
                                     makeRef<v3d>(5.0f, 6.0f, 0.0f));
    Ref<cRun> target = makeRef<cRun>(makeRef<v3d>(), makeRef<v3d>(), 1.0f, makeRef<v3d>());
    target->numSections = 0;  // nothing to reuse: the copy builds a new section
    std::vector<Ref<v3d>> held = heldInPool(3);
    cRun::copy(source, target);
    ASSERT_EQ(target->numSections, 1);
    const cRunSection& s = *target->sections[0];
    EXPECT_EQ(s.acc.get(), held[2].get());
    EXPECT_EQ(s.vel.get(), held[1].get());
    EXPECT_EQ(s.pos.get(), held[0].get());
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
    EXPECT_FLOAT_EQ(held[2]->vx, 5.0f);
    EXPECT_FLOAT_EQ(held[1]->vy, 4.0f);
    EXPECT_FLOAT_EQ(held[0]->vx, 1.0f);
}

// The first section of a new run, and a run's standing section at its end,
// draw the acceleration before the velocity.
TEST(DrawOrder, AStandingSectionDrawsAccelerationThenVelocity) {
    {
        std::vector<Ref<v3d>> held = heldInPool(2);
        cNewRun run(makeRef<v3d>(1.0f, 1.0f, 0.0f), 0.5f);
        const cRunSection& s = *run.sections[0];
        EXPECT_EQ(s.acc.get(), held[1].get());
        EXPECT_EQ(s.vel.get(), held[0].get());
    }
    {
        // Too short to brake on the way: the end position is drawn first, then the standing section's two.
        Ref<cRun> run = makeRef<cRun>(makeRef<v3d>(), makeRef<v3d>(2.0f, 0.0f, 0.0f), 1.0f, makeRef<v3d>());
        std::vector<Ref<v3d>> held = heldInPool(3);
        EXPECT_FALSE(cRun::alwaysStopAtEnd(run, 4.0f));
        ASSERT_EQ(run->numSections, 2);
        const cRunSection& last = *run->sections[1];
        EXPECT_EQ(last.pos.get(), held[2].get());
        EXPECT_EQ(last.acc.get(), held[1].get());
        EXPECT_EQ(last.vel.get(), held[0].get());
        EXPECT_FLOAT_EQ(last.pos->vx, 2.0f);
    }
}
