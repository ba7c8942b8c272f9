// The match cut-scenes shipped under data/Cutscenes/: each file is what the
// generator writes and loads as a template whose timeline holds the tracks
// the scripts and the director name, bound to the cut-scene's own people;
// played, a timeline fires its signals and sounds in the order of their
// times, poses its people by their figure clips and hands the ball to the
// referee at the entrance's signal; the director plays a timeline's sounds
// only while sound effects are on.
#include "match/art/MatchCutSceneArt.h"
#include "match/cutscenes/CutSceneCast.h"
#include "match/cutscenes/CutScenesController.h"
#include "match/cutscenes/MatchCutSceneScripts.h"
#include "match/cutscenes/MatchCutSceneTypes.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/anim/Animator.h"
#include "platform/anim/CameraBrain.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/Pose.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/CutSceneTemplates.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using K = CutScenesController::eCutScene;

// Two sides of 18 players; dressing only notes who was asked for.
struct QuietCast : CutSceneCast {
    ME::Ref<Side> sides[2];
    std::vector<std::string> dressed;
    QuietCast() { testsupport::MakeEighteenASide(sides); }
    const Side* GetSide(int side) const override { return sides[side].get(); }
    bool IsUserSide(int side) const override { return side == 0; }
    bool ShowPlayer(GameObject& person, int, int, int, PitchPlayerType) override {
        dressed.push_back(person.name);
        return true;
    }
    void ShowOlderPlayer(CutScenePlayerModelUpdater&, GameObject& person, const Player&, PitchPlayerType,
                         const std::optional<std::string>&, bool) override {
        dressed.push_back(person.name);
    }
    void ShowOfficial(GameObject& person, PitchPlayerType) override { dressed.push_back(person.name); }
};

struct ShippedCutScenes : testsupport::ManualFrames {
    std::shared_ptr<QuietCast> cast = std::make_shared<QuietCast>();
    ShippedCutScenes() {
        Resources::SetDataFolder(TEST_DATA_DIR);
        Preferences::Install(std::make_shared<SqlitePreferenceStore>(":memory:"));
        CutSceneCast::Install(cast);
        MatchCutSceneTypes::Register();
    }
    ~ShippedCutScenes() override {
        CutSceneCast::Install(nullptr);
        CutScenesController::ClearInstance();
    }
    static GameObject* copyOf(const std::string& path) {
        GameObject* t = Resources::Load(path);
        return t ? Object::Instantiate(t) : nullptr;
    }
    static std::set<std::string> names(const TimelineAsset& timeline, TrackKind kind) {
        std::set<std::string> out;
        for (const auto& t : timeline.GetOutputTracks())
            if (t->kind == kind) out.insert(t->name);
        return out;
    }
};

