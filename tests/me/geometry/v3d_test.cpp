#include "me/geometry/meConst.h"
#include "me/geometry/v3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

using namespace ME;

namespace {

// Each test starts from an empty pool so that pool behaviour is observable.
class V3dTest : public ::testing::Test {
protected:
    void SetUp() override {
        v3d::cache.cache.clear();
        v3d::cache.cacheTotal = 0;
    }
    static Ref<v3d> V(float x, float y, float z) { return makeRef<v3d>(x, y, z); }
};

void expectVec(v3d* v, float x, float y, float z, float tol = 1e-6f) {
    EXPECT_NEAR(v->vx, x, tol);
    EXPECT_NEAR(v->vy, y, tol);
    EXPECT_NEAR(v->vz, z, tol);
}

}  // namespace

TEST_F(V3dTest, PoolHandsBackTheReleasedVectorZeroed) {
    Ref<v3d> fresh = v3d::cache.Get();
    expectVec(fresh, 0, 0, 0);
    Ref<v3d> v = V(1, 2, 3);
    v3d* raw = v.get();
    v3d::cache.Add(v);
    EXPECT_EQ(v3d::cache.cacheTotal, 1);
    Ref<v3d> again = v3d::cache.Get();
    EXPECT_EQ(again.get(), raw);
    expectVec(again, 0, 0, 0);
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
}

TEST_F(V3dTest, HolderOfAReleasedVectorSeesZeroAndStaysValid) {
    Ref<v3d> shared = V(5, 6, 7);
    Ref<v3d> holder = shared;  // a record keeping the same vector
    v3d::cache.Add(shared);
    shared = nullptr;
    expectVec(holder, 0, 0, 0);
    Ref<v3d> reused = v3d::cache.Get(1, 1, 1);
    EXPECT_EQ(reused.get(), holder.get());  // the aliasing the engine relies on
    expectVec(holder, 1, 1, 1);
}

TEST_F(V3dTest, AnOwnVectorStandsInForANewOneOnlyWhileNobodyElseHoldsIt) {
    Ref<v3d> own;
    // Empty pool: the caller's own vector, made once, handed out zeroed.
    Ref<v3d> first = v3d::cache.GetOwn(own);
    ASSERT_TRUE(own);
    EXPECT_EQ(first.get(), own.get());
    v3d::set(first, 1, 2, 3);
    v3d* kept = first.get();
    first = nullptr;
    Ref<v3d> again = v3d::cache.GetOwn(own);
    EXPECT_EQ(again.get(), kept);
    expectVec(again, 0, 0, 0, 0.0f);

    // Still held (here by `again`): left to its holder, and a new one serves.
    Ref<v3d> other = v3d::cache.GetOwn(own);
    EXPECT_NE(other.get(), kept);
    EXPECT_EQ(own.get(), other.get());
    v3d::set(other, 4, 5, 6);
    expectVec(again, 0, 0, 0, 0.0f);

    // A pool that holds vectors hands out its next one, as Get does, and the
    // own vector stays as it is; it serves again once the pool is empty.
    Ref<v3d> released = V(7, 8, 9);
    v3d::cache.Add(released);
    other = nullptr;
    Ref<v3d> drawn = v3d::cache.GetOwn(own);
    EXPECT_EQ(drawn.get(), released.get());
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
    EXPECT_NE(own.get(), drawn.get());
    Ref<v3d> back = v3d::cache.GetOwn(own);
    EXPECT_EQ(back.get(), own.get());
    expectVec(back, 0, 0, 0, 0.0f);
    // Released to the pool by a holder, the own vector is the pool's to hand
    // out: while the pool holds it, it is not handed out as the own one too.
    v3d::cache.Add(back);
    EXPECT_EQ(v3d::cache.GetOwn(own).get(), own.get());  // the pool's draw: that very vector
    EXPECT_EQ(v3d::cache.cacheTotal, 0);
}

// A vector nobody holds may be put back as a count: its slot gets a new
// zero vector when drawn, and for an own-vector draw the own one serves, as
// from an empty pool. It keeps its place among the vectors put back.
TEST_F(V3dTest, VectorsNobodyHoldsArePutBackAsSlotsMadeWhenDrawn) {
    Ref<v3d> below = V(1, 1, 1);
    v3d::cache.Add(below);
    v3d::cache.AddUnheld(2);
    Ref<v3d> above = V(2, 2, 2);
    v3d::cache.Add(above);
    EXPECT_EQ(v3d::cache.cacheTotal, 4);
    EXPECT_EQ(v3d::cache.Get().get(), above.get());
    Ref<v3d> made = v3d::cache.Get(3, 4, 5);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->refCount(), 1u);
    expectVec(made, 3, 4, 5);
    Ref<v3d> own;
    Ref<v3d> second = v3d::cache.GetOwn(own);
    EXPECT_EQ(second.get(), own.get());
    expectVec(second, 0, 0, 0, 0.0f);
    EXPECT_EQ(v3d::cache.Get().get(), below.get());
    EXPECT_EQ(v3d::cache.cacheTotal, 0);

    // A full pool takes no more of them.
    v3d::cache.AddUnheld(v3dCache::CACHE_LIMIT - 1);
    v3d::cache.AddUnheld(5);
    EXPECT_EQ(v3d::cache.cacheTotal, 65535);
}

