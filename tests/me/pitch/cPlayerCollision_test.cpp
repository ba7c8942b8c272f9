#include "me/pitch/cPlayerCollision.h"

#include "me/flow/cMatch.h"
#include "me/pitch/cPerson.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace ME;

namespace {

// A person whose velocity is fixed by the test.
class Body : public cPerson {
public:
    float vx = 0.0f, vy = 0.0f;
    Ref<v3d> getVelocity(float) override { return v3d::cache.Get(vx, vy, 0.0f); }
};

class PlayerCollisionTest : public ::testing::Test {
protected:
    Body* body(float x, float y, float vx = 0.0f, float vy = 0.0f) {
        bodies.push_back(std::make_unique<Body>());
        Body* b = bodies.back().get();
        v3d::set(b->livePosition, x, y, 0.0f);
        b->vx = vx;
        b->vy = vy;
        pass.addPerson(b);
        return b;
    }
    static void place(Body* b, float x, float y) { v3d::set(b->livePosition, x, y, 0.0f); }
    static float offY(Body* b) { return b->collisionInfo.offset->vy; }
    static float offX(Body* b) { return b->collisionInfo.offset->vx; }

    std::vector<std::unique_ptr<Body>> bodies;
    cPlayerCollision pass;
};

TEST_F(PlayerCollisionTest, AMovingBodyAndAStandingOneArePushedApartSideways) {
    // Either list order: each is pushed 0.1 m further apart along y (the pair
    // lacks 0.2 m of the 0.5 m minimum).
    for (bool movingFirst : {true, false}) {
        bodies.clear();
        pass = cPlayerCollision();
        Body* mover = nullptr;
        Body* still = nullptr;
        if (movingFirst) {
            mover = body(0.0f, 0.3f, 1.0f, 0.0f);
            still = body(0.0f, 0.0f);
        } else {
            still = body(0.0f, 0.0f);
            mover = body(0.0f, 0.3f, 1.0f, 0.0f);
        }
        pass.update(0.0f);
        EXPECT_NEAR(offY(mover), 0.1f, 1e-6f) << movingFirst;
        EXPECT_NEAR(offY(still), -0.1f, 1e-6f) << movingFirst;
        EXPECT_NEAR(offX(mover), 0.0f, 1e-6f);
        EXPECT_EQ(pass.collisionPairs.size(), 1u);
        EXPECT_EQ(mover->collisionInfo.pos->vy, 0.3f);
    }
}

TEST_F(PlayerCollisionTest, NoPushWithoutRelativeMotionOrAtTheMinimumDistance) {
    Body* a = body(0.0f, 0.0f, 2.0f, 1.0f);
    Body* b = body(0.2f, 0.1f, 2.0f, 1.0f);  // same velocity: no direction of approach
    Body* c = body(10.0f, 0.0f, 1.0f, 0.0f);
    Body* d = body(10.0f, 0.5f);  // exactly 0.5 m apart
    pass.update(0.0f);
    for (Body* p : {a, b, c, d}) {
        EXPECT_EQ(offX(p), 0.0f);
        EXPECT_EQ(offY(p), 0.0f);
    }
    EXPECT_EQ(pass.collisionPairs.size(), 1u);  // a and b touch, however little it does
}

TEST_F(PlayerCollisionTest, TheListIsKeptSortedByXAndOffsetsAreClearedEachFrame) {
    Body* far = body(30.0f, 0.0f);
    Body* mid = body(10.0f, 0.0f);
    Body* nearA = body(-5.0f, 0.0f);
    Body* nearB = body(-5.0f, 20.0f);  // equal x stays behind
    pass.update(0.0f);
    EXPECT_EQ(pass.xPersons, (std::vector<cPerson*>{nearA, nearB, mid, far}));
    place(far, -20.0f, 0.0f);
    far->collisionInfo.offset->vx = 3.0f;
    pass.update(0.0f);
    EXPECT_EQ(pass.xPersons, (std::vector<cPerson*>{far, nearA, nearB, mid}));
    EXPECT_EQ(offX(far), 0.0f);

    pass.prepareNextState();
    EXPECT_TRUE(pass.xPersons.empty());
    EXPECT_THROW(pass.addPerson(nullptr), std::invalid_argument);
}

TEST_F(PlayerCollisionTest, APairKeepsItsSidesUntilItStopsTouching) {
    Body* mover = body(0.0f, 0.1f, 1.0f, 0.0f);
    Body* still = body(0.0f, 0.0f);
    pass.update(0.0f);
    EXPECT_NEAR(offY(mover), 0.2f, 1e-6f);  // (0.5 - 0.1) / 2 towards +y

    // Now just on the other side: a fresh choice would push it towards -y,
    // but the pair keeps the side it took.
    place(mover, 0.0f, -0.05f);
    pass.update(0.0f);
    EXPECT_NEAR(offY(mover), 0.225f, 1e-6f);
    EXPECT_NEAR(offY(still), -0.225f, 1e-6f);

    // Apart for one frame: the pair is gone and the next touch chooses afresh.
    place(mover, 0.0f, 5.0f);
    pass.update(0.0f);
    EXPECT_TRUE(pass.collisionPairs.empty());
    EXPECT_EQ(offY(mover), 0.0f);
    place(mover, 0.0f, -0.05f);
    pass.update(0.0f);
    EXPECT_NEAR(offY(mover), -0.225f, 1e-6f);
    ASSERT_EQ(pass.collisionPairs.size(), 1u);
    const int lo = static_cast<int>(std::min(mover->collisionInfo.index, still->collisionInfo.index));
    const int hi = static_cast<int>(std::max(mover->collisionInfo.index, still->collisionInfo.index));
    EXPECT_EQ(pass.collisionPairs.begin()->first, hi + 1000 * lo);
    EXPECT_FALSE(pass.collisionPairs.begin()->second.active);  // cleared for the next frame
}

}  // namespace
