// The timeline director: signals fired once when crossed (also over a loop's
// wrap, never by scrubbing), the end and the stopped notification, muting,
// and the activation, animation and camera tracks.
#include "platform/anim/CameraBrain.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/AnimTestClips.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

namespace {

// Keeps the x of the last position it was given, whatever the path, and drops rotations, scales
// and blend shapes. The start value of -1 lies outside the 0 to 10 that the test clips run over,
// so finding it still there means that no pose has arrived.
struct RecordingTarget : PoseTarget {
    float x = -1.0f;
    void SetLocalPosition(const std::string&, const Vector3& p) override { x = p.x; }
    void SetLocalRotation(const std::string&, const Quaternion&) override {}
    void SetLocalScale(const std::string&, const Vector3&) override {}
    void SetBlendShapeWeight(const std::string&, const std::string&, float) override {}
};

// An activation track with one clip.
std::shared_ptr<TimelineTrack> ActivationTrack(float start, float duration) {
    auto track = std::make_shared<TimelineTrack>();
    track->kind = TrackKind::Activation;
    TimelineClip clip;
    clip.start = start;
    clip.duration = duration;
    track->clips.push_back(clip);
    return track;
}

// The object stays inactive until a test activates it, so tracks, bindings and the wrap mode can
// be set before the director plays. The object, director and receiver are plain pointers to things
// living in the world and must not be used after TearDown resets it.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        asset = std::make_shared<TimelineAsset>();
        signals = std::make_shared<TimelineTrack>();
        signals->name = "Signals";
        signals->kind = TrackKind::Signal;
        // With no clips in the asset, the last marker gives the timeline its length of 1 second.
        signals->markers = {{0.0f, "Start"}, {0.5f, "Half"}, {1.0f, "End"}};
        asset->rootTracks.push_back(signals);

        // Made inactive, so the director plays when the object is activated.
        object = GameObject::Create("Cutscene");
        object->SetActive(false);
        director = object->AddComponent<PlayableDirector>();
        receiver = object->AddComponent<SignalReceiver>();
        // The order of adding sets the indices: "Start" is 0, "Half" is 1 and "End" is 2, which
        // the test that replaces a reaction relies on. Capturing s by value copies a pointer to a
        // string literal, which outlives the loop.
        for (const char* s : {"Start", "Half", "End"}) receiver->AddReaction(s, [this, s] { log.push_back(s); });
        // Stops go into the same log as the signals, so their order against the last signal can be
        // checked too.
        director->AddStoppedListener([this](PlayableDirector&) { log.push_back("stopped"); });
        director->playableAsset = asset;
    }
    void TearDown() override { World::Get().Reset(); }

    std::shared_ptr<TimelineAsset> asset;
    std::shared_ptr<TimelineTrack> signals;
    GameObject* object = nullptr;
    PlayableDirector* director = nullptr;
    SignalReceiver* receiver = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TimelineTest, SignalsFireOnceWhenCrossedAndTheEndStops) {
    director->SetTime(0.0f);
    object->SetActive(true);  // plays on activation
    ASSERT_EQ(director->state(), PlayableDirector::PlayState::Playing);
    EXPECT_FLOAT_EQ(director->duration(), 1.0f);
    // The second step ends exactly on "Half" at 0.5 and the third starts there, yet the marker
    // must be logged once: it belongs to the step that arrives at it, not also to the one that
    // leaves it.
    for (int i = 0; i < 3; ++i) director->Step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Half"}));
    EXPECT_FLOAT_EQ(director->time(), 0.75f);
    director->Step(0.25f);  // reaches the end: the marker at the end fires, then the stop
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Half", "End", "stopped"}));
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Stopped);
    EXPECT_FLOAT_EQ(director->time(), 0.0f);
    // Stopping put the time back to 0, so this step would log "Start" again if a stopped director
    // still moved.
    director->Step(0.25f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TimelineTest, ScrubbingFiresNothingAndPauseHolds) {
    object->SetActive(true);
    director->Step(0.1f);
    director->SetTime(0.6f);  // over "Half" by hand
    // Evaluating at 0.6 must not make up for the marker jumped over. The next step runs from 0.6
    // to 0.7, with "Half" already behind it.
    director->Evaluate();
    director->Step(0.1f);
    director->Pause();
    // Without the pause this step would go from 0.7 to 1.2, past the end, and log "End" and
    // "stopped".
    director->Step(0.5f);
    EXPECT_FLOAT_EQ(director->time(), 0.7f);
    director->Resume();
    director->Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"Start"}));
}

