// The tests of the tutorial's steps against the drill's situation (engine
// state, players on the ball, the user's interaction), and the guide of the
// swipe-pass step, on a set-up match with the swipe input's scene.
#include "app/core/GVXController.h"
#include "match/camera/MatchCamera2.h"
#include "match/tutorial/MatchPropSpawner.h"
#include "match/tutorial/MatchTutorialController.h"
#include "match/tutorial/MatchTutorialUI.h"
#include "match/tutorial/PropState.h"
#include "match/tutorial/SwipeToPassTutorialState.h"
#include "match/tutorial/TutorialStates.h"
#include "platform/anim/ParticleSystem.h"
#include "support/SwipeKickScene.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace ME;

class TutorialSteps : public touchtest::SwipeInputScene {
protected:
    Ref<InteractionPause> pause;
    MatchTutorialController* tutorial = nullptr;

    void SetUp() override {
        SwipeInputScene::SetUp();
        tutorial = MatchTutorialController::Instance();
        tutorial->ZoneMarker = GameObject::Create("ZoneMarker");
        tutorial->Finger = GameObject::Create("Finger");
        for (const char* pose : {"P0", "P1", "P2"}) GameObject::Create(pose, tutorial->Finger->transform());
        m->tutPlayers = {onPitch(TeamID::HOME)[1], onPitch(TeamID::HOME)[2], onPitch(TeamID::HOME)[3], 1};
        pause = pauseOf(TeamID::HOME, 10.0f, v3d(-20.0f, 10.0f, 0.0f), v3d(-30.0f, 0.0f, 0.0f));
    }
    int tut(int index) const { return m->tutPlayers[static_cast<std::size_t>(index)]; }
    // The drill's situation: the state, who holds the ball and who gets it
    // next, and whether the user is in the pause.
    void situation(int state, int onBall, int nextOnBall, bool interacting) {
        m->engineState = state;
        m->playerOnBall = onBall;
        m->nextPlayerOnBall = nextOnBall;
        input->SetCurrentInteraction(interacting ? pause.get() : nullptr);
        pause->interactionState =
            interacting ? InteractionPause::eState::Interacting : InteractionPause::eState::NotInteracting;
    }
};

TEST_F(TutorialSteps, EachStepHoldsOnlyInItsOwnSituation) {
    TapToPassTutorialState tap(1, TeamID::HOME, 701, {"Tap to Pass", {"x"}}, 0);
    DribbleTutorialState dribble(Vector3{-20, 0, -19}, 701, {"Dribbling", {"x"}});
    ShootTutorialState shoot(Vector3{-52, 2.5f, -3}, 703, {"Shoot", {"x"}}, 2);
    SwipeToPassTutorialState swipe(2, TeamID::HOME, 702, {"Swipe Pass", {"x"}}, 1, Vector3{-35, 0, 3});
    struct Case {
        int state, onBall, next;
        bool interacting, dribbled;
        bool tap, dribble, shoot, swipe;
    };
    for (const Case& c : {
             // The first passer on the ball at his pause: tap to pass and dribble.
             Case{701, tut(0), tut(0), true, false, true, true, false, false},
             // Dribbled already: only the tap.
             Case{701, tut(0), tut(0), true, true, true, false, false, false},
             // The receiver is already next on the ball: no tap step.
             Case{701, tut(0), tut(1), true, false, false, true, false, false},
             // Outside the pause nothing that needs it.
             Case{701, tut(0), tut(0), false, false, false, false, false, false},
             // The second pass: the swipe-pass step while the passer holds the ball in his pause.
             Case{702, tut(1), tut(1), true, false, false, false, false, true},
             // The pass decided (the forward next on the ball): the shot's guide, not the swipe pass.
             Case{702, tut(1), tut(2), true, false, false, false, true, false},
             // The shot's own state never shows it.
             Case{703, tut(2), tut(2), true, false, false, false, false, false},
         }) {
        situation(c.state, c.onBall, c.next, c.interacting);
        m->tutDribbled = c.dribbled;
        EXPECT_EQ(tap.ShouldDisplayState(), c.tap) << c.state << " " << c.next;
        EXPECT_EQ(dribble.ShouldDisplayState(), c.dribble) << c.state << " " << c.next;
        EXPECT_EQ(shoot.ShouldDisplayState(), c.shoot) << c.state << " " << c.next;
        EXPECT_EQ(swipe.ShouldDisplayState(), c.swipe) << c.state << " " << c.next;
    }
}

