/*
 * Pins the exact numbers produced by the random generators, so a change to the recurrence, the
 * rounding or the number of draws per call shows up as a failed test. The draws form one chain:
 * each raw value becomes the seed for the next, and floats, picks and points are derived from
 * those raw values. Expectations therefore depend on call order, and most tests start from a fixed
 * seed. Several tests read the seed back to prove that a call drew once or not at all.
 */
#include "me/geometry/RNG.h"
#include "me/geometry/Rand.h"
#include "me/geometry/cRand.h"
#include "me/player/cPlayer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;

namespace {

// Seed whose next raw value is raw: raw times the inverse of 16807 modulo 2^31 - 1.
int seedBefore(long long raw) {
    // Multiplying by the inverse undoes one step: seedBefore(16807) is 1. The product stays below
    // 2^62, so long long holds it, and the final remainder fits an int.
    const long long m = 2147483647, inv = 1407677000;  // 16807 * 1407677000 = 1 (mod m)
    return static_cast<int>(raw % m * inv % m);
}

}  // namespace

// Raw sequences worked out by hand from the Park-Miller recurrence.
TEST(cRandSequence, FirstRawValuesForSeveralSeeds) {
    struct Case {
        int seed;
        std::vector<int> raws;
        // Expected frig after all five draws: 2 for the two seeds whose sequence opens with 0 and
        // 1, otherwise 0.
        int frigAfter;
    };
    const Case cases[] = {
        {1, {16807, 282475249, 1622650073, 984943658, 1144108930}, 0},
        {0, {0, 1, 16807, 282475249, 1622650073}, 2},
        {2147483647, {0, 1, 16807, 282475249, 1622650073}, 2},  // a multiple of m behaves like 0
        {42, {705894, 1126542223, 1579310009, 565444343, 807934826}, 0},
        {123456789, {469049721, 2053676357, 1781357515, 1206231778, 891865166}, 0},
        {-7, {2147365998, 170156904, 1526351371, 1695328982, 581172078}, 0},
    };
    for (const Case& c : cases) {
        cRand gen(c.seed);
        Rand plain(c.seed);
        for (int expected : c.raws) {
            EXPECT_EQ(gen.Next(), expected) << "seed " << c.seed;
            EXPECT_EQ(plain.Next(), expected) << "seed " << c.seed;
        }
        EXPECT_EQ(gen.frig, c.frigAfter) << "seed " << c.seed;
        EXPECT_EQ(plain.frig, c.frigAfter) << "seed " << c.seed;
    }
}

TEST(cRandSequence, FloatsAreSinglePrecisionRemainders) {
    cRand one(1);
    EXPECT_EQ(one.Float(), 0.016807f);
    // The remainder is taken by 999999 but divided by 1000000: 282475249 % 999999 = 475531, giving
    // 0.475531.
    EXPECT_EQ(one.Float(), 0.475531f);
    EXPECT_EQ(one.Float(), 0.651695f);

    cRand zero(0);
    EXPECT_EQ(zero.Float(), 0.0f);
    EXPECT_EQ(zero.Float(), 0.000001f);
    EXPECT_EQ(zero.Float(), 0.016807f);

    cRand g(seedBefore(999999));
    EXPECT_EQ(g.Float(), 0.0f);  // a raw value of 999999 gives 0
    g.setSeed(seedBefore(999998));
    EXPECT_EQ(g.Float(), 0.999998f);  // the largest draw
}

TEST(cRandSequence, IntTossAndRanges) {
    cRand g(42);
    // The last decimal digits of the raw values 705894, 1126542223 and 1579310009.
    EXPECT_EQ(g.Int(10), 4);
    EXPECT_EQ(g.Int(10), 3);
    EXPECT_EQ(g.Int(10), 9);
    cRand raw(1);
    EXPECT_EQ(raw.Int(0), 16807);  // 0 gives the raw value

    cRand t(5);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(t.Toss(0.0f), -1);
        // Even the largest draw, 0.999998, lies below 1, so a chance of 1 cannot miss.
        EXPECT_EQ(t.Toss(1.0f), 1);
    }

    cRand mm(1);
    EXPECT_FLOAT_EQ(mm.minMax(2.0f, 4.0f), 2.0f + 2.0f * 0.016807f);
    EXPECT_FLOAT_EQ(mm.minMax(cRange(-1.0f, 1.0f)), -1.0f + 0.475531f * 2.0f);

    cRand bell(42);
    // The mean of three draws less one half: (0.705894 + 0.543349 + 0.311588) / 3 - 0.5. Exact
    // equality also pins the float rounding.
    EXPECT_EQ(bell.bellCurve(3), 0.020277023f);
}

