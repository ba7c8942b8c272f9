// The match scene's persons are the 3D scene's models, posed: in open play
// the picture shows every player of the pitch as his model's drawable, each
// skinned to his own bones, and a running player's legs stride (his leg
// bones turned from the bind pose), as the figure clips have them.
#include "ControlledMatch.h"
#include "MatchScene.h"
#include "match/art/FigureSkeleton.h"
#include "match/models/SkinnedMesh.h"
#include "match/scene/MatchSceneController.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MatchSceneModels, ThePlayersAreTheirModelsStridingOnTheirOwnBones) {
    auto clock = std::make_shared<ManualClock>();
    FrameLoop::Instance().Reset(clock);
    {
        matchview::ControlledMatchOptions play;
        play.seed = 7;
        play.dataFolder = TEST_DATA_DIR;
        play.speedLevel = 3;
        play.holdAtUserPauses = false;
        matchview::ControlledMatch match(play);
        ME::MatchSceneController& c = match.controller();
        matchview::MatchScene scene;
        for (int n = 0; n < 20000 && c.MatchTime() < 60.0f; ++n) {
            clock->Advance(1.0 / 30.0);
            FrameLoop::Instance().RunFrame();
            if (c.tacticsOpen()) c.ConfirmTacticChanges();
        }
        ASSERT_TRUE(c.visuals());
        int players = 0, models = 0, striding = 0;
        const int leftLeg = art::FigureSkeleton::Standard().Find("leftUpLeg");
        // A few frames of open play: the clips move on.
        for (int k = 0; k < 10; ++k) {
            clock->Advance(1.0 / 30.0);
            FrameLoop::Instance().RunFrame();
            scene.Show(match.match(), *c.visuals(), 1.0f / 30.0f);
        }
        for (const matchview::Placed& p : scene.placed()) {
            if (p.kind != "player") continue;
            ++players;
            models += p.model;
            const ME::MatchSceneVisuals::PersonVisual* v =
                c.visuals()->GetPlayerVisual(p.number, p.side == ME::TeamID::HOME);
            ASSERT_TRUE(v && v->object);
            SkinnedMesh* body = nullptr;
            for (SkinnedMesh* m : v->object->GetComponentsInChildren<SkinnedMesh>())
                if (m->gameObject()->name == "Player_Body") body = m;
            ASSERT_NE(body, nullptr);
            // His own bones, under his own scene object.
            ASSERT_GT(static_cast<int>(body->bones.size()), leftLeg);
            EXPECT_EQ(body->bones.front()->root(), v->object->transform()->root());
            EXPECT_EQ(body->renderer().bones.size(), body->bones.size());
            if (v->velocity.magnitude() > 2.0f &&
                std::fabs(body->bones[static_cast<std::size_t>(leftLeg)]->localRotation().w) < 0.9995f)
                ++striding;
        }
        EXPECT_EQ(players, 22);
        EXPECT_EQ(models, players);
        EXPECT_GT(striding, 0);
    }
    FrameLoop::Instance().Reset();
}