TEST_F(TimelineTest, LoopFiresTheMarkersOnBothSidesOfTheWrap) {
    director->extrapolationMode = PlayableDirector::WrapMode::Loop;
    object->SetActive(true);
    // Activation itself logs nothing: "Start" at 0 waits for the first step, and moving the time
    // to 0.9 before that leaves it behind. The step then covers 0.9 to 1.0 and, after the wrap, 0
    // to 0.1, so "End" comes before "Start".
    director->SetTime(0.9f);
    director->Step(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"End", "Start"}));
    EXPECT_NEAR(director->time(), 0.1f, 1e-5f);
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Playing);

    log.clear();
    director->extrapolationMode = PlayableDirector::WrapMode::Hold;
    // Hold clamps 0.1 + 1.5 to the end at 1.0. The second step starts on the end and must log
    // neither "End" again nor a stop.
    director->Step(1.5f);
    director->Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"Half", "End"}));
    EXPECT_FLOAT_EQ(director->time(), 1.0f);
}

TEST_F(TimelineTest, MutedTracksAndReplacedReactions) {
    // The end reaction is replaced by index, as owners of content do.
    ASSERT_TRUE(receiver->ChangeReactionAtIndex(2, [this] { log.push_back("finish"); }));
    EXPECT_EQ(receiver->GetSignalAtIndex(2), "End");
    EXPECT_FALSE(receiver->ChangeReactionAtIndex(7, [] {}));
    auto group = std::make_shared<TimelineTrack>();
    group->kind = TrackKind::Group;
    group->name = "Extras";
    auto extra = std::make_shared<TimelineTrack>();
    extra->kind = TrackKind::Signal;
    extra->markers = {{0.2f, "Half"}};
    group->children.push_back(extra);
    asset->rootTracks.push_back(group);
    group->muted = true;  // mutes its children
    // With the track's own "Start" gone, the one in the log can come only from the asset's marker
    // at 0.1. In the same way, a second "Half" would show that the muted child at 0.2 had fired.
    signals->markers.erase(signals->markers.begin());
    asset->markers = {{0.1f, "Start"}};  // the timeline's own markers reach the director's receiver
    object->SetActive(true);
    // One step crosses the whole timeline. The markers still fire in order of time, 0.1, 0.5 and
    // 1.0, although they come from two sources, and the stop follows them.
    director->Step(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Half", "finish", "stopped"}));
    EXPECT_EQ(asset->GetOutputTracks().size(), 2u);
}

TEST_F(TimelineTest, ActivationAnimationAndCameraTracksFollowTheTime) {
    GameObject* prop = GameObject::Create("Prop");
    // The prop is to be active from 0.2 to 0.6.
    auto activation = ActivationTrack(0.2f, 0.4f);
    asset->rootTracks.push_back(activation);
    director->SetGenericBinding(activation.get(), prop);

    RecordingTarget pose;
    auto animation = std::make_shared<TimelineTrack>();
    animation->kind = TrackKind::Animation;
    TimelineClip walk;
    walk.start = 0.5f;
    walk.duration = 0.5f;
    walk.animation = LinearClip("Walk", 0, 10, 1);
    walk.clipIn = 0.2f;
    animation->clips.push_back(walk);
    asset->rootTracks.push_back(animation);
    // The binding refers to a local object, so pose has to outlive the last step of the director.
    director->SetGenericBinding(animation.get(), &pose);

    GameObject* camObject = GameObject::Create("CutsceneCamera");
    CameraBrain* brain = camObject->AddComponent<CameraBrain>();
    GameObject* a = GameObject::Create("ShotA");
    GameObject* b = GameObject::Create("ShotB");
    b->transform()->SetPosition({10, 0, 0});
    auto* va = a->AddComponent<VirtualCamera>();
    auto* vb = b->AddComponent<VirtualCamera>();
    // Equal priorities give neither shot an advantage, so the camera's position has to come from
    // the timeline.
    va->priority = vb->priority = 0;
    auto cameras = std::make_shared<TimelineTrack>();
    cameras->kind = TrackKind::Camera;
    cameras->name = "Varlo Track";
    TimelineClip shotA, shotB;
    // Shot A runs from 0 to 0.6 and eases out from 0.4; shot B runs from 0.4 to 1.0 and eases in
    // until 0.6. At 0.5 each has half the weight, which puts the camera at 0.5 * 0 + 0.5 * 10 = 5.
    shotA.duration = 0.6f;
    shotA.easeOut = 0.2f;
    shotA.camera = va;
    shotB.start = 0.4f;
    shotB.duration = 0.6f;
    shotB.easeIn = 0.2f;
    shotB.camera = vb;
    cameras->clips = {shotA, shotB};
    asset->rootTracks.push_back(cameras);
    // The track is looked up by name through the director's asset, so it must be among the root
    // tracks before this call.
    director->SetGenericBinding(director->FindTrack("Varlo Track").get(), brain);

    object->SetActive(true);
    // Playing applies the tracks at time 0 without waiting for a step, and 0 lies before the
    // activation clip.
    EXPECT_FALSE(prop->activeSelf());
    director->Step(0.3f);
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_FLOAT_EQ(pose.x, -1.0f);  // the walk has not begun
    director->Step(0.2f);  // 0.5: half way through both shots' overlap
    // The director's step sets the shots and the brain's step then moves the camera, so this order
    // matters. A step of 0 seconds is enough, because the blend follows the timeline's time.
    brain->Step(0.0f);
    EXPECT_NEAR(camObject->transform()->position().x, 5.0f, 1e-4f);
    director->Step(0.2f);  // 0.7
    EXPECT_FALSE(prop->activeSelf());
    EXPECT_NEAR(pose.x, 4.0f, 1e-4f);  // 0.2 in + 0.2 played, of 0..10 over 1 s
    brain->Step(0.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), vb);
    EXPECT_NEAR(camObject->transform()->position().x, 10.0f, 1e-4f);
    // A destroyed bound object counts as unbound.
    Object::Destroy(prop);
    // Carries out the destruction now, so that the next step meets a binding whose object is gone.
    World::Get().FlushDestroyed();
    director->Step(0.1f);
    // The binding keeps its type and loses its object: the variant still holds a GameObject
    // pointer, now null.
    EXPECT_TRUE(std::holds_alternative<GameObject*>(director->GetGenericBinding(activation.get())));
    EXPECT_EQ(std::get<GameObject*>(director->GetGenericBinding(activation.get())), nullptr);
    // The time is 0.8, short of the end at 1.0, so the notification comes from this call.
    director->Stop();
    EXPECT_EQ(log.back(), "stopped");
}