TEST_F(ShippedCutScenes, EachFileIsTheGeneratorsOutputAndHoldsTheNamedTracks) {
    struct Case {
        std::string path;
        std::set<std::string> cameras;
        std::set<std::string> sounds;  // "track: clip"
        std::size_t animated;          // animation tracks, each on a person of the scene
        std::vector<std::string> signals;  // its signal track's, in time order
        bool scripted = true;              // the game intro's first two have no script
    };
    const std::vector<Case> cases = {
        // Both sides and the three officials; the overlay's line-ups
        // (reaction 3) early, the intro's transition (1) and the game
        // intro's (2) near the end.
        {"Cutscenes/TZLIntro",
         {"Varlo Track 1", "Varlo Track 2", "Varlo Track 3"},
         {"Audio Track Crowd: crowd"},
         25,
         {"ShowTeamLineUps", "Transition", "LineupTransition"}},
        {"Cutscenes/GoalCelebrationCutscene", {"Varlo Track 1"}, {"Audio Track Cheer: Sounds/CrowdCheer"}, 60, {}},
        {"Cutscenes/HalfTime", {"Varlo Track 1", "Varlo Track 2", "Varlo Track 3"}, {"Audio Track Crowd: crowd"}, 0, {}},
        {"Cutscenes/TZLPostMatchDraw", {"Varlo Track 1"}, {"Audio Track Applause: clapping"}, 11, {}},
        {"Cutscenes/TZLPostMatchWinLose",
         {"Varlo Track 1", "Varlo Track 2"},
         {"Audio Track Applause: clapping", "Audio Track Cheer: Sounds/CrowdCheer"},
         11,
         {}},
        {"Cutscenes/GameEntrance", {"Varlo Track 1", "Varlo Track 2", "Varlo Track 3"}, {"Audio Track Crowd: crowd"}, 9,
         {GameEntranceCutSceneController::REF_COLLECT_BALL}},
        {"Cutscenes/BehindGoal", {"Varlo Track 1"}, {"Audio Track Crowd: crowd"}, 0, {}, false},
        // Its signal is reaction 1, the overlay's club logos.
        {"Cutscenes/TeamMatchDetails", {"Varlo Track 1"}, {"Audio Track Crowd: crowd"}, 0, {"ShowClubLogos"}, false},
    };
    ASSERT_EQ(art::MatchCutScenePaths().size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::ifstream in(std::string(TEST_DATA_DIR) + "/" + c.path + ".json");
        ASSERT_TRUE(in);
        EXPECT_EQ(nlohmann::json::parse(in), art::MatchCutSceneForm(c.path)) << "run make-art-data again";
        GameObject* t = Resources::Load(c.path);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetComponent<CutSceneScript>() != nullptr, c.scripted);
        const auto* director = t->GetComponent<PlayableDirector>();
        ASSERT_TRUE(director && director->playableAsset);
        const TimelineAsset& timeline = *director->playableAsset;
        // The closing marker fires reaction 0 at the end.
        ASSERT_FALSE(timeline.markers.empty());
        EXPECT_EQ(timeline.markers.back().signal, art::CUT_SCENE_FINISHED);
        EXPECT_FLOAT_EQ(timeline.markers.back().time, timeline.duration());
        EXPECT_EQ(t->GetComponent<SignalReceiver>()->GetSignalAtIndex(0), art::CUT_SCENE_FINISHED);
        EXPECT_EQ(names(timeline, TrackKind::Camera), c.cameras);
        for (const auto& track : timeline.GetOutputTracks()) {
            if (track->kind != TrackKind::Camera) continue;
            for (const TimelineClip& clip : track->clips) EXPECT_TRUE(clip.camera) << clip.name;
        }
        std::set<std::string> sounds;
        for (const auto& track : timeline.GetOutputTracks())
            if (track->kind == TrackKind::Audio)
                for (const TimelineClip& clip : track->clips) sounds.insert(track->name + ": " + clip.sound);
        EXPECT_EQ(sounds, c.sounds);
        // Every animation track plays figure clips on the model of a person of its own scene.
        std::size_t animated = 0;
        for (const auto& track : timeline.GetOutputTracks()) {
            if (track->kind != TrackKind::Animation) continue;
            ++animated;
            const auto b = director->GetGenericBinding(track.get());
            Animator* const* animator = std::get_if<Animator*>(&b);
            ASSERT_TRUE(animator && *animator) << track->name;
            EXPECT_EQ((*animator)->transform()->root(), t->transform()) << track->name;
            ASSERT_FALSE(track->clips.empty());
            for (const TimelineClip& clip : track->clips) EXPECT_TRUE(clip.animation) << track->name;
        }
        EXPECT_EQ(animated, c.animated);
        if (c.animated > 0) {
            const auto people = director->FindTrack("Activation Track People");
            ASSERT_TRUE(people);
            EXPECT_EQ(people->kind, TrackKind::Activation);
        }
        const auto signal = director->FindTrack("Signal Track");
        EXPECT_EQ(signal != nullptr, !c.signals.empty());
        if (signal) {
            std::vector<std::string> fired;
            for (const auto& m : signal->markers) fired.push_back(m.signal);
            EXPECT_EQ(fired, c.signals);
        }
        // Reaction 0 ends it; the others are its signals, each once.
        const auto* receiver = t->GetComponent<SignalReceiver>();
        std::set<std::string> reacting;
        for (int i = 1; i < receiver->Count(); ++i) reacting.insert(receiver->GetSignalAtIndex(i));
        EXPECT_EQ(reacting, std::set<std::string>(c.signals.begin(), c.signals.end()));
        EXPECT_EQ(static_cast<std::size_t>(receiver->Count()), c.signals.size() + 1);
    }
    // The goal's twelve celebrations: groups of the scorer's side, the first
    // playing until the script chooses.
    const auto* goal = Resources::Load("Cutscenes/GoalCelebrationCutscene")->GetComponent<PlayableDirector>();
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "Celeb" + std::to_string(n);
        const auto it = std::ranges::find_if(goal->playableAsset->rootTracks, [&](const auto& t) { return t->name == name; });
        ASSERT_NE(it, goal->playableAsset->rootTracks.end()) << name;
        EXPECT_EQ((*it)->kind, TrackKind::Group);
        EXPECT_EQ((*it)->children.size(), 5u);
        EXPECT_EQ((*it)->muted, n != 1);
    }
}

