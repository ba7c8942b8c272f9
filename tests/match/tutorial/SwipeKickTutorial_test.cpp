// The kick tutorial at ordinary interaction pauses: which stage a pause
// shows for the stored progress, its dialog and arrows, what the input then
// accepts, and the progress stored once the user acts.
#include "app/core/Translation.h"
#include "match/touch/BounceArrowController.h"
#include "match/tutorial/SwipeKickTutorial.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/SwipeKickScene.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ME;
using Stage = GVX::KickTutorialGate::eStage;

class KickTutorial : public touchtest::SwipeInputScene {
protected:
    TempDataFolder data;
    GVX::SwipeKickTutorial* tutorial = nullptr;
    GameObject* bounce = nullptr;
    GameObject* drag = nullptr;

    void SetUp() override {
        Translation::LoadTranslationFromFile();
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        SwipeInputScene::SetUp();
        GameObject::Create("OverlayCanvasMatch");
    }
    void TearDown() override {
        if (tutorial) Object::Destroy(tutorial->gameObject());
        frame();
        SwipeInputScene::TearDown();
    }
    // The tutorial of the scene with its dialog template (title at child
    // 0/0, description at child 1/0/0) and its two arrows, started with the
    // stored progress.
    void start(std::optional<int> progress) {
        if (progress) Preferences::SetInt(GVX::SwipeKickTutorial::PROGRESS_KEY, *progress);
        GameObject* dialog = GameObject::Create("PopupDlg");
        GameObject::Create("Title", GameObject::Create("Head", dialog->transform())->transform())->AddComponent<ui::Text>();
        GameObject* body = GameObject::Create("Body", dialog->transform());
        GameObject::Create("Text", GameObject::Create("Panel", body->transform())->transform())->AddComponent<ui::Text>();
        dialog->SetActive(false);
        bounce = GameObject::Create("ArrowDown");
        bounce->AddComponent<BounceArrowController>();
        drag = GameObject::Create("ArrowDrag");
        tutorial = GameObject::Create("SwipeKickTutorial")->AddComponent<GVX::SwipeKickTutorial>();
        tutorial->PopupDlgPrefab = dialog;
        tutorial->CameraArrowsPrefab = GameObject::Create("CameraArrows");
        tutorial->ArrowObjects = {bounce, drag};
        frame();
    }
    std::string dialogText(std::initializer_list<int> path) const {
        Transform* t = tutorial->PopupDlg->transform();
        for (int i : path) t = t->GetChild(i);
        return t->gameObject()->GetComponent<ui::Text>()->text;
    }
    Ref<InteractionPause> shotPause() {
        return pauseOf(TeamID::HOME, 10.0f, v3d(30.0f, 0.0f, 0.0f), v3d(52.0f, 1.0f, 0.0f), eInteractionType::Shot);
    }
};

TEST_F(KickTutorial, WithNoProgressAShotPauseTeachesShotsAndAnyActionStoresIt) {
    start(0);
    ASSERT_EQ(&GVX::KickTutorialGate::Current(), static_cast<GVX::KickTutorialGate*>(tutorial));
    Ref<InteractionPause> pause = shotPause();
    const Vector3 ball{30.0f, 0.0f, 0.0f};
    tutorial->Show(*pause, ball);
    EXPECT_EQ(tutorial->CurrentStage(), Stage::Shot);
    ASSERT_TRUE(tutorial->PopupDlg);
    EXPECT_TRUE(tutorial->PopupDlg->activeInHierarchy());
    EXPECT_EQ(dialogText({0, 0}), "Shots");
    EXPECT_EQ(dialogText({1, 0, 0}), "Drag to the goal to shoot, the speed of the shot is determined by the drag speed.");
    // The arrows: bouncing over the goal point, dragged from the ball to it.
    const Vector3 end = GVX::SwipeKickUtil::PitchToScene(*pause->endPosition);
    EXPECT_TRUE(bounce->activeSelf());
    EXPECT_NEAR(bounce->transform()->position().y, 1.5f, 1e-5f);
    EXPECT_EQ(bounce->GetComponent<BounceArrowController>()->YPos, 1.5f);
    EXPECT_TRUE(drag->activeSelf());
    const float length = (end - ball).magnitude();
    EXPECT_NEAR(drag->transform()->localScale().z, 0.1f * length, 1e-4f);
    EXPECT_EQ(tutorial->DragArrowTextureScale.y, std::nearbyint(0.5f * length));
    // Taps narrowed: no dribble tap during the stage.
    EXPECT_FALSE(tutorial->IsDribbleAllowed(*pause));
    EXPECT_FALSE(tutorial->IsPassAllowed());

    tutorial->StageCompleted();  // any action, even a pass
    EXPECT_EQ(Preferences::GetInt(GVX::SwipeKickTutorial::PROGRESS_KEY), 8);
    EXPECT_EQ(tutorial->CurrentStage(), Stage::None);
    EXPECT_FALSE(tutorial->PopupDlg->activeSelf());
    EXPECT_FALSE(bounce->activeSelf());
    EXPECT_FALSE(drag->activeSelf());
}

