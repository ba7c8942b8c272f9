#include "me/flow/cMatch.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cPerson.h"
#include "me/player/cPlayer.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

Ref<v3d> V(float x, float y) { return makeRef<v3d>(x, y, 0.0f); }

void expectVec(v3d* v, float x, float y, float tol = 1e-4f) {
    EXPECT_NEAR(v->vx, x, tol);
    EXPECT_NEAR(v->vy, y, tol);
}

TEST(cRunAppend, ExtendsThePersonsRunFromItsEnd) {
    cPerson p;
    p.run = makeRef<cRun>(V(0.0f, 0.0f), V(2.0f, 0.0f), 1.0f);  // ends at (2, 0) moving at 2 m/s
    p.run->used = false;
    Ref<v3d> dest = V(2.0f, 5.0f);
    Ref<cRun> r = cRun::append(&p, dest, 0.0f, 10.0f, 2, 1.5f);
    EXPECT_EQ(r.get(), p.run.get());
    EXPECT_TRUE(r->used);
    EXPECT_FLOAT_EQ(r->stop, 2.5f);
    expectVec(r->position(1.0f), 2.0f, 0.0f);
    expectVec(r->position(2.5f), 2.0f, 5.0f);  // in the given time, exactly there
    expectVec(r->position(0.5f), 1.0f, 0.0f);  // the old part is unchanged
    // The appended sections hold vectors of their own.
    for (std::size_t i = 1; i < r->sections.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(r->sections[i]->pos.get(), r->sections[j]->pos.get());

    // By speed: reaches the destination and stops there.
    Ref<cRun> again = cRun::append(&p, V(12.0f, 5.0f), 5.0f, 10.0f, 1, 0.0f);
    EXPECT_GT(again->stop, 2.5f + 10.0f / 5.0f - 0.01f);
    expectVec(again->position(again->stop), 12.0f, 5.0f, 1e-3f);
}

TEST(cRunAppend, WithoutARunTheMoveItselfIsReturned) {
    cPerson p;
    p.run = nullptr;
    p.startPosition = V(1.0f, 1.0f);
    Ref<cRun> r = cRun::append(&p, V(4.0f, 5.0f), 0.0f, 10.0f, 2, 2.0f);
    EXPECT_FALSE(p.run);
    EXPECT_FLOAT_EQ(r->stop, 2.0f);
    expectVec(r->position(0.0f), 1.0f, 1.0f);
    expectVec(r->position(2.0f), 4.0f, 5.0f);
    // The start position is copied, not shared.
    EXPECT_NE(r->sections[0]->pos.get(), p.startPosition.get());
}

TEST(cRunAppend, OffsetFromPosReplansOnlyARunEndingInsideTheCircle) {
    cMatch::simTime = 0.0f;
    cPlayer player;
    Ref<cRun> run = makeRef<cRun>(V(0.0f, 0.0f), V(1.0f, 0.0f), 4.0f);  // ends at (4, 0)
    player.run = run;
    run->offsetFromPos(&player, V(10.0f, 0.0f), 5.0f, 1.0f);  // 6 m from the centre: outside
    EXPECT_FLOAT_EQ(run->stop, 4.0f);
    EXPECT_EQ(run->numSections, 1);

    // Ends at the centre itself: pulled back along the direction of travel by the radius.
    run->offsetFromPos(&player, V(4.0f, 0.0f), 1.5f, 1.0f);
    EXPECT_FLOAT_EQ(run->stop, 1.0f + 4.0f);  // a move lasting the old stop, from the cut on
    expectVec(run->position(1.0f), 1.0f, 0.0f);
    expectVec(run->position(run->stop), 2.5f, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(player.maximumAccel, player.maxAccel());
}

}  // namespace