TEST_F(V3dTest, FullPoolDropsTheVector) {
    for (int i = 0; i < v3dCache::CACHE_LIMIT; ++i) v3d::cache.Add(V(0, 0, 0));
    EXPECT_EQ(v3d::cache.cacheTotal, 65535);
    Ref<v3d> extra = V(1, 2, 3);
    v3d::cache.Add(extra);
    EXPECT_EQ(v3d::cache.cacheTotal, 65535);
    expectVec(extra, 0, 0, 0);
    EXPECT_EQ(extra->refCount(), 1u);  // not kept by the pool
}

TEST_F(V3dTest, MakeNewLeavesInputsAloneInPlaceChangesFirst) {
    Ref<v3d> a = V(1, 2, 3), b = V(10, 20, 30);
    Ref<v3d> sum = v3d::add(a, b, true);
    EXPECT_NE(sum.get(), a.get());
    expectVec(sum, 11, 22, 33);
    expectVec(a, 1, 2, 3);
    Ref<v3d> same = v3d::sub(a, b, false);
    EXPECT_EQ(same.get(), a.get());
    expectVec(a, -9, -18, -27);
}

TEST_F(V3dTest, ZeroVectorEdgeCases) {
    Ref<v3d> zero = V(0, 0, 0);
    expectVec(v3d::normalize(zero, true), 0, 0, 0);
    EXPECT_EQ(v3d::angleTo(zero, V(1, 0, 0)), 0.0f);
    expectVec(v3d::setLengthXY(zero, 3.0f, true), 0, 0, 0);
}

TEST_F(V3dTest, DirectionsAndAngles) {
    EXPECT_FLOAT_EQ(v3d::directionXY(V(-1, 0, 0)), 3.1415927f);
    EXPECT_FLOAT_EQ(v3d::directionXY(V(0, -1, 0)), 3.0f * 3.1415927f / 2.0f);
    EXPECT_FLOAT_EQ(v3d::CompareDirection(V(0, 0, 0), V(1, 0, 0), V(2, 0, 0)), 1.0f);
    EXPECT_NEAR(v3d::CompareDirection(V(0, 0, 0), V(1, 0, 0), V(-2, 0, 0)), 0.0f, 1e-6f);
    Ref<v3d> r = v3d::rotateXY(V(1, 0, 5), 3.1415927f / 2, true);
    expectVec(r, 0, 1, 5);
    // Tilt a ground vector of length 2 heading +y up by 90 degrees.
    expectVec(v3d::rotateZ(V(0, 2, 0), 3.1415927f / 2, true), 0, 0, 2, 1e-5f);
}

TEST_F(V3dTest, PitchPosMirrorsForNonPositiveDirections) {
    for (int dir : {-1, 0}) {
        Ref<v3d> p = V(10, 5, 1);
        Ref<v3d> r = v3d::pitchPos(dir, p, false);
        EXPECT_EQ(r.get(), p.get());
        expectVec(p, -10, -5, 1);
    }
    Ref<v3d> p = V(10, 5, 0);
    Ref<v3d> same = v3d::pitchPos(1, p, false);
    EXPECT_EQ(same.get(), p.get());
    expectVec(p, 10, 5, 0);
}

TEST_F(V3dTest, ClampedPointAndNearestPoint) {
    Ref<v3d> a = V(0, 0, 0), b = V(3, 4, 0);
    Ref<v3d> atEnd = v3d::clampedPoint(a, b, 5.0f);
    EXPECT_NE(atEnd.get(), b.get());
    expectVec(atEnd, 3, 4, 0);
    expectVec(v3d::clampedPoint(a, b, 2.5f), 1.5f, 2, 0);
    expectVec(v3d::nearestPoint(a, V(10, 0, 0), V(4, 7, 0)), 4, 0, 0);
    expectVec(v3d::nearestPoint(a, V(10, 0, 0), V(-4, 7, 0)), 0, 0, 0);
    EXPECT_FLOAT_EQ(v3d::sqDistPointLineSeg(a, V(10, 0, 0), V(12, 3, 0)), 13.0f);
}