TEST_F(TutorialSteps, TheSwipePassGuideEndsAtItsFixedTargetOrEightShortOfTheTargetPlayer) {
    situation(702, tut(1), tut(1), true);
    SwipeToPassTutorialState fixed(2, TeamID::HOME, 702, {"Swipe Pass", {"x"}}, 1, Vector3{-35, 0, 3});
    const std::vector<Vector3> points = fixed.GetPositionsForFakeInput();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, -20.0f);
    EXPECT_EQ(points[0].z, -10.0f);  // the pause's ball spot as a scene point
    EXPECT_EQ(points[1].x, -35.0f);
    EXPECT_EQ(points[1].z, 3.0f);
    fixed.DrawWorldUI();
    EXPECT_TRUE(tutorial->ZoneMarker->activeInHierarchy());
    EXPECT_EQ(tutorial->ZoneMarker->transform()->localScale().x, 3.25f);
    EXPECT_TRUE(tutorial->Finger->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->FakeInputLine.positionCount(), 1);

    SwipeToPassTutorialState free(2, TeamID::HOME, 702, {"Swipe Pass", {"x"}}, 1, Vector3{});
    EXPECT_FALSE(free.overrideEnd);
    const std::vector<Vector3> open = free.GetPositionsForFakeInput();
    ASSERT_EQ(open.size(), 2u);
    const Vector3 target = TutorialState::ScenePoint(*player(TeamID::HOME, tut(2))->getPosition(0.0f));
    EXPECT_NEAR((target - open[1]).magnitude(), 8.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(open[0], open[1]) + 8.0f, Vector3::Distance(open[0], target), 1e-3f);

    input->SetCurrentInteraction(nullptr);  // no pause: no guide
    EXPECT_TRUE(free.GetPositionsForFakeInput().empty());
}

// The controller's per-frame checks on the drill's state: the reset
// transition once per pause 704 and a camera snap after it, the sparks once
// past 704, the end screen once at 799.
class TutorialChecks : public TutorialSteps {
protected:
    TempDataFolder data;
    MatchTutorialUI* ui = nullptr;
    GameObject* endScreen = nullptr;
    GameObject* reset = nullptr;

    void SetUp() override {
        GVX::GVXController::launchTutorial = true;
        TutorialSteps::SetUp();
        GameObject* root = GameObject::Create("TutorialHolderModal");
        endScreen = GameObject::Create("EndScreen", root->transform());
        reset = GameObject::Create("ResetTransition", root->transform());
        ui = root->AddComponent<MatchTutorialUI>();
        ui->EndScreen = endScreen;
        ui->ResetTransition = reset->AddComponent<ClipAnimation>();
        reset->SetActive(false);
        frame();
    }
    void TearDown() override {
        GVX::GVXController::launchTutorial = false;
        TutorialSteps::TearDown();
    }
};

TEST_F(TutorialChecks, ResetOncePerPauseSnapAfterItSparksOnceAndTheEndScreenOnce) {
    m->engineState = MatchTutorialController::TUTORIAL_PAUSE;
    tutorial->ResetCheck();
    EXPECT_TRUE(reset->activeSelf());
    reset->SetActive(false);
    tutorial->ResetCheck();  // the same pause: not again
    EXPECT_FALSE(reset->activeSelf());
    MatchCamera2* camera = MatchCamera2::Instance();
    camera->snapRotationAndPosition = false;
    m->engineState = MatchTutorialController::TUTORIAL_PASSSHOOT_PREPARE;
    tutorial->ResetCheck();  // the first frame after it: the camera snaps
    EXPECT_TRUE(camera->snapRotationAndPosition);
    EXPECT_FALSE(tutorial->resetCalled);

    tutorial->GenerateTutorialStates();
    tutorial->init = true;
    MatchPropSpawner::Instance()->RenderPropState(tutorial->props.get());
    ParticleSystem* sparks = tutorial->props->myPropInstances[20].objInWorld->GetComponent<ParticleSystem>();
    m->engineState = 705;
    frame();
    EXPECT_TRUE(tutorial->scored);
    EXPECT_TRUE(sparks->isPlaying());
    sparks->Stop();
    frame();
    EXPECT_FALSE(sparks->isPlaying());

    m->engineState = MatchTutorialController::TUTORIAL_END;
    frame();
    EXPECT_TRUE(endScreen->activeSelf());
    EXPECT_TRUE(tutorial->reachedEndState);
    endScreen->SetActive(false);
    frame();
    EXPECT_FALSE(endScreen->activeSelf());
    EXPECT_FALSE(ui->lastDisplayedState);
}

}  // namespace