TEST_F(KickTutorial, AfterShotsTheCameraStageCountsAsDoneOnceShownAndStoredWithTheNextSave) {
    start(8);
    Ref<InteractionPause> pause = shotPause();
    tutorial->Show(*pause, Vector3{30.0f, 0.0f, 0.0f});
    EXPECT_EQ(tutorial->CurrentStage(), Stage::AdjustCamera);
    EXPECT_EQ(tutorial->StagesComplete(), 24);
    EXPECT_EQ(Preferences::GetInt(GVX::SwipeKickTutorial::PROGRESS_KEY), 8);
    ASSERT_TRUE(tutorial->CameraArrows);
    EXPECT_TRUE(tutorial->CameraArrows->activeSelf());
    EXPECT_EQ(dialogText({0, 0}), "Adjust Camera");
    tutorial->Hide();  // the input hid: nothing stored
    EXPECT_EQ(Preferences::GetInt(GVX::SwipeKickTutorial::PROGRESS_KEY), 8);
    EXPECT_FALSE(tutorial->CameraArrows->activeSelf());
    // Both shot stages done: a shot pause shows nothing.
    tutorial->Show(*pause, Vector3{30.0f, 0.0f, 0.0f});
    EXPECT_EQ(tutorial->CurrentStage(), Stage::None);
}

TEST_F(KickTutorial, WithEveryStageDoneNothingShowsAndEveryGestureCounts) {
    start(63);
    for (eInteractionType type : {eInteractionType::Shot, eInteractionType::Pass, eInteractionType::Dribble,
                                  eInteractionType::Corner}) {
        Ref<InteractionPause> pause =
            pauseOf(TeamID::HOME, 10.0f, v3d(30.0f, 0.0f, 0.0f), v3d(40.0f, 5.0f, 0.0f), type);
        EXPECT_EQ(tutorial->GetStage(*pause), Stage::None);
        tutorial->Show(*pause, Vector3{});
        EXPECT_FALSE(tutorial->PopupDlg);
        EXPECT_TRUE(tutorial->IsDribbleAllowed(*pause));
        EXPECT_TRUE(tutorial->IsPassAllowed());
    }
}

