/*
 * Pins the pitch geometry that other code positions itself by: the landmarks cPlaces derives from
 * the default dimensions, its choice of a target point on the goal line, the collision boxes of a
 * goal and the run box of the penalty area. Landmark coordinates have their origin at the centre
 * spot, with x along the pitch and y across it. Index 0 is the end at -52 and index 1 the end at
 * 52. The landmark tests read one engine's places through the fixture, while the goal and the run
 * box are tested without an engine.
 */
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cGoal.h"
#include "me/geometry/cPitch.h"
#include "me/pitch/cPlaces.h"
#include "me/player/cPlayer.h"

#include <gtest/gtest.h>

using namespace ME;

namespace {

void expectAt(v3d* v, float x, float y, float z, const char* what) {
    // A failed ASSERT leaves only this helper, not the calling test, so a null landmark is
    // reported by name and the remaining landmarks are still checked.
    ASSERT_TRUE(v) << what;
    EXPECT_FLOAT_EQ(v->vx, x) << what;
    EXPECT_FLOAT_EQ(v->vy, y) << what;
    EXPECT_FLOAT_EQ(v->vz, z) << what;
}

class PlacesTest : public ::testing::Test {
protected:
    cSoccerEngine engine{1, nullptr};
    // Bound to the engine's own object, so it must stay declared after engine, which has to be
    // constructed first.
    cPlaces& p = *engine.places;
};

}  // namespace

TEST_F(PlacesTest, LandmarksFromTheDefaultDimensions) {
    expectAt(p.topCorner[0], -52, -39, 0, "topCorner0");
    expectAt(p.topCorner[1], 52, -39, 0, "topCorner1");
    expectAt(p.bottomCorner[0], -52, 39, 0, "bottomCorner0");
    expectAt(p.bottomCorner[1], 52, 39, 0, "bottomCorner1");
    expectAt(p.corner, 52, 39, 0, "corner");
    expectAt(p.goal[0], -52, 0, 0, "goal0");
    expectAt(p.goal[1], 52, 0, 0, "goal1");
    expectAt(p.penaltySpot[0], -41, 0, 0, "penaltySpot0");
    expectAt(p.penaltySpot[1], 41, 0, 0, "penaltySpot1");
    expectAt(p.penaltyTargetDefault[0], -53.22f, 0, 0, "penaltyTarget0");
    expectAt(p.penaltyTargetDefault[1], 53.22f, 0, 0, "penaltyTarget1");
    // topLeft is the corner with the smaller x and y at both ends; the boxes are shifted, not
    // mirrored. At the far end it is therefore the edge facing the pitch, 52 - 16.5 = 35.5, while
    // at the near end it lies on the goal line.
    expectAt(p.penaltyArea[0].topLeft, -52, -20.15f, 0, "penaltyArea0.topLeft");
    expectAt(p.penaltyArea[0].bottomRight, -35.5f, 20.15f, 0, "penaltyArea0.bottomRight");
    expectAt(p.penaltyArea[1].topLeft, 35.5f, -20.15f, 0, "penaltyArea1.topLeft");
    expectAt(p.penaltyArea[1].bottomRight, 52, 20.15f, 0, "penaltyArea1.bottomRight");
    expectAt(p.sixYardBox[0].topLeft, -52, -9.15f, 0, "sixYardBox0.topLeft");
    expectAt(p.sixYardBox[0].bottomRight, -46.5f, 9.15f, 0, "sixYardBox0.bottomRight");
    expectAt(p.sixYardBox[1].topLeft, 46.5f, -9.15f, 0, "sixYardBox1.topLeft");
    expectAt(p.sixYardBox[1].bottomRight, 52, 9.15f, 0, "sixYardBox1.bottomRight");
    expectAt(p.frontPost[0], -52, -3.66f, 0, "frontPost0");
    expectAt(p.frontPost[1], 52, -3.66f, 0, "frontPost1");
    expectAt(p.backPost[0], -52, 3.66f, 0, "backPost0");
    expectAt(p.backPost[1], 52, 3.66f, 0, "backPost1");
    // The tunnel lies 11.3 m outside the touchline at y = -39, and its end is 15 m further out.
    expectAt(p._tunnel, 0, -50.3f, 0, "tunnel");
    expectAt(p.tunnelEnd, 0, -65.3f, 0, "tunnelEnd");
    expectAt(p.bench[0], -6.2f, -50, 0, "bench0");
    expectAt(p.bench[1], 6.2f, -50, 0, "bench1");
    expectAt(p.frontPenaltyArea[0], -52, -20.15f, 0, "frontPenaltyArea0");
    expectAt(p.frontPenaltyArea[1], 52, -20.15f, 0, "frontPenaltyArea1");
    expectAt(p.backPenaltyArea[0], -52, 20.15f, 0, "backPenaltyArea0");
    expectAt(p.backPenaltyArea[1], 52, 20.15f, 0, "backPenaltyArea1");
    EXPECT_TRUE(p.subEntrance.empty());
}

TEST_F(PlacesTest, LandmarksAreSeparateVectors) {
    // A caller that moves one landmark's vector must not move another.
    EXPECT_NE(p.corner.get(), p.bottomCorner[1].get());
    // The places must not alias the setup either, or moving the landmark would change the match's
    // dimensions.
    EXPECT_NE(p._tunnel.get(), engine.matchSetup->dimensions.tunnel.get());
}