TEST_F(TimelineTest, ACopiedCutsceneDrivesItsOwnObjects) {
    GameObject* prefab = GameObject::CreateTemplate("CutscenePrefab", true);
    GameObject* prop = GameObject::Create("Prop", prefab->transform());
    auto* d = prefab->AddComponent<PlayableDirector>();
    auto track = ActivationTrack(0.5f, 0.5f);
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->rootTracks.push_back(track);
    d->playableAsset = timeline;
    d->SetGenericBinding(track.get(), prop);
    d->AddStoppedListener([this](PlayableDirector&) { log.push_back("prefab stopped"); });

    GameObject* copy = Object::Instantiate(prefab);
    auto* cd = copy->GetComponent<PlayableDirector>();
    ASSERT_NE(cd, nullptr);
    GameObject* copiedProp = copy->transform()->Find("Prop")->gameObject();
    // The copy shares the timeline, so the original's track pointer is also the key to the copy's
    // bindings. The bound prop lies inside the template and has to be replaced by its counterpart
    // in the copy, or the copy would switch the template's prop.
    auto bound = cd->GetGenericBinding(track.get());
    ASSERT_TRUE(std::holds_alternative<GameObject*>(bound));
    EXPECT_EQ(std::get<GameObject*>(bound), copiedProp);
    EXPECT_EQ(cd->state(), PlayableDirector::PlayState::Playing);  // played when the copy woke
    EXPECT_FALSE(copiedProp->activeSelf());
    EXPECT_TRUE(prop->activeSelf());
    // This runs past the end of the 1 second timeline, where a listener carried over to the copy
    // would log. The fixture's own director adds nothing, as its object stays inactive here.
    cd->Step(2.0f);
    EXPECT_TRUE(log.empty());  // listeners stay with the original
    GameObject::DestroyTemplate(prefab);
}

