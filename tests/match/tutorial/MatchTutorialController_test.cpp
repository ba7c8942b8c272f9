// The guided tutorial match played through the match scene controller: the
// tutorial loader starts it, the tutorial controller shows the welcome with
// touch input blocked, then the drill's first step at its interaction pause
// with input free; and the controller's guides on their own.
#include "app/account/CustomerData.h"
#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFeatures.h"
#include "match/loaders/MatchSceneHost.h"
#include "match/scene/MatchSceneController.h"
#include "match/touch/SwipeKickInputController.h"
#include "match/touch/SwipeKickActions.h"
#include "me/interaction/InteractionOverlay.h"
#include <sstream>
#include <cstdlib>
#include <cstdio>
#include "match/tutorial/MatchPropSpawner.h"
#include "match/tutorial/MatchTutorialController.h"
#include "match/tutorial/MatchTutorialEndScreen.h"
#include "match/tutorial/MatchTutorialLoader.h"
#include "match/tutorial/MatchTutorialMessage.h"
#include "match/tutorial/MatchTutorialUI.h"
#include "match/tutorial/PropState.h"
#include "match/tutorial/SwipeToPassTutorialState.h"
#include "match/tutorial/TutorialStates.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/interaction/PauseOverlay.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

using namespace ME;

// What the runtime gives the scene: the data folder, the texts, an empty
// preference store, the manual clock, and the tutorial being launched.
struct TutorialScene : ::testing::Test {
    QuietLog quiet;
    TempDataFolder data;
    MatchdayContext& context = MatchdayContext::instance();
    HeadlessSceneHost host;
    std::vector<std::string> analytics;

    TutorialScene() {
        Translation::LoadTranslationFromFile();
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        MatchSceneHost::Install(&host);
        GVX::GVXController::launchTutorial = true;
        CustomerDataController::Instance().CustomerDataHolder = std::make_shared<CustomerData>();
        FirebaseEventLogger::SetSink([this](std::string_view line) { analytics.emplace_back(line); });
    }
    ~TutorialScene() override {
        FirebaseEventLogger::SetSink({});
        CustomerDataController::Instance().CustomerDataHolder.reset();
        FrameLoop::Instance().Reset();
        PauseOverlay::current().Clear();
        MatchSceneHost::Install(nullptr);
        GVX::GVXController::launchTutorial = false;
        context.ResetData();
        context.SetIsMultiplayerMatch(false);
    }
    void frame(double seconds = 1.0 / 30.0) {
        FrameLoop::Instance().manualClock()->Advance(seconds);
        FrameLoop::Instance().RunFrame();
    }
    void frames(double seconds) {
        for (int n = 0; n < static_cast<int>(seconds * 30.0 + 0.5); ++n) frame();
    }
};

// The tutorial modal as its resource holds it: the UI with its end screen
// and the message panel with its texts and page buttons.
struct TutorialModal {
    MatchTutorialUI* ui = nullptr;
    MatchTutorialMessage* panel = nullptr;
    GameObject* endScreen = nullptr;

    TutorialModal() {
        GameObject* root = GameObject::Create("TutorialHolderModal");
        endScreen = GameObject::Create("EndScreen", root->transform());
        ui = root->AddComponent<MatchTutorialUI>();
        ui->EndScreen = endScreen;
        GameObject* panelObject = GameObject::Create("Message", root->transform());
        panel = panelObject->AddComponent<MatchTutorialMessage>();
        auto text = [&](const char* name) { return GameObject::Create(name, panelObject->transform())->AddComponent<ui::Text>(); };
        auto button = [&](const char* name) {
            return GameObject::Create(name, panelObject->transform())->AddComponent<ui::Button>();
        };
        panel->title = text("Title");
        panel->message = text("Text");
        panel->pageNumber = text("Page");
        panel->Close = button("Close");
        panel->NextMessage = button("Next");
        panel->PrevMessage = button("Prev");
    }
    std::string title() const { return panel->title->text; }
};

// ---- a tutorial match through the scene controller ----

struct TutorialMatch : TutorialScene {
    std::unique_ptr<MatchTutorialLoader> loader;
    MatchSceneController* controller = nullptr;
    GVX::SwipeKickInputController* input = nullptr;
    std::unique_ptr<TutorialModal> modal;

