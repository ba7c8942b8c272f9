#include "me/geometry/cRun.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;

namespace {
Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }
// The +x goal's whole frame: x 52.05 .. 54.3, |y| <= 4.16.
const AABB kGoal = cRun::makeAABB(52.05f, -4.16f, 54.3f, 4.16f);
}  // namespace

TEST(RunBoxes, MakeAndPointInside) {
    const AABB b = cRun::makeAABB(3, 5, 1, 2);
    EXPECT_FLOAT_EQ(b[0].x, 3);
    EXPECT_FLOAT_EQ(b[0].y, 5);
    EXPECT_FLOAT_EQ(b[1].x, 1);
    EXPECT_FLOAT_EQ(b[1].y, 2);

    struct Case {
        float x, y, tol;
        bool inside;
    };
    const Case cases[] = {
        {2, 3, 0, true},    {3, 3, 0, false},  // on an edge: outside
        {1, 2, 0, false},   {9.9f, 3, 7, true},  // 6.9 m outside, tolerance 7
        {10.1f, 3, 7, false}, {2, -4.9f, 7, true}, {0, 0, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cRun::pointInsideAABB(V(c.x, c.y), b, c.tol), c.inside) << c.x << "," << c.y << " tol " << c.tol;
}

TEST(RunBoxes, SegmentCrossing) {
    struct Case {
        float x1, y1, x2, y2;
        bool crosses;
    };
    const Case cases[] = {
        {50, 0, 56, 0, true},             // straight through
        {53, 0, 53.5f, 1, true},          // wholly inside
        {50, 6, 56, 6, false},            // passes beside
        {50, 4.16f, 56, 4.16f, false},    // along a face
        {50, 4.16005f, 56, 4.16005f, false},  // within 0.0001 of a face
        {50, 4.1f, 56, 4.1f, true},       // just inside the face
        {50, 10, 56, -10, true},          // diagonal through the middle
        {50, 3, 51.9f, 12, false},        // heads away before reaching it
        {51, 9, 56, 3, false},            // cuts past the corner outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(cRun::lineSegVAABB(V(c.x1, c.y1), V(c.x2, c.y2), kGoal), c.crosses)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

TEST(RunBoxes, BoxesOverlap) {
    const AABB a = cRun::makeAABB(0, 0, 2, 2);
    EXPECT_TRUE(cRun::collideAABBs(a, cRun::makeAABB(1, 1, 3, 3)));
    EXPECT_TRUE(cRun::collideAABBs(a, cRun::makeAABB(2, 0, 4, 2)));  // touching
    EXPECT_FALSE(cRun::collideAABBs(a, cRun::makeAABB(2.1f, 0, 4, 2)));
    EXPECT_FALSE(cRun::collideAABBs(a, cRun::makeAABB(0, -3, 2, -0.5f)));
    EXPECT_TRUE(cRun::collideAABBs(a, cRun::makeAABB(-5, -5, 5, 5)));  // containing
}

TEST(RunBoxes, SideAndAngle) {
    const AABB b = cRun::makeAABB(2, 2, 4, 4);  // centre (3, 3)
    EXPECT_EQ(cRun::getAABBSide(V(0, 0), V(6, 6), b), 0);
    EXPECT_EQ(cRun::getAABBSide(V(0, 0), V(6, 0), b), -1);
    EXPECT_EQ(cRun::getAABBSide(V(0, 0), V(0, 6), b), 1);

    EXPECT_FLOAT_EQ(cRun::getAABBAngle(v2d(0, 0), v2d(1, 0)), 0.0f);
    EXPECT_FLOAT_EQ(cRun::getAABBAngle(v2d(1, 0), v2d(0, 0)), 0.0f);
    EXPECT_NEAR(cRun::getAABBAngle(v2d(1, 0), v2d(0, 2)), 1.5707964f, 1e-6f);
    EXPECT_NEAR(cRun::getAABBAngle(v2d(1, 0), v2d(0, -2)), -1.5707964f, 1e-6f);
    EXPECT_NEAR(cRun::getAABBAngle(v2d(1, 0), v2d(-1, -1e-7f)), -3.1415927f, 1e-5f);
}

TEST(RunBoxes, EdgeToSteerBy) {
    // Going +x along y = 0 toward a box ahead: the corner on the chosen side,
    // pushed 0.3 m out of the box on both axes.
    const AABB b = cRun::makeAABB(10, -2, 12, 2);
    const v2d left = cRun::getAABBEdge(V(0, 0), V(20, 0), b, 1.0f);
    EXPECT_FLOAT_EQ(left.x, 9.7f);
    EXPECT_FLOAT_EQ(left.y, 2.3f);
    const v2d right = cRun::getAABBEdge(V(0, 0), V(20, 0), b, -1.0f);
    EXPECT_FLOAT_EQ(right.x, 9.7f);
    EXPECT_FLOAT_EQ(right.y, -2.3f);
    // Coming back the other way, the far corners are the near ones.
    const v2d back = cRun::getAABBEdge(V(20, 0), V(0, 0), b, 1.0f);
    EXPECT_FLOAT_EQ(back.x, 12.3f);
    EXPECT_FLOAT_EQ(back.y, -2.3f);
}

TEST(RunBoxes, ProjectOut) {
    const AABB b = cRun::makeAABB(0, 0, 10, 20);
    // 0.1 m inside the min-x face, far from the y faces: 0.05 m outside it, z 0.
    Ref<v3d> p = V(0.1f, 10, 3);
    Ref<v3d> out = cRun::projectPointOutOfAABB(p, b, -1, -1);
    EXPECT_NE(out.get(), p.get());
    EXPECT_FLOAT_EQ(out->vx, -0.05f);
    EXPECT_FLOAT_EQ(out->vy, 10.0f);
    EXPECT_FLOAT_EQ(out->vz, 0.0f);
    // Nearest the max-x and min-y faces, closer to min-y: below the min-y face.
    Ref<v3d> q = cRun::projectPointOutOfAABB(V(9.5f, 0.2f), b, -1, -1);
    EXPECT_FLOAT_EQ(q->vx, 9.5f);
    EXPECT_FLOAT_EQ(q->vy, -0.05f);
    // Asked for given faces.
    Ref<v3d> r = cRun::projectPointOutOfAABB(V(9.5f, 0.2f), b, 0, 0);
    EXPECT_FLOAT_EQ(r->vx, 10.05f);
    // Outside (or on the border): the same object back.
    Ref<v3d> o = V(-1, 5);
    EXPECT_EQ(cRun::projectPointOutOfAABB(o, b, -1, -1).get(), o.get());
    Ref<v3d> edge = V(0, 5);
    EXPECT_EQ(cRun::projectPointOutOfAABB(edge, b, -1, -1).get(), edge.get());
    EXPECT_THROW(cRun::projectPointOutOfAABB(o, b, 2, 0), std::invalid_argument);
}
