// Two-bone limbs reaching reachable targets and stretching towards
// unreachable ones, and look-at turns of head and spine.
#include "platform/anim/IKSolvers.h"
#include "platform/anim/LimbIK.h"
#include "platform/anim/LookAtIK.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares each axis on its own with an absolute tolerance, so a failure shows which axis is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Upper and lower bone one metre each, straight up.
const TwoBoneChain kArm{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, Quaternion::identity(), Quaternion::identity()};

// For tests that build objects in the shared world. The tests of the bare solver functions pass
// plain values and need no fixture.
class SceneTest : public ::testing::Test {
protected:
    // Objects live in the world rather than in the test, so it is emptied here to keep one test's
    // hierarchy out of the next.
    void TearDown() override { World::Get().Reset(); }
};

}  // namespace

TEST(TwoBoneIK, ReachesAReachableTargetBentTowardsTheHint) {
    // Target at sqrt(2) from the root: the elbow sits at 45 degrees, on the
    // hint's side of the root-target line.
    TwoBoneSolution s = SolveTwoBone(kArm, {1, 1, 0}, {1, 0, 0}, 1.0f);
    // The bones reach up to 2 and the target is about 1.414 away. Sides 1, 1 and sqrt(2) form a
    // right triangle, so the elbow can only be at (1, 0, 0) or (0, 1, 0) in this plane, and the
    // hint picks the first.
    EXPECT_TRUE(s.reachable);
    ExpectNear(s.tip, {1, 1, 0});
    ExpectNear(s.mid, {1, 0, 0});
    // The rotations carry the bones there.
    ExpectNear(s.rootRotation * Vector3(0, 1, 0), {1, 0, 0});
    // The middle rotation is in world space. The lower bone runs from (1, 0, 0) to (1, 1, 0),
    // still straight up, although the upper bone has turned a quarter.
    ExpectNear(s.midRotation * Vector3(0, 1, 0), {0, 1, 0});

    // This hint lies across the root-target line, so the elbow takes the mirrored place while the
    // tip still meets the target.
    TwoBoneSolution other = SolveTwoBone(kArm, {1, 1, 0}, {-1, 2, 0}, 1.0f);
    ExpectNear(other.tip, {1, 1, 0});
    ExpectNear(other.mid, {0, 1, 0});
}

TEST(TwoBoneIK, UnreachableTargetStretchesTheLimbTowardsIt) {
    // The target is 5 away and the limb only 2 long. The tip stops at 2 on the line to the target
    // with the elbow halfway, and the sideways hint has no effect on a straight limb.
    TwoBoneSolution far = SolveTwoBone(kArm, {5, 0, 0}, {0, 0, 1}, 1.0f);
    EXPECT_FALSE(far.reachable);
    ExpectNear(far.tip, {2, 0, 0});
    ExpectNear(far.mid, {1, 0, 0});
    // Too close for unequal bones: folded to the shortest reach.
    TwoBoneChain uneven{{0, 0, 0}, {0, 2, 0}, {0, 3, 0}, Quaternion::identity(), Quaternion::identity()};
    // With bones of 2 and 1 the tip cannot come nearer to the root than 2 - 1 = 1, and the target
    // is at 0.2.
    TwoBoneSolution near = SolveTwoBone(uneven, {0.2f, 0, 0}, {0, 0, 1}, 1.0f);
    EXPECT_FALSE(near.reachable);
    EXPECT_NEAR(near.tip.magnitude(), 1.0f, 1e-4f);
    // The lower bone must keep its length of 1 even when the target cannot be met.
    EXPECT_NEAR(Vector3::Distance(near.mid, near.tip), 1.0f, 1e-4f);
    // Weight 0 leaves the limb alone.
    TwoBoneSolution none = SolveTwoBone(kArm, {1, 1, 0}, {1, 0, 0}, 0.0f);
    ExpectNear(none.tip, {0, 2, 0});
}

TEST_F(SceneTest, LimbComponentMovesTheBonesOfAHierarchy) {
    GameObject* shoulder = GameObject::Create("Shoulder");
    GameObject* elbow = GameObject::Create("Elbow", shoulder->transform());
    GameObject* hand = GameObject::Create("Hand", elbow->transform());
    elbow->transform()->SetLocalPosition({0, 1, 0});
    hand->transform()->SetLocalPosition({0, 1, 0});
    GameObject* flag = GameObject::Create("Flag");
    // The flag is sqrt(2) from the shoulder, within the reach of 2. The elbow can go to (0, 1, 0)
    // or (0, 0, 1), and the hint at z = -1 favours the first, which is why a z below 0.5 tells the
    // two apart.
    flag->transform()->SetPosition({0, 1, 1});
    GameObject* hint = GameObject::Create("Hint");
    hint->transform()->SetPosition({0, 1, -1});

    LimbIK* ik = shoulder->AddComponent<LimbIK>();
    ik->bone1 = shoulder->transform();
    ik->bone2 = elbow->transform();
    ik->bone3 = hand->transform();
    ik->target = flag->transform();
    ik->bendGoal = hint->transform();
    // Solve reads the bones' present transforms and writes the result back to them. It returns
    // false when it has no target to work on, as the end of the test shows.
    ASSERT_TRUE(ik->Solve());
    EXPECT_TRUE(ik->reachable());
    ExpectNear(hand->transform()->position(), {0, 1, 1});
    EXPECT_NEAR(Vector3::Distance(elbow->transform()->position(), shoulder->transform()->position()), 1.0f, 1e-4f);
    EXPECT_LT(elbow->transform()->position().z, 0.5f);  // bent towards the hint
    ik->target = nullptr;
    EXPECT_FALSE(ik->Solve());
}

TEST_F(SceneTest, LookAtTurnsSpineHeadAndEyesByTheirWeights) {
    GameObject* hips = GameObject::Create("Hips");
    GameObject* chest = GameObject::Create("Chest", hips->transform());
    GameObject* head = GameObject::Create("Head", chest->transform());
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({10, 0, 0});
    LookAtIK* look = hips->AddComponent<LookAtIK>();
    look->target = ball->transform();
    // The body weight is for the spine as a whole, not for each bone: the two together turn 0.5 of
    // the 90 degrees to the ball.
    look->spine = {hips->transform(), chest->transform()};
    look->head = head->transform();
    look->bodyWeight = 0.5f;
    look->headWeight = 0.0f;
    ASSERT_TRUE(look->Solve());
    // The spine as a whole turns half way: 45 degrees towards +X.
    ExpectNear(chest->transform()->forward(), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    // Nothing restores the pose between calls, so this solve starts from the spine already turned
    // by the previous one. A head weight of 1 still brings the head fully onto the ball.
    look->headWeight = 1.0f;
    look->Solve();
    ExpectNear(head->transform()->forward(), {1, 0, 0});
    // Overall weight 0 keeps the pose.
    Quaternion before = head->transform()->rotation();
    look->weight = 0.0f;
    // The ball moves behind the character so that a solve which ignored the zero weight would
    // visibly turn the head.
    ball->transform()->SetPosition({0, 0, -10});
    look->Solve();
    EXPECT_NEAR(std::fabs(Quaternion::Dot(before, head->transform()->rotation())), 1.0f, 1e-6f);

    // The bare solver agrees with the component: forward is 90 degrees from the target at +X, and
    // a weight of 0.5 gives 45 degrees about the up axis.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(SolveLookAt({0, 0, 0}, Quaternion::identity(), Vector3::forward(),
                                                      {1, 0, 0}, 0.5f),
                                          Quaternion::AngleAxis(45, Vector3::up()))),
                1.0f, 1e-5f);
}