    void SetUp() override {
        GameObject* root = GameObject::Create("SwipeKick");
        GameObject::Create("SwipePosition", root->transform());
        input = GameObject::Create("SwipeKickWidget", root->transform())->AddComponent<GVX::SwipeKickInputController>();
        GameObject::Create("OverlayCanvasMatch");
        modal = std::make_unique<TutorialModal>();

        loader = std::make_unique<MatchTutorialLoader>();
        // The launcher's record: the user's side at home, managed by the user.
        auto record = std::make_shared<SeFixtureInfo>();
        record->fixtureInfo->home->isAI = false;
        loader->LoadMatchdayData(record, DateTime(), 0, record->fixtureInfo->home, record->fixtureInfo->away);
        loader->RegisterMatchdayEvents();
        controller = GameObject::Create("MatchController")->AddComponent<MatchSceneController>();
        frame();
        ASSERT_TRUE(controller->started());
    }
    void TearDown() override { loader.reset(); }

    cMatch* match() const { return cSoccerEngine::instance ? cSoccerEngine::instance->match.get() : nullptr; }
    MatchTutorialController& tutorial() const { return *MatchTutorialController::Instance(); }

    // One frame; the engine's client pause logic is handed the display's
    // time (the headless scene controller plays the server's role only, so
    // the swipe input hears of the user's pauses through it).
    void playFrame() {
        frame();
        if (cMatch* m = match())
            if (InteractionPause* pause = m->interactions->GetNextUnresolvedPause())
                m->interactions->UpdateClient(pause->pauseTime, 0.0f, 0.0f);
    }
};