TEST(cRandSequence, ListDrawsOnceAndEmptyListsDrawNothing) {
    cRand g(1);
    EXPECT_EQ(g.list(std::vector<int>{}), 0);
    EXPECT_EQ(g.list(std::vector<float>{}), 0.0f);
    EXPECT_EQ(g.list(std::vector<std::string>{}), "");
    EXPECT_EQ(g.list(std::vector<cPlayer::Foot>{}), cPlayer::Foot::RIGHT);
    // The seed must still be 1 here, because the picks below count on 16807 being the next raw
    // value.
    EXPECT_EQ(g.getSeed(), 1);

    // 16807 % 3 = 1, 282475249 % 3 = 1, 1622650073 % 3 = 2
    const std::vector<std::string> names{"a", "b", "c"};
    EXPECT_EQ(g.list(names), "b");
    EXPECT_EQ(g.list(std::vector<TeamID>{TeamID::HOME, TeamID::AWAY, TeamID::BOTH}), TeamID::AWAY);
    EXPECT_EQ(g.list(std::vector<cPlayer::Foot>{cPlayer::Foot::RIGHT, cPlayer::Foot::LEFT, cPlayer::Foot::BOTH}),
              cPlayer::Foot::BOTH);
}

TEST(cRandSequence, RestoringTheSeedReplaysTheDraws) {
    cRand g(987654);
    for (int i = 0; i < 10; ++i) g.Next();
    // The seed is the last raw value, so saving this one int is enough to replay what follows.
    int saved = g.getSeed();
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) first.push_back(g.Float());

    // Side draws between save and restore leave the simulation's draws alone.
    g.setSeed(saved);
    g.Float();
    g.randXY(3.0f);
    g.setSeed(saved);
    for (float expected : first) EXPECT_EQ(g.Float(), expected);
}

TEST(cRandVectors, RandXYUsesOneDrawAndDoublePrecisionTrigonometry) {
    cRand g(1);
    Ref<v3d> v = g.randXY(2.0f);
    // The angle is 0.016807 * 2 pi = 0.105601; its cosine and sine are scaled by the length 2.
    EXPECT_EQ(v->vx, 1.9888587f);
    EXPECT_EQ(v->vy, 0.21081066f);
    EXPECT_EQ(v->vz, 0.0f);
    EXPECT_EQ(g.getSeed(), 16807);

    cRand s(1);
    Ref<v3d> a = s.randXYSingleUse(2.0f);
    // Read before the second call, which overwrites the vector that a also points to.
    EXPECT_EQ(a->vx, 1.9888587f);
    EXPECT_EQ(s.singleUseAng, 0.016807f * 3.1415927f * 2.0f);
    Ref<v3d> b = s.randXYSingleUse(1.0f);
    EXPECT_EQ(a.get(), b.get());  // the same vector, overwritten
    EXPECT_EQ(b->vz, 0.0f);
}