TEST_F(ShippedCutScenes, APlayedEntranceFiresItsSoundsAndSignalsInTimeOrderAndHandsTheBallToTheReferee) {
    GameObject* scene = copyOf("Cutscenes/GameEntrance");
    ASSERT_NE(scene, nullptr);
    auto* script = scene->GetComponent<GameEntranceCutSceneController>();
    auto* director = scene->GetComponent<PlayableDirector>();
    ASSERT_TRUE(script && director && script->Ball && script->RefHand);
    // The copy's references are its own.
    EXPECT_EQ(script->Ball->transform()->root(), scene->transform());
    EXPECT_EQ(script->RefHand->name, "rightHand");
    script->Init({});
    EXPECT_EQ(cast->dressed.size(), 9u);  // the referee, two linesmen, three of each side
    std::vector<std::string> heard;
    float t = 0.0f;
    scene->GetComponent<SignalReceiver>()->ChangeReactionAtIndex(0, [&] { heard.push_back("finished"); });
    director->onSound = [&](PlayableDirector&, const TimelineClip& clip) { heard.push_back("sound " + clip.sound); };
    director->Play();
    bool held = false;
    for (int n = 0; n < 100 && director->state() == PlayableDirector::PlayState::Playing; ++n) {
        director->Step(0.1f);
        t += 0.1f;
        if (!held && script->Ball->transform()->parent() == script->RefHand->transform()) {
            held = true;
            heard.push_back("ball");
            EXPECT_NEAR(t, 2.0f, 0.15f) << "at the signal's time";
        }
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"sound crowd", "ball", "finished"}));
    Object::Destroy(scene);
}

TEST_F(ShippedCutScenes, APlayedPostMatchPosesEachPersonByItsFigureClip) {
    GameObject* scene = copyOf("Cutscenes/TZLPostMatchWinLose");
    ASSERT_NE(scene, nullptr);
    auto* director = scene->GetComponent<PlayableDirector>();
    const auto track = director->FindTrack("Animation Track Winner3");
    ASSERT_TRUE(track && track->clips.size() == 1);
    const TimelineClip& clip = track->clips[0];
    EXPECT_EQ(clip.animation->name, "jog");
    auto* winner = scene->transform()->Find("People/Winner3/PlayerPivot/PlayerCenter/PlayerModel NEW");
    ASSERT_NE(winner, nullptr);
    Transform* leg = winner->Find("hips/leftUpLeg");
    ASSERT_NE(leg, nullptr);
    director->Play();
    std::vector<Quaternion> seen;
    for (float at : {0.5f, 1.1f}) {
        while (director->time() < at) director->Step(0.05f);
        Pose expected;
        clip.animation->Sample(std::fmod(clip.clipIn + (director->time() - clip.start) * clip.speed, clip.animation->length),
                               expected);
        const Quaternion q = leg->localRotation();
        const Quaternion e = expected.bones.at("hips/leftUpLeg").rotation;
        EXPECT_NEAR(std::fabs(Quaternion::Dot(q, e)), 1.0f, 1e-4f) << "at " << director->time();
        seen.push_back(q);
    }
    EXPECT_LT(std::fabs(Quaternion::Dot(seen[0], seen[1])), 0.9999f) << "the leg swings";
    Object::Destroy(scene);
}