TEST_F(TutorialMatch, TheWelcomeBlocksInputThenTheFirstPausesStepIsShownWithInputFree) {
    // Both sides wear the plain tutorial kit, in home kits only.
    ASSERT_TRUE(context.Fixture());
    for (const auto& team : {context.Fixture()->homeTeam, context.Fixture()->awayTeam}) {
        EXPECT_EQ(team->kit.HomeColour1, "e13b3c");
        EXPECT_EQ(team->kit.AwayColour2, "ffffff");
        EXPECT_EQ(team->badgeID, 1);
    }
    EXPECT_TRUE(MatchdayFeatures::Instance().ShouldUseFeature(MatchdayFeature::HomeKitsOnly));
    ASSERT_TRUE(match());
    EXPECT_GE(match()->engineState, MatchTutorialController::TUTORIAL_PASSSHOOT_PREPARE);

    for (int n = 0; n < 30 && !tutorial().init; ++n) playFrame();
    ASSERT_TRUE(tutorial().init);
    ASSERT_EQ(tutorial().statesForTutorial.size(), 6u);
    // One finger with its three poses, one zone marker, one swipe line,
    // though the set-up ran twice (the scene controller's and the loader's).
    EXPECT_EQ(tutorial().transform()->childCount(), 3);

    // The welcome: chosen first, input blocked, its message a second later.
    playFrame();
    EXPECT_EQ(tutorial().chosenIndex(), 5);
    EXPECT_TRUE(input->InputBlocked());
    for (int n = 0; n < 33; ++n) playFrame();
    EXPECT_EQ(modal->title(), "Welcome!");
    EXPECT_FALSE(tutorial().shownIntro);

    // Played on: the welcome goes after 2 s, and the drill's first pause
    // brings its tap-to-pass step, with input free.
    int chosen = -1;
    for (int n = 0; n < 3000; ++n) {
        playFrame();
        chosen = tutorial().chosenIndex();
        if (chosen != 5 && chosen != -1) break;
    }
    EXPECT_TRUE(tutorial().shownIntro);
    // The drill's first pause: the user's side, in the interaction; the
    // engine has already worked out the first pass (its next player on the
    // ball is the receiver), so of the 701 steps the dribble is the one
    // whose test holds.
    ASSERT_EQ(chosen, 1) << "in engine state " << match()->engineState;
    EXPECT_EQ(match()->engineState, MatchTutorialController::TUTORIAL_FIRST_PASS);
    EXPECT_EQ(match()->nextPlayerOnBall, match()->tutPlayers[1]);
    EXPECT_FALSE(input->InputBlocked());
    ASSERT_TRUE(input->CurrentInteraction());
    EXPECT_EQ(input->CurrentInteraction()->interactionState, InteractionPause::eState::Interacting);
    EXPECT_EQ(context.Fixture()->SeFixture->fixtureInfo->away->isAI, true);
    // Its guide: the zone marker at the dribble target and the finger
    // (pose 1) bouncing over it.
    ASSERT_TRUE(tutorial().ZoneMarker && tutorial().Finger);
    EXPECT_TRUE(tutorial().ZoneMarker->activeInHierarchy());
    EXPECT_EQ(tutorial().ZoneMarker->transform()->position().x, -20.0f);
    EXPECT_EQ(tutorial().ZoneMarker->transform()->localScale().x, 2.6f);
    EXPECT_TRUE(tutorial().Finger->activeInHierarchy());
    EXPECT_TRUE(tutorial().Finger->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(tutorial().Finger->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_EQ(tutorial().Finger->transform()->position().z, -19.0f);
    for (int n = 0; n < 33; ++n) playFrame();
    EXPECT_EQ(modal->title(), "Dribbling");
    // The props came with the first message: the cones and fountains stand.
    ASSERT_TRUE(tutorial().props);
    EXPECT_TRUE(tutorial().props->myPropInstances.front().objInWorld);
    // Still held at the pause (nobody has touched), the step stays.
    for (int n = 0; n < 60; ++n) playFrame();
    EXPECT_EQ(tutorial().chosenIndex(), 1);
    EXPECT_EQ(match()->engineState, MatchTutorialController::TUTORIAL_FIRST_PASS);
}

// ---- the guides on their own ----

using TutorialGuides = TutorialScene;

TEST_F(TutorialGuides, TheSwipeCurveBowsSevenToOneSideAndTheLineRestartsAfterSixtyFrames) {
    MatchTutorialController& c = *MatchTutorialController::Instance();
    EXPECT_EQ(c.SampleCurve(0.5f).x, 0.0f);  // no curve yet: the zero vector
    c.RenderCurveTest(Vector3{0, 0, 0}, Vector3{0, 0, 10});
    const Vector3 start = c.SampleCurve(0.0f), mid = c.SampleCurve(0.5f), end = c.SampleCurve(1.0f);
    EXPECT_NEAR(start.y, 0.1f, 1e-5f);
    EXPECT_NEAR(end.z, 10.0f, 1e-4f);
    // Midway the cubic is 3/4 of the way out to its bowed control points.
    EXPECT_NEAR(std::fabs(mid.x), 7.0f * 0.75f, 1e-4f);
    EXPECT_NEAR(mid.z, 5.0f, 1e-4f);

    for (int n = 0; n < 60; ++n) c.UpdateFakeInputLerp(2);
    EXPECT_EQ(c.FakeInputLine.positionCount(), 60);
    c.UpdateFakeInputLerp(2);  // past 1: back to two points from the curve's start
    EXPECT_EQ(c.FakeInputLine.positionCount(), 2);
    EXPECT_NEAR(c.FakeInputLine.positions[0].z, 0.0f, 1e-5f);
    c.ClearFakeInputLerpValues();
    EXPECT_EQ(c.FakeInputLine.positionCount(), 0);
}

TEST_F(TutorialGuides, TheFingerRisesHalfASecondFallsHalfASecondAndMarksEachTouchdown) {
    MatchTutorialController& c = *MatchTutorialController::Instance();
    c.Finger = GameObject::Create("Finger", c.transform());
    for (const char* pose : {"P0", "P1", "P2"}) GameObject::Create(pose, c.Finger->transform());
    // Frames of 0.1 s: the phase climbs 0.2 a frame.
    auto step = [&] {
        frame(0.1);
        c.UpdateFingerBounceLerp(Vector3{3, 0, 4}, 0.1f, 1.0f, 1);
    };
    for (int n = 0; n < 5; ++n) step();
    EXPECT_NEAR(c.Finger->transform()->position().y, 0.1f + 0.9f * c.bounceLerpVal, 1e-5f);
    step();  // past the top: held at 1, now falling
    EXPECT_EQ(c.bounceLerpVal, 1.0f);
    EXPECT_LT(c.bounceMod, 0.0f);
    for (int n = 0; n < 6; ++n) step();
    EXPECT_EQ(c.bounceLerpVal, 0.0f);
    EXPECT_GT(c.bounceMod, 0.0f);
    EXPECT_EQ(c.Finger->transform()->position().x, 3.0f);
    EXPECT_TRUE(c.Finger->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(c.Finger->transform()->GetChild(0)->gameObject()->activeSelf());
}

// ---- the tutorial UI and its message panel ----

using TutorialMessages = TutorialScene;

TEST_F(TutorialMessages, AStepShowsASecondLaterOnceAndClosingItRunsItsCloseAction) {
    TutorialModal modal;
    frame();
    EXPECT_FALSE(modal.endScreen->activeSelf());
    auto welcome = std::make_shared<IntroTutorialState>(700, TutorialStateMessage{"Welcome!", {"page"}});
    modal.ui->DisplayMessage(welcome);
    frames(0.9);
    EXPECT_EQ(modal.title(), "");
    frames(0.2);
    EXPECT_EQ(modal.title(), "Welcome!");
    // One page: both page buttons hidden, no page number.
    EXPECT_FALSE(modal.panel->NextMessage->gameObject()->activeSelf());
    EXPECT_FALSE(modal.panel->PrevMessage->gameObject()->activeSelf());
    EXPECT_EQ(modal.panel->pageNumber->text, "");

    // The close button: the welcome's close action sets shownIntro at once,
    // and the step stays remembered, so it does not come back.
    modal.panel->Close->onClick.Invoke();
    EXPECT_TRUE(MatchTutorialController::Instance()->shownIntro);
    modal.panel->title->text = "";
    modal.ui->DisplayMessage(welcome);
    frames(1.1);
    EXPECT_EQ(modal.title(), "");

    // Several pages: paging stops at both ends.
    modal.panel->DisplayMessages({"a", "b"}, "T");
    EXPECT_TRUE(modal.panel->NextMessage->gameObject()->activeSelf());
    EXPECT_FALSE(modal.panel->PrevMessage->gameObject()->activeSelf());
    modal.panel->NextMessage->onClick.Invoke();
    modal.panel->NextMessage->onClick.Invoke();
    EXPECT_EQ(modal.panel->message->text, "b");
    EXPECT_FALSE(modal.panel->NextMessage->gameObject()->activeSelf());
    modal.panel->PrevMessage->onClick.Invoke();
    modal.panel->PrevMessage->onClick.Invoke();
    EXPECT_EQ(modal.panel->message->text, "a");
}

TEST_F(TutorialMessages, TheLoaderLeavesTheTutorialForTheMainScene) {
    MatchTutorialLoader loader;
    loader.RegisterMatchdayEvents();
    context.events.Emit(MatchdayEvent::TutorialMatchCompleted());
    EXPECT_FALSE(GVX::GVXController::launchTutorial);
    ASSERT_EQ(host.loaded.size(), 1u);
    EXPECT_EQ(host.loaded[0], "Main");
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_NE(analytics[0].find("matchTutorialComplete"), std::string::npos);
    EXPECT_FALSE(loader.eventsRegistered());
}

// ---- the props and the end screen ----

using TutorialProps = TutorialScene;

TEST_F(TutorialProps, OneSetIsShownAtATimeAndOnlyTheFountainsSpark) {
    MatchPropSpawner& spawner = *MatchPropSpawner::Instance();
    ASSERT_TRUE(spawner.GetPrefab(0));
    ASSERT_TRUE(spawner.GetPrefab(1));
    EXPECT_FALSE(spawner.GetPrefab(2));
    spawner.TriggerParticleEffects();  // nothing shown: nothing happens

    PropState tutorial = PropState::TutorialProps();
    ASSERT_EQ(tutorial.myPropInstances.size(), 33u);
    EXPECT_EQ(tutorial.myPropInstances[19].position.z, -9.02f);
    EXPECT_NEAR(tutorial.myPropInstances[32].position.z, 27.02f, 1e-4f);
    tutorial.AddProp(PropInstance(7, Vector3{}, Vector3{}));  // no template: skipped
    spawner.RenderPropState(&tutorial);
    GameObject* cone = tutorial.myPropInstances[0].objInWorld.get();
    ASSERT_TRUE(cone);
    EXPECT_TRUE(cone->activeInHierarchy());
    EXPECT_EQ(cone->transform()->parent(), tutorial.parent->transform());
    EXPECT_FALSE(tutorial.myPropInstances[33].objInWorld);
    spawner.RenderPropState(&tutorial);  // already shown: the same objects
    EXPECT_EQ(tutorial.myPropInstances[0].objInWorld.get(), cone);

    spawner.TriggerParticleEffects();
    EXPECT_TRUE(tutorial.myPropInstances[20].objInWorld->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(cone->GetComponent<ParticleSystem>());

    PropState other;
    other.AddProp(PropInstance(0, Vector3{1, 0, 1}, Vector3{}));
    spawner.RenderPropState(&other);  // the shown set's objects go first
    EXPECT_FALSE(tutorial.myPropInstances[0].objInWorld);
    EXPECT_TRUE(other.myPropInstances[0].objInWorld);
    spawner.RenderPropState(nullptr);
    EXPECT_FALSE(other.myPropInstances[0].objInWorld);
}

TEST_F(TutorialProps, TheEndScreensContinueButtonEndsTheTutorialOnce) {
    GameObject* screen = GameObject::Create("EndScreen");
    auto* end = screen->AddComponent<MatchTutorialEndScreen>();
    end->ContinueButton = GameObject::Create("Continue", screen->transform())->AddComponent<ui::Button>();
    end->LoadingText = GameObject::Create("Loading", screen->transform())->AddComponent<ui::Text>();
    frame();
    EXPECT_FALSE(end->LoadingText->gameObject()->activeSelf());
    struct Heard {
        int completed = 0;
        void On(const MatchdayEvent::TutorialMatchCompleted&) { ++completed; }
    } heard;
    context.events.AddListener(&heard, &Heard::On);
    end->ContinueButton->onClick.Invoke();
    context.events.RemoveListener(&heard, &Heard::On);
    EXPECT_EQ(heard.completed, 1);
    EXPECT_FALSE(end->ContinueButton->gameObject()->activeSelf());
    EXPECT_TRUE(end->LoadingText->gameObject()->activeSelf());
}

}  // namespace

// The drill played through: at each of its pauses the user's kick, as the
// touch layer hands it over (a pass moves the pause's end to where the
// swipe ended): a first pass to the first-pass marker, a dribble to the
// dribble marker, a swipe pass to the pass marker, then the shot.
struct TutorialDrill : TutorialMatch {
    struct Move {
        char kind;  // P pass, D dribble, S shot, T timed out
        Vector3 at;
    };
    std::size_t played = 0;
    std::set<int> states;

    void play(const Move& last) {
        using A = ME::InteractionOverlay::eAction;
        const std::vector<Move> moves{{'P', {-6.0f, 0.0f, -15.5f}},
                                      {'D', {-20.0f, 0.0f, -19.0f}},
                                      {'P', {-35.0f, 0.0f, 3.0f}},
                                      last};
        std::set<int> answered;
        for (int n = 0; n < 30 * 60 && !tutorial().reachedEndState; ++n) {
            playFrame();
            cMatch* m = match();
            if (!m) continue;
            states.insert(m->engineState);
            InteractionPause* p = m->interactions->GetNextUnresolvedPause();
            const int chosen = tutorial().chosenIndex();
            if (!p || p->interacted || answered.count(p->pauseID) || chosen == 5 || chosen == -1 || !p->chain ||
                p->chain->team != TeamID::HOME || played >= moves.size())
                continue;
            answered.insert(p->pauseID);
            const Move move = moves[played++];
            if (move.kind == 'T') {
                p->TimedOut();
                m->interactions->liveData.prePause = false;
                m->interactions->liveData.pause = false;
                continue;
            }
            ME::InteractionOverlay::SwipeData d;
            d.HitPoint = makeRef<v3d>(move.at.x, 0.0f, move.at.z);
            d.Curl = makeRef<v3d>();
            d.Speed = 1.0f;
            if (move.kind == 'P') p->endPosition = GVX::SwipeKickActions::PitchOf(d.HitPoint.get());
            GVX::SwipeKickActions::PerformAction(*p, move.kind == 'P' ? A::Pass : move.kind == 'D' ? A::Dribble : A::Shoot,
                                                 d);
        }
    }
};

// Shooting at the goal after the swipe pass ends the drill: the shot's own
// pause (its end the goal) is not taken for the swipe pass.
TEST_F(TutorialDrill, AFirstPassADribbleASwipePassAndAShotEndIt) {
    play({'S', {-52.0f, 0.0f, -3.0f}});
    EXPECT_EQ(played, 4u) << "every stage had its pause";
    EXPECT_TRUE(states.count(MatchTutorialController::TUTORIAL_SHOOT));
    EXPECT_TRUE(tutorial().reachedEndState);
    EXPECT_TRUE(states.count(MatchTutorialController::TUTORIAL_END));
}

// A shot's pause that timed out is no shot: the drill starts again.
TEST_F(TutorialDrill, AShotPauseLeftToTimeOutStartsItAgain) {
    play({'T', {}});
    EXPECT_EQ(played, 4u);
    EXPECT_TRUE(states.count(MatchTutorialController::TUTORIAL_PAUSE));
    EXPECT_FALSE(tutorial().reachedEndState);
    EXPECT_FALSE(states.count(MatchTutorialController::TUTORIAL_END));
}