TEST_F(TimelineTest, AnAnimationTrackBoundToAClipPlayerPosesItsObject) {
    GameObject* level = GameObject::Create("Level");
    GameObject* hips = GameObject::Create("Hips", level->transform());
    auto* clips = level->AddComponent<ClipAnimation>();
    auto track = std::make_shared<TimelineTrack>();
    track->kind = TrackKind::Animation;
    TimelineClip rise;
    rise.duration = 1.0f;
    rise.animation = LinearClip("Rise", 0, 10, 1);
    track->clips.push_back(rise);
    asset->rootTracks.push_back(track);
    director->SetGenericBinding(track.get(), clips);
    object->SetActive(true);
    // The track poses the child through the bound component, with no call to play a clip on it:
    // 0.3 of the way from 0 to 10 gives x = 3.
    director->Step(0.3f);
    EXPECT_NEAR(hips->transform()->localPosition().x, 3.0f, 1e-4f);
}

// Alternative camera tracks bound to one brain, all but one muted (a scene's
// choice among its shots): whichever plays, its shot is the one shown, and
// the muted ones before or after it in the timeline do not take it back.
TEST_F(TimelineTest, OfAlternativeCameraTracksOnOneBrainThePlayingOneHasTheShot) {
    GameObject* camObject = GameObject::Create("CutsceneCamera");
    CameraBrain* brain = camObject->AddComponent<CameraBrain>();
    std::vector<VirtualCamera*> shots;
    for (int i = 0; i < 3; ++i) {
        GameObject* shot = GameObject::Create("Shot" + std::to_string(i + 1));
        // The shots stand at x = 10, 20 and 30, so the camera's position tells which one is shown.
        shot->transform()->SetPosition({10.0f * static_cast<float>(i + 1), 0, 0});
        shots.push_back(shot->AddComponent<VirtualCamera>());
        auto track = std::make_shared<TimelineTrack>();
        track->kind = TrackKind::Camera;
        track->name = "Varlo Track " + std::to_string(i + 1);
        TimelineClip clip;
        clip.duration = 1.0f;
        clip.camera = shots.back();
        track->clips = {clip};
        asset->rootTracks.push_back(track);
        director->SetGenericBinding(track.get(), brain);
    }
    object->SetActive(true);
    for (int playing = 0; playing < 3; ++playing) {
        SCOPED_TRACE(playing);
        // Muting changes while the director plays and must take effect at its next step. Over the
        // three passes the muted tracks lie after the playing one, on both sides of it, and before
        // it.
        for (int i = 0; i < 3; ++i) director->FindTrack("Varlo Track " + std::to_string(i + 1))->muted = i != playing;
        director->Step(0.1f);
        // The new shot must be in place after a step of 0 seconds, a cut and not a blend: with
        // playing = 1 the camera is at 20 at once.
        brain->Step(0.0f);
        EXPECT_EQ(brain->ActiveVirtualCamera(), shots[static_cast<std::size_t>(playing)]);
        EXPECT_NEAR(camObject->transform()->position().x, 10.0f * static_cast<float>(playing + 1), 1e-4f);
    }
}
