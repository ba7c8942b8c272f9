// The project's own cut-scenes for a data folder without their files: each
// name the director loads gives the kind's script on a timeline that ends
// with the finishing signal of reaction 0, camera tracks the script binds,
// and people at the cast's model root; a copy (the director instantiates
// every cut-scene) points its script at its own people and timeline, not at
// the template's.
#include "match/cutscenes/BuiltInCutScenes.h"
#include "match/cutscenes/CutSceneCast.h"
#include "match/cutscenes/CutScenesController.h"
#include "match/cutscenes/MatchCutSceneScripts.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

namespace {

using K = CutScenesController::eCutScene;

struct BuiltInCutScenesTest : testsupport::ManualFrames {};

TEST_F(BuiltInCutScenesTest, EveryNameGivesAScriptOnATimelineThatEndsWithReactionZero) {
    for (K kind : {K::PrematchLineup, K::GoalCelebration, K::HalfTime, K::PostMatchDraw, K::PostMatchWin, K::GameEntrance}) {
        const std::string path = CutScenesController::GetCutscenePrefabName(kind);
        SCOPED_TRACE(path);
        GameObject* t = BuiltInCutScenes::Template(path);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(BuiltInCutScenes::Template(path), t);
        EXPECT_NE(t->GetComponentInChildren<CutSceneScript>(true), nullptr);
        const auto* director = t->GetComponent<PlayableDirector>();
        ASSERT_TRUE(director && director->playableAsset);
        const TimelineAsset& timeline = *director->playableAsset;
        ASSERT_FALSE(timeline.markers.empty());
        EXPECT_EQ(timeline.markers.back().signal, BuiltInCutScenes::FINISHED_SIGNAL);
        EXPECT_FLOAT_EQ(timeline.markers.back().time, timeline.duration());
        const auto* receiver = t->GetComponent<SignalReceiver>();
        ASSERT_NE(receiver, nullptr);
        EXPECT_EQ(receiver->GetSignalAtIndex(0), BuiltInCutScenes::FINISHED_SIGNAL);
        // Every camera track a "Varlo Track", every shot a camera of the asset's own.
        int cameraTracks = 0;
        for (const auto& track : timeline.GetOutputTracks()) {
            if (track->kind != TrackKind::Camera) continue;
            ++cameraTracks;
            EXPECT_EQ(track->name.rfind("Varlo Track ", 0), 0u) << track->name;
            for (const TimelineClip& clip : track->clips) EXPECT_TRUE(clip.camera) << clip.name;
        }
        EXPECT_GT(cameraTracks, 0);
    }
    EXPECT_EQ(BuiltInCutScenes::Template("Cutscenes/SubsCutscene"), nullptr);
    EXPECT_EQ(BuiltInCutScenes::Template("Cutscenes/NoSuchScene"), nullptr);
}

TEST_F(BuiltInCutScenesTest, ACopyDressesItsOwnPeopleAtTheCastsModelRoot) {
    GameObject* t = BuiltInCutScenes::Template(CutScenesController::GetCutscenePrefabName(K::GoalCelebration));
    ASSERT_NE(t, nullptr);
    GameObject* copy = Object::Instantiate(t);
    auto* script = copy->GetComponent<TZLGoalCelebrationCutscene>();
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->TeamThatScored.size(), 5u);
    for (const Handle<GameObject>& person : script->TeamThatScored) {
        ASSERT_TRUE(person);
        EXPECT_EQ(person->transform()->root(), copy->transform()) << person->name;
        EXPECT_NE(person->transform()->Find(CutSceneCast::MODEL_ROOT), nullptr) << person->name;
    }
    EXPECT_EQ(script->PlayableDirector.get(), copy->GetComponent<PlayableDirector>());
    Object::Destroy(copy);
}

}  // namespace