// The director with the default links on the shipped files: the post-match
// draw's applause is heard with sound effects on, and neither it nor a
// goal's cheer with them off.
TEST_F(ShippedCutScenes, TheDirectorPlaysATimelinesSoundsOnlyWhileSoundEffectsAreOn) {
    GameObject* root = GameObject::Create("CutScenes");
    GameObject* camera = GameObject::Create("CutSceneCamera", root->transform());
    camera->AddComponent<CameraBrain>();
    camera->SetActive(false);
    auto* director = root->AddComponent<CutScenesController>();
    director->Camera = camera;
    director->CameraBrain = camera->GetComponent<CameraBrain>();
    auto heard = [&](const std::string& what) { return std::ranges::count(director->links->asked(), what); };
    auto playOut = [&] {
        for (int n = 0; n < 600; ++n) {
            frame(1.0 / 30.0);
            if (n > 2 && !director->IsPlaying()) return;
        }
    };
    for (int sfx : {0, 1}) {
        SCOPED_TRACE(sfx);
        Preferences::SetInt("SFX", sfx);
        director->links = std::make_shared<CutSceneSceneLinks>();
        director->StartPostMatchDraw(0.0f, {});
        playOut();
        director->StartTZLGoalCelebration(true, 9, {});
        playOut();
        EXPECT_FALSE(director->IsPlaying());
        EXPECT_EQ(heard("sound clapping"), sfx == 0 ? 1 : 0);
        EXPECT_EQ(heard("sound Sounds/CrowdCheer"), sfx == 0 ? 1 : 0);
    }
}

// The line-up both intros play. Alone, its intro script dresses both
// sides by slot and the three officials, and its transition (reaction 1)
// fires before its end; cut short by the game intro (which the line-up
// state starts soon after), the same object is dressed again by its
// line-up script and ends the game intro: the overlay's line-ups
// (reaction 3), then its own transition (reaction 2), once.
TEST_F(ShippedCutScenes, TheLineUpIsTheIntroAloneAndTheGameIntrosLastLookWithOneTransitionEach) {
    GameObject* root = GameObject::Create("CutScenes");
    GameObject* camera = GameObject::Create("CutSceneCamera", root->transform());
    camera->AddComponent<CameraBrain>();
    camera->SetActive(false);
    auto* director = root->AddComponent<CutScenesController>();
    director->Camera = camera;
    director->CameraBrain = camera->GetComponent<CameraBrain>();
    const auto links = std::make_shared<CutSceneSceneLinks>();
    director->links = links;
    auto count = [&](const std::string& what) { return std::ranges::count(links->asked(), what); };
    auto playOut = [&] {
        for (int n = 0; n < 1500 && director->IsPlaying(); ++n) frame(1.0 / 30.0);
    };
    director->StartTZLIntro({});
    std::vector<std::string> people;
    for (const char* group : {"Home", "Away"})
        for (int i = 1; i <= 11; ++i) people.push_back(group + std::to_string(i));
    for (const char* official : {"Referee", "Linesman1", "Linesman2"}) people.push_back(official);
    std::vector<std::string> dressed = cast->dressed;
    std::ranges::sort(people);
    std::ranges::sort(dressed);
    EXPECT_EQ(dressed, people) << "both sides' eleven and the officials, each once";
    playOut();
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(count("transition"), 1);
    EXPECT_EQ(count("team line-ups"), 0) << "the intro alone shows no line-ups";

    cast->dressed.clear();
    director->StartTZLIntro({});
    for (int n = 0; n < 3; ++n) frame(1.0 / 30.0);
    director->StartGameIntro({});
    dressed = cast->dressed;
    std::ranges::sort(dressed);
    std::vector<std::string> twice;
    for (const std::string& p : people) twice.insert(twice.end(), {p, p});
    // The entrance's people, then the line-up's again by its own script.
    EXPECT_TRUE(std::ranges::includes(dressed, twice)) << "the line-up dressed by both scripts";
    playOut();
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->Current, K::PrematchLineup);
    EXPECT_EQ(count("transition"), 2) << "one more, the line-up's own";
    EXPECT_EQ(count("team line-ups"), 1);
    const auto& asked = links->asked();
    const auto lineUps = std::ranges::find(asked, "team line-ups");
    EXPECT_NE(std::find(lineUps, asked.end(), "transition"), asked.end()) << "the transition after the line-ups";
}

}  // namespace