TEST_F(PlacesTest, TunnelReadsGiveFreshVectors) {
    Ref<v3d> a = p.tunnel();
    Ref<v3d> b = p.tunnel();
    EXPECT_NE(a.get(), b.get());
    expectAt(a, 0, -50.3f, 0, "first read");
    // Writing through the first result and reading again shows that callers may change what
    // tunnel() returns without moving the tunnel.
    a->vx = 9.0f;
    expectAt(p.tunnel(), 0, -50.3f, 0, "read after a caller changed its copy");
}

TEST_F(PlacesTest, ClosestGoalLinePoint) {
    struct Case {
        float x, y;
        int dirIndex;
        float ex, ey;
    };
    // dirIndex alone picks the end, so x = 17.33 with index 0 still gives -52. The player's x
    // picks the width: within a third of the half length, 52 / 3 = 17.333, the point may reach the
    // edge of the penalty area, and outside that it stays between 0.2 and 0.8 of the goal. For y =
    // 100 that is -3.66 + 0.8 * 7.32 = 2.196.
    const Case cases[] = {
        {40, 0, 1, 52, 0},          // beyond the middle third: between the posts
        {10, 30, 1, 52, 20.15f},    // middle third: across the penalty area, clamped
        {-40, 100, 0, -52, 2.196f}, // between the posts, clamped to 0.8
        {-40, -100, 0, -52, -2.196f},
        {0, -23.15f, 1, 52, -20.15f},
        {17.33f, 0, 0, -52, 0},     // still the middle third
    };
    for (const Case& c : cases) {
        cPlayer player;
        player.stateEndPosition = makeRef<v3d>(c.x, c.y, 0.0f);
        Ref<v3d> r = p.GetClosestGoalLinePoint(c.dirIndex, &player);
        EXPECT_NEAR(r->vx, c.ex, 1e-4f) << c.x << "," << c.y;
        EXPECT_NEAR(r->vy, c.ey, 1e-4f) << c.x << "," << c.y;
        EXPECT_EQ(r->vz, 0.0f);
    }
}

// The call has a side effect: a player without an end position gets one at the origin, and the
// result is computed from it.
TEST_F(PlacesTest, ClosestGoalLinePointStoresAMissingEndPosition) {
    cPlayer player;
    Ref<v3d> r = p.GetClosestGoalLinePoint(1, &player);
    ASSERT_TRUE(player.stateEndPosition);
    expectAt(player.stateEndPosition, 0, 0, 0, "stored end position");
    EXPECT_NEAR(r->vy, 0.0f, 1e-5f);  // from (0, 0): the middle of the penalty-area width
    EXPECT_FLOAT_EQ(r->vx, 52.0f);
}

TEST(cGoalTest, BoxesAtBothEnds) {
    cGoal g(1.0f);
    // Element 0 of a box holds the larger coordinates and element 1 the smaller. The side boxes
    // reach 0.5 m to either side of a post, so 3.66 gives 3.16 to 4.16.
    EXPECT_EQ(g.goalAABB[0].x, 53.8f);
    EXPECT_EQ(g.goalAABB[1].x, 52.0f);
    EXPECT_EQ(g.goalAABB[0].y, 3.66f);
    EXPECT_EQ(g.goalAABB[1].y, -3.66f);
    EXPECT_EQ(g.goalAABBside0[0].y, 4.16f);
    EXPECT_EQ(g.goalAABBside0[1].y, 3.16f);
    EXPECT_EQ(g.goalAABBside1[0].y, -3.16f);
    EXPECT_EQ(g.goalAABBside1[1].y, -4.16f);

    cGoal h(-1.0f);
    // Mirror image: the larger corner is the one nearer the pitch.
    EXPECT_EQ(h.goalAABB[0].x, -52.0f);
    EXPECT_EQ(h.goalAABB[1].x, -53.8f);
    EXPECT_EQ(h.goalAABBwhole[0].x, -52.05f);
    EXPECT_EQ(h.goalAABBwhole[1].x, -54.3f);
    EXPECT_EQ(h.goalAABBback[0].x, -53.3f);
    EXPECT_EQ(h.goalAABBside0[0].x, -51.5f);
    // The size is asserted because the next lines index the list, whose order is side 0, side 1,
    // back.
    ASSERT_EQ(h.goalBoxes.size(), 3u);
    EXPECT_EQ(h.goalBoxes[0][1].y, h.goalAABBside0[1].y);
    EXPECT_EQ(h.goalBoxes[1][1].y, h.goalAABBside1[1].y);
    EXPECT_EQ(h.goalBoxes[2][1].x, h.goalAABBback[1].x);
}

TEST(cPitchTest, RunBoxNearestPoint) {
    Ref<v3d> outside = makeRef<v3d>(80.0f, 30.0f, 1.0f);
    // Each axis is clamped by itself: x rises from 80 to 87.5, y falls from 30 to 12.65 and z
    // drops to 0. These x values run past 52, so do not compare them with the landmarks of
    // cPlaces.
    Ref<v3d> c = cPitch::PENALTY_AREA_RUN_BOUNDS.ClosestPoint(outside);
    EXPECT_FLOAT_EQ(c->vx, 87.5f);
    EXPECT_FLOAT_EQ(c->vy, 12.65f);
    EXPECT_FLOAT_EQ(c->vz, 0.0f);
    Ref<v3d> inside = makeRef<v3d>(100.0f, -3.0f, 0.0f);
    Ref<v3d> d = cPitch::PENALTY_AREA_RUN_BOUNDS.ClosestPoint(inside);
    EXPECT_FLOAT_EQ(d->vx, 100.0f);
    EXPECT_FLOAT_EQ(d->vy, -3.0f);
}
