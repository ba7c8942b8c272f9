// The camera brain: the live camera by priority, cuts and eased blends, the
// field of view, and target groups' centres and framing.
#include "platform/anim/CameraBrain.h"
#include "platform/anim/TargetGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Camera");
        brain = cam->AddComponent<CameraBrain>();
        brain->applyFieldOfView = [this](float f) { fov = f; };
        a = Shot("Wide", {0, 0, 0}, 10, 60);
        b = Shot("Close", {10, 0, 0}, 20, 30);
    }
    void TearDown() override { World::Get().Reset(); }

    VirtualCamera* Shot(const char* name, Vector3 at, int priority, float fieldOfView) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->fieldOfView = fieldOfView;
        return v;
    }
    float X() const { return brain->transform()->position().x; }

    CameraBrain* brain = nullptr;
    VirtualCamera *a = nullptr, *b = nullptr;
    float fov = 0.0f;
};

}  // namespace

TEST_F(CameraTest, HighestPriorityIsLiveAndACutSwitchesAtOnce) {
    brain->defaultBlend.style = CameraBlend::Style::Cut;
    brain->Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(fov, 30.0f);
    a->priority = 30;
    brain->Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Equal priorities: the one that became live last.
    b->priority = 30;
    b->SetEnabled(false);
    b->SetEnabled(true);
    brain->Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Without a live camera the picture stays.
    a->SetEnabled(false);
    b->SetEnabled(false);
    brain->Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(CameraTest, EaseBlendsFromThePictureOfTheChange) {
    brain->defaultBlend = {CameraBlend::Style::EaseInOut, 1.0f};
    brain->Step(0.1f);  // the first shot shows without a blend
    EXPECT_FLOAT_EQ(X(), 10.0f);
    a->priority = 30;
    brain->Step(0.1f);  // the change: the blend starts from the picture
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(X(), 10.0f);
    brain->Step(0.25f);  // smooth step of 0.25 = 0.15625
    EXPECT_NEAR(X(), 10.0f - 10.0f * 0.15625f, 1e-4f);
    EXPECT_NEAR(fov, 30.0f + 30.0f * 0.15625f, 1e-3f);
    brain->Step(0.25f);  // half way
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    brain->Step(0.5f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(X(), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(fov, 60.0f);

    brain->defaultBlend = {CameraBlend::Style::Linear, 2.0f};
    a->priority = 0;
    brain->Step(0.0f);
    brain->Step(0.5f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    EXPECT_NEAR(brain->BlendWeight(), 0.25f, 1e-5f);
}

TEST_F(CameraTest, TargetGroupCentreWeightsAndFraming) {
    auto at = [](Vector3 p) {
        GameObject* g = GameObject::Create("Member");
        g->transform()->SetPosition(p);
        return g->transform();
    };
    GameObject* go = GameObject::Create("Group");
    TargetGroup* group = go->AddComponent<TargetGroup>();
    EXPECT_TRUE(group->IsEmpty());
    group->targets = {{at({0, 0, 0}), 1.0f, 1.0f}, {at({10, 0, 0}), 1.0f, 1.0f}, {at({99, 0, 0}), 0.0f, 5.0f}};
    EXPECT_NEAR(group->Centre().x, 5.0f, 1e-5f);
    EXPECT_NEAR(group->Radius(), 6.0f, 1e-5f);
    // A heavier member pulls the lighter one towards the mean (7.5).
    group->targets[1].weight = 3.0f;
    group->positionMode = TargetGroup::PositionMode::GroupAverage;
    EXPECT_NEAR(group->Centre().x, 7.5f, 1e-5f);
    group->positionMode = TargetGroup::PositionMode::GroupCenter;
    // Members at 5 (radius 1/3) and 10 (radius 1): box 4.667 .. 11.
    EXPECT_NEAR(group->Centre().x, (5.0f - 1.0f / 3.0f + 11.0f) / 2.0f, 1e-4f);
    group->targets[1].weight = 1.0f;

    // A camera aiming at the group turns to its centre, and framing backs it
    // off until the group's sphere fills the asked share of the view.
    b->lookAtGroup = group;
    b->transform()->SetPosition({5, 0, -1});
    brain->defaultBlend.style = CameraBlend::Style::Cut;
    brain->Step(0.1f);
    Vector3 f = brain->transform()->forward();
    EXPECT_NEAR(f.z, 1.0f, 1e-5f);
    b->frameGroup = true;
    b->groupFramingSize = 1.0f;
    b->fieldOfView = 90.0f;
    brain->Step(0.1f);
    EXPECT_NEAR(brain->transform()->position().z, -6.0f, 1e-3f);  // radius 6 / tan 45
    EXPECT_NEAR(brain->transform()->position().x, 5.0f, 1e-4f);
}