TEST_F(KickTutorial, ADribblePauseTeachesTheDribbleWithTheArrowTwoAheadOfTheBall) {
    start(std::nullopt);  // nothing stored: no progress
    EXPECT_EQ(tutorial->StagesComplete(), 0);
    Ref<InteractionPause> pause =
        pauseOf(TeamID::HOME, 10.0f, v3d(0.0f, 0.0f, 0.0f), v3d(10.0f, 0.0f, 0.0f), eInteractionType::Dribble);
    tutorial->Show(*pause, Vector3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(tutorial->CurrentStage(), Stage::Dribble);
    EXPECT_TRUE(tutorial->IsDribbleAllowed(*pause));
    EXPECT_FALSE(tutorial->IsPassAllowed());
    EXPECT_NEAR(bounce->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(bounce->transform()->position().y, 1.5f, 1e-4f);
    // A set-piece state never teaches anything.
    Ref<InteractionPause> corner = pauseOf(TeamID::HOME, 20.0f, v3d(0.0f, 0.0f, 0.0f), v3d(10.0f, 0.0f, 0.0f),
                                           eInteractionType::Dribble, engineStates::CORNER_PREPARE);
    ASSERT_TRUE(GVX::SwipeKickUtil::IsSpecialEngineState(corner->engineState));
    EXPECT_EQ(tutorial->GetStage(*corner), Stage::None);
}

TEST_F(KickTutorial, StoredProgressAndTheServersStageTable) {
    GVX::SwipeKickTutorial::ResetTutorial();
    EXPECT_EQ(Preferences::GetInt(GVX::SwipeKickTutorial::PROGRESS_KEY, -1), 0);
    GVX::SwipeKickTutorial::CompleteTutorial();
    EXPECT_EQ(Preferences::GetInt(GVX::SwipeKickTutorial::PROGRESS_KEY, -1), 63);
    EXPECT_EQ(GVX::SwipeKickTutorial::StageToIndex(Stage::Dribble), 5);
    EXPECT_EQ(GVX::SwipeKickTutorial::StageToIndex(static_cast<Stage>(3)), 0);

    using T = eInteractionType;
    const int play = engineStates::PLAYER_IN_CONTROL;
    struct Case {
        T type;
        int progress;
        Stage stage;
    };
    for (const Case& c : {Case{T::Shot, 0, Stage::Shot}, Case{T::Penalty, 8, Stage::AdjustCamera},
                          Case{T::Shot, 24, Stage::None}, Case{T::Dribble, 0, Stage::Dribble},
                          Case{T::Pass, 0, Stage::PassDragNear}, Case{T::Pass, 4, Stage::PassTap},
                          Case{T::Pass, 5, Stage::PassDragOnto}, Case{T::Pass, 7, Stage::Dribble},
                          Case{T::Corner, 7, Stage::None}, Case{T::Pass, 39, Stage::AdjustCamera},
                          Case{T::Pass, 55, Stage::None}})
        EXPECT_EQ(GVX::SwipeKickTutorial::GetStageServer(c.type, TeamID::HOME, {}, {}, play, c.progress), c.stage)
            << static_cast<int>(c.type) << " with progress " << c.progress;
}

// Through the swipe input's own set-up of a pause: with only the spaceball
// done, a pass whose end lies behind the ball (outside the swipe area)
// while a team-mate stands inside it gets that team-mate's spot as its end
// and teaches the tap pass, with the arrow over him.
TEST_F(KickTutorial, APassOutsideTheSwipeAreaIsMovedToTheTeamMateInsideItAndTeachesTheTap) {
    start(4);
    const float dir = GVX::SwipeKickUtil::AttackedGoal(TeamID::HOME)->vx > 0.0f ? 1.0f : -1.0f;
    // Every home model well behind the ball but one team-mate ahead of it.
    const std::vector<int> home = onPitch(TeamID::HOME);
    for (std::size_t i = 0; i < home.size(); ++i)
        putModel(TeamID::HOME, home[i], Vector3{-dir * 45.0f, 0.0f, 30.0f - 5.0f * static_cast<float>(i)});
    const int mate = home[5];
    const Vector3 mateSpot{dir * 15.0f, 0.0f, 0.0f};
    putModel(TeamID::HOME, mate, mateSpot);
    ballAt(0.0f, 0.0f);
    GameObject::Find("BallSprite")->transform()->SetPosition(Vector3{0.0f, 0.0f, 0.0f});
    Ref<InteractionPause> pause = pauseOf(TeamID::HOME, 10.0f, v3d(0.0f, 0.0f, 0.0f), v3d(-dir * 20.0f, 0.0f, 0.0f));
    input->Show(true, pause.get());
    ASSERT_EQ(tutorial->CurrentStage(), Stage::PassTap);
    EXPECT_EQ(dialogText({0, 0}), "Tap to Pass");
    const Vector3 end = GVX::SwipeKickUtil::PitchToScene(*pause->endPosition);
    EXPECT_NEAR(end.x, mateSpot.x, 1e-3f);
    EXPECT_NEAR(end.z, mateSpot.z, 1e-3f);
    // The bouncing arrow: over the team-mate, lifted 1.5 and shown 1.5 higher.
    EXPECT_NEAR(bounce->transform()->position().x, mateSpot.x, 1e-3f);
    EXPECT_NEAR(bounce->transform()->position().y, 3.0f, 1e-3f);
    // The input hides: the stage goes, nothing stored.
    input->Show(false, pause.get());
    EXPECT_EQ(tutorial->CurrentStage(), Stage::None);
    EXPECT_EQ(Preferences::GetInt(GVX::SwipeKickTutorial::PROGRESS_KEY), 4);
}

}  // namespace
