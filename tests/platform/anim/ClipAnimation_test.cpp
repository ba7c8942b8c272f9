// Named clips played on an object's hierarchy: play, queued clips starting
// one after another, clip events.
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/AnimTestClips.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(ClipAnimation, QueuedClipsPlayInTurnAndEventsFireOnce) {
    GameObject* root = GameObject::Create("Reward");
    GameObject* card = GameObject::Create("Card", root->transform());
    ClipAnimation* anim = root->AddComponent<ClipAnimation>();
    auto show = std::make_shared<AnimationClip>(*LinearClip("Show", 0, 1, 1, false, "Card"));
    AnimationEvent shown;
    shown.time = 1.0f;
    shown.functionName = "Shown";
    show->events = {shown};
    anim->AddClip(show);
    anim->AddClip(LinearClip("Pulse", 5, 6, 0.5f, true, "Card"));
    std::vector<std::string> fired;
    anim->AddEventHandler("Shown", [&](const AnimationEvent& e) { fired.push_back(e.functionName); });

    ASSERT_TRUE(anim->Play("Show"));
    ASSERT_TRUE(anim->PlayQueued("Pulse"));
    anim->Step(0.5f);
    EXPECT_TRUE(anim->IsPlaying("Show"));
    EXPECT_NEAR(card->transform()->localPosition().x, 0.5f, 1e-5f);
    anim->Step(0.6f);  // Show ends at 1.0; Pulse has run 0.1 s
    EXPECT_EQ(fired, std::vector<std::string>{"Shown"});
    EXPECT_TRUE(anim->IsPlaying("Pulse"));
    EXPECT_NEAR(card->transform()->localPosition().x, 5.2f, 1e-4f);
    anim->Step(1.0f);  // it loops
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(fired.size(), 1u);

    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    LogLines log;
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_TRUE(log.mentions("no clip \"Missing\""));
    // A queued clip with nothing playing starts at once.
    ASSERT_TRUE(anim->PlayQueued("Show"));
    EXPECT_TRUE(anim->IsPlaying("Show"));
    World::Get().Reset();
}