TEST_F(V3dTest, MinPathToLineKinds) {
    Ref<v3d> s = V(0, 0, 0), e = V(10, 0, 0);
    cMinPath mid = v3d::minPathToLine(V(5, 3, 0), s, e, false);
    EXPECT_TRUE(mid.success);
    EXPECT_EQ(mid.intType, "p");
    expectVec(mid.vIntercept, 5, 0, 0);
    EXPECT_FLOAT_EQ(mid.dPointToIntercept, 3.0f);

    cMinPath behind = v3d::minPathToLine(V(-4, 3, 0), s, e, false);
    EXPECT_TRUE(behind.success);
    EXPECT_EQ(behind.intType, "s");
    expectVec(behind.vIntercept, 0, 0, 0);
    EXPECT_FLOAT_EQ(behind.dStartToIntercept, 0.0f);
    EXPECT_FLOAT_EQ(behind.dPointToIntercept, 5.0f);

    cMinPath beyond = v3d::minPathToLine(V(13, 4, 0), s, e, false);
    EXPECT_EQ(beyond.intType, "e");
    expectVec(beyond.vIntercept, 10, 0, 0);
    EXPECT_FLOAT_EQ(beyond.dPointToIntercept, 5.0f);

    EXPECT_FALSE(v3d::minPathToLine(V(13, 4, 0), s, e, true).success);
    EXPECT_FALSE(v3d::minPathToLine(V(-4, 3, 0), s, e, true).success);
}

TEST_F(V3dTest, TextForms) {
    EXPECT_EQ(V(1.25f, -0.04f, 2.0f)->ToString(), "1.2, 0.0, 2.0");
    EXPECT_EQ(V(0.1f, 2, -3.5f)->toString(), "0.1 2 -3.5");
}

TEST_F(V3dTest, SceneAxesMapping) {
    Vector3 scene(1, 2, 3);
    Ref<v3d> p = makeRef<v3d>(scene);
    expectVec(p, 1, -3, 2);
    EXPECT_EQ(p->toVector3(false), Vector3(1, -3, 2));
    EXPECT_EQ(p->toVector3(true), Vector3(1, -2, -3));
}

TEST_F(V3dTest, StackObjectsCannotBeShared) {
    v3d onStack(1, 2, 3);
    EXPECT_THROW(v3d::set(&onStack, 0, 0, 0), std::logic_error);
}

TEST_F(V3dTest, PoolIsPerThread) {
    v3d::cache.Add(V(1, 1, 1));
    int otherThreadCount = -1;
    std::thread t([&] { otherThreadCount = v3d::cache.cacheTotal; });
    t.join();
    EXPECT_EQ(otherThreadCount, 0);
    EXPECT_EQ(v3d::cache.cacheTotal, 1);
}

TEST_F(V3dTest, AThreadsPoolHandsOutLastInFirstOutAndLetsGoWhenTheThreadEnds) {
    // Enough vectors for the pool's slots to grow several times. They are
    // held here too: the other thread's pool holds each once more, hands
    // them back in the reverse order of their adding, and lets go of the
    // ones still pooled when the thread ends.
    std::vector<Ref<v3d>> held;
    for (int i = 0; i < 300; ++i) held.push_back(V(static_cast<float>(i), 0, 0));
    std::uint32_t countWhilePooled = 0;
    bool lastInFirstOut = true;
    std::thread t([&] {
        for (const Ref<v3d>& v : held) v3d::cache.Add(v);
        countWhilePooled = held[0]->refCount();
        for (int i = 299; i >= 200; --i)
            if (v3d::cache.Get().get() != held[static_cast<std::size_t>(i)].get()) lastInFirstOut = false;
    });
    t.join();
    EXPECT_EQ(countWhilePooled, 2u);
    EXPECT_TRUE(lastInFirstOut);
    for (const Ref<v3d>& v : held) EXPECT_EQ(v->refCount(), 1u);
}

TEST(SmallRecords, RangeQuatAndKeys) {
    cRange r(10, 20);
    r.ScaleRange(0.5f, 0.4f);
    EXPECT_FLOAT_EQ(r.min, 8.0f);
    EXPECT_FLOAT_EQ(r.max, 16.0f);
    EXPECT_EQ(cQuat::Normalize(Quaternion(0, 0, 0, 20)), Quaternion::identity());
    Quaternion n = cQuat::Normalize(Quaternion(0, 0, 3, 4));
    EXPECT_FLOAT_EQ(n.z, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    EXPECT_EQ(KEY::teams[0], TeamID::HOME);
    EXPECT_EQ(KEY::teams[1], TeamID::AWAY);
}