TEST(cRandVectors, PointInMeshIsWeightedByArea) {
    // Triangles of area 4, 4 and 8: weights 0.25, 0.25, 0.5.
    const std::vector<v2d> strip{{0, 0}, {4, 0}, {0, 2}, {4, 2}, {0, 6}};
    struct Case {
        int seed, tri;
        float x, y;
    };
    // Seed 1 first draws 0.016807, below 0.25, so triangle 0. The next draws, 0.475531 and
    // 0.651695, sum past 1 and are folded back: the corners weigh 0.524469, 0.348305 and 0.127226,
    // so x = 4 * 0.348305 and y = 2 * 0.127226.
    const Case cases[] = {
        {1, 0, 1.3932199f, 0.25445199f}, {42, 2, 1.246352f, 2.5802519f}, {7, 0, 0.531588f, 1.076766f}};
    for (const Case& c : cases) {
        cRand g(c.seed);
        v2d p = g.randPointInMesh(strip, 5);
        EXPECT_EQ(g.randZoneTotalTris, 3);
        EXPECT_EQ(g.randZoneTriIndex, c.tri) << "seed " << c.seed;
        EXPECT_EQ(p.x, c.x) << "seed " << c.seed;
        EXPECT_EQ(p.y, c.y) << "seed " << c.seed;
        EXPECT_FLOAT_EQ(g.randZoneTriangleAreas[2], 0.5f);
    }
}

TEST(cRandVectors, PointInMeshRefusesStripsThatDoNotFitItsTable) {
    std::vector<v2d> pts;
    for (int i = 0; i < 16; ++i) pts.push_back(v2d(static_cast<float>(i), static_cast<float>(i % 2)));
    cRand g(3);
    EXPECT_NO_THROW(g.randPointInMesh(pts, 14));  // 12 triangles: the whole table
    int seed = g.getSeed();
    // A strip of n points holds n - 2 triangles, so 15 points need 13, one more than the table
    // takes, and 2 points make none.
    EXPECT_THROW(g.randPointInMesh(pts, 15), std::invalid_argument);
    EXPECT_THROW(g.randPointInMesh(pts, 2), std::invalid_argument);
    // The count may not exceed the span's own length, even when more points lie behind it in
    // memory.
    EXPECT_THROW(g.randPointInMesh(std::span<const v2d>(pts.data(), 4), 5), std::invalid_argument);
    EXPECT_EQ(g.getSeed(), seed);  // a refused call draws nothing
}

TEST(cRandVectors, PointInTriangleStaysInside) {
    cRand g(11);
    const v2d A(0, 0), B(3, 0), C(0, 3);
    for (int i = 0; i < 500; ++i) {
        v2d p = g.randInTriangle(A, B, C);
        // The small tolerances absorb float rounding for points on or near an edge.
        EXPECT_GE(p.x, -1e-6f);
        EXPECT_GE(p.y, -1e-6f);
        EXPECT_LE(p.x + p.y, 3.0f + 1e-5f);
    }
}

TEST(RNGDraws, BoundsAndNoDrawCases) {
    RNG none;
    EXPECT_EQ(none.GetSeed(), 0);
    RNG g(1);
    EXPECT_EQ(g.GetRand(0, 0), 0);
    EXPECT_EQ(g.GetRand(0), 0);
    EXPECT_EQ(g.GetRand(0.0, 0.0), 0.0);
    EXPECT_EQ(g.GetSeed(), 1);  // none of those drew

    EXPECT_EQ(g.GetRand(3, 5), 4);  // 3 + 16807 % 3
    // Rewinding to 1 makes 16807 the next raw value again, so each expectation stands apart from
    // the draws before it.
    g.SetSeed(1);
    EXPECT_EQ(g.GetRand(-2.0, 2.0), static_cast<double>(4.0f * 0.016807f - 2.0f));
    g.SetSeed(1);
    // 256 is the largest bound accepted, since it already covers every byte value; 257 is refused.
    EXPECT_EQ(g.GetRandByteLessThan(256), 167);  // 16807 % 256
    g.SetSeed(1);
    EXPECT_EQ(g.GetRand(), 16807);

    for (int i = 0; i < 300; ++i) {
        int v = g.GetRand(3, 5);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 5);
    }
}

TEST(RNGDraws, EmptyRangesAreRefused) {
    RNG g(9);
    EXPECT_THROW(g.GetRand(5, 4), std::invalid_argument);
    EXPECT_THROW(g.GetRandByteLessThan(0), std::invalid_argument);
    EXPECT_THROW(g.GetRandByteLessThan(257), std::invalid_argument);
    // The bounds are checked before drawing, so a refused call leaves the sequence where it was.
    EXPECT_EQ(g.GetSeed(), 9);
}
