// Timelines read from templates: the tracks of every kind bound to objects
// of the same template that the file lists after the director (and, in a
// copy, to the copy's own), a path or clip that leads nowhere failing the
// read with its reason, and a played timeline telling its markers and
// sounds in the order of their times.
#include "platform/anim/AnimTestClips.h"
#include "platform/anim/Animator.h"
#include "platform/anim/CameraBrain.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/SignalReceiver.h"
#include "platform/anim/TimelineJson.h"
#include "platform/anim/VirtualCamera.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Supplies the type registrations, a clip source and JSON templates for the tests. They share one
// template shape, and each test passes in the tracks and markers it needs.
struct TimelineJsonTest : ::testing::Test {
    void SetUp() override {
        // The types must be registered before a template is read, because components are named
        // there by their type strings. This runs again before every test, hence the call that
        // registers the animator once.
        TimelineJson::RegisterTypes();
        ComponentTypes::RegisterOnce<Animator>("Animator");
        // Only "slide" is known: it moves x from 0 to 2 in one second on the bound object itself.
        // Any other name yields null, which the failing-clip case relies on.
        TimelineJson::SetClipSource([](const std::string& name) -> std::shared_ptr<const AnimationClip> {
            return name == "slide" ? LinearClip("slide", 0.0f, 2.0f, 1.0f, false, "") : nullptr;
        });
    }
    // The clip source is shared by all readers, so it is taken away again before another test can
    // come to depend on it.
    void TearDown() override { TimelineJson::SetClipSource(nullptr); }

    // A cut-scene whose director comes before the objects its tracks name.
    static json form(json tracks, json markers = json::array()) {
        // Lists are written with json::array because a bare braced pair that begins with a string
        // would become an object. Binding paths such as "Cams/A" start from the object that holds
        // the director. That object also has its own receiver for "end", while "ping" belongs to
        // the one on Ears.
        return {{"name", "Scene"},
                {"components",
                 json::array({{{"type", "PlayableDirector"}, {"duration", 1.0}, {"tracks", tracks}, {"markers", markers}},
                              {{"type", "SignalReceiver"}, {"reactions", json::array({"end"})}}})},
                {"children",
                 json::array({{{"name", "Cams"},
                               {"children", json::array({{{"name", "A"},
                                                          {"components", json::array({{{"type", "VirtualCamera"},
                                                                                       {"fieldOfView", 35}}})}}})}},
                              {{"name", "Prop"}},
                              {{"name", "Figure"}, {"components", json::array({{{"type", "Animator"}}})}},
                              {{"name", "Ears"},
                               {"components", json::array({{{"type", "SignalReceiver"}, {"reactions", json::array({"ping"})}}})}}})}};
    }
    // Six top-level entries, with Slide nested inside the group Moves. The times are staggered so
    // that order can be checked: ping at 0.2, cheer at 0.4 and the prop's activation from 0.5. The
    // camera track names no binding, and the last entry is a bare string, a track given by its
    // name alone.
    static json allKinds() {
        return json::array(
            {{{"name", "Varlo Track 1"},
              {"kind", "camera"},
              {"clips", json::array({{{"start", 0}, {"duration", 1}, {"camera", "Cams/A"}}})}},
             {{"name", "Show"}, {"kind", "activation"}, {"binding", "Prop"}, {"clips", json::array({{{"start", 0.5}, {"duration", 0.5}}})}},
             {{"name", "Moves"},
              {"kind", "group"},
              {"children", json::array({{{"name", "Slide"},
                                         {"kind", "animation"},
                                         {"binding", "Figure"},
                                         {"clips", json::array({{{"clip", "slide"}, {"start", 0}, {"duration", 1}}})}}})}},
             {{"name", "Pings"}, {"kind", "signal"}, {"binding", "Ears"}, {"markers", json::array({{{"time", 0.2}, {"signal", "ping"}}})}},
             {{"name", "Audio Track 1"},
              {"kind", "audio"},
              {"clips", json::array({{{"start", 0.4}, {"duration", 0.5}, {"sound", "cheer"}, {"volume", 0.5}}})}},
             "Older"});
    }
};

TEST_F(TimelineJsonTest, TracksOfEveryKindDriveTheTemplatesOwnObjectsAndACopysOwn) {
    std::string error;
    GameObject* t = TemplateReader::Read(form(allKinds()), error);
    ASSERT_NE(t, nullptr) << error;
    // The tracks were bound while the template was read, so copying has to point them at the
    // matching objects in the copy. The checks below look at the copy's objects first and at the
    // template's at the end.
    GameObject* copy = Object::Instantiate(t);
    auto* director = copy->GetComponent<PlayableDirector>();
    ASSERT_TRUE(director->playableAsset);
    // There are seven tracks in all, counting Slide inside its group, but six outputs.
    EXPECT_EQ(director->playableAsset->GetOutputTracks().size(), 6u);
    auto* camera = director->FindTrack("Varlo Track 1")->clips.at(0).camera.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
    // A track written as a bare string is read as an animation track.
    EXPECT_EQ(director->FindTrack("Older")->kind, TrackKind::Animation);
    GameObject* brainObject = GameObject::Create("Brain");
    auto* brain = brainObject->AddComponent<CameraBrain>();
    // The brain is made outside the template, so no path can lead to it. It has to be bound from
    // code, before playing.
    director->SetGenericBinding(director->FindTrack("Varlo Track 1").get(), brain);
    std::vector<std::string> heard;
    // Index 0 is the receiver's only reaction, "ping". Replacing its action lets the test record
    // the signal in the same list as the sounds.
    copy->transform()->Find("Ears")->GetComponent<SignalReceiver>()->ChangeReactionAtIndex(0, [&] { heard.push_back("ping"); });
    director->onSound = [&](PlayableDirector&, const TimelineClip& c) { heard.push_back(c.sound); };
    GameObject* prop = copy->transform()->Find("Prop")->gameObject();
    Transform* figure = copy->transform()->Find("Figure");
    director->Play();
    // Play already applies the timeline at time 0, before any step. The prop's clip starts at 0.5,
    // so the prop is hidden at once.
    EXPECT_FALSE(prop->activeSelf());
    // One step to 0.6 passes the ping, the cheer and the start of the prop's clip. The slide
    // covers 2 units a second, which puts the figure at 1.2.
    director->Step(0.6f);
    EXPECT_TRUE(prop->activeSelf()) << "the copy's own prop";
    EXPECT_NEAR(figure->localPosition().x, 1.2f, 1e-4f) << "the copy's own figure";
    // The director only tells the brain which camera to show; the brain takes it up in its own
    // step, for which no time need pass.
    brain->Step(0.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), camera);
    EXPECT_EQ(heard, (std::vector<std::string>{"ping", "cheer"}));
    // The template's own objects were not driven.
    EXPECT_FLOAT_EQ(t->transform()->Find("Figure")->localPosition().x, 0.0f);
    Object::Destroy(copy);
    Object::Destroy(brainObject);
}

TEST_F(TimelineJsonTest, APathOrClipThatLeadsNowhereFailsTheReadWithItsReason) {
    // A track with one fault, and a fragment of the reason the reader must give for it.
    struct Case {
        json track;
        std::string reason;
    };
    // Prop does exist but has no components, so the cases that use it fail on the missing
    // component and not on the path. Only "Nowhere" tests a path that finds no object.
    const std::vector<Case> cases = {
        {{{"name", "X"}, {"kind", "activation"}, {"binding", "Nowhere"}}, "\"Nowhere\""},
        {{{"name", "X"}, {"kind", "camera"}, {"clips", json::array({{{"camera", "Prop"}}})}}, "no virtual camera"},
        {{{"name", "X"}, {"kind", "animation"}, {"binding", "Prop"}}, "no animator"},
        {{{"name", "X"}, {"kind", "signal"}, {"binding", "Prop"}}, "no signal receiver"},
        {{{"name", "X"}, {"kind", "animation"}, {"clips", json::array({{{"clip", "nope"}}})}}, "no animation clip \"nope\""},
        {{{"name", "X"}, {"kind", "sparkle"}}, "sparkle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        // One bad track makes the whole read return null; it is not dropped to leave a partly
        // working timeline.
        EXPECT_EQ(TemplateReader::Read(form(json::array({c.track})), error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(TimelineJsonTest, OneLongStepTellsMarkersAndSoundsInTheOrderOfTheirTimes) {
    // The timeline's own marker comes last in time though it is listed first.
    std::string error;
    // The "end" marker belongs to the timeline and not to a track, so it reaches the receiver on
    // the director's own object.
    GameObject* t = TemplateReader::Read(form(allKinds(), json::array({{{"time", 0.9}, {"signal", "end"}}})), error);
    ASSERT_NE(t, nullptr) << error;
    GameObject* copy = Object::Instantiate(t);
    auto* director = copy->GetComponent<PlayableDirector>();
    std::vector<std::string> heard;
    copy->GetComponent<SignalReceiver>()->ChangeReactionAtIndex(0, [&] { heard.push_back("end"); });
    copy->transform()->Find("Ears")->GetComponent<SignalReceiver>()->ChangeReactionAtIndex(0, [&] { heard.push_back("ping"); });
    director->onSound = [&](PlayableDirector&, const TimelineClip& c) { heard.push_back(c.sound); };
    director->Play();
    // The step of 2.0 runs past the duration of 1.0 and crosses 0.2, 0.4 and 0.9 together. The
    // events come from a signal track, an audio track and the timeline itself, so they have to be
    // merged by time rather than told track by track.
    director->Step(2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"ping", "cheer", "end"}));
    // Running past the end stops the director; it does not wrap round to the start.
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Stopped);
    // A muted audio track is silent.
    heard.clear();
    director->FindTrack("Audio Track 1")->muted = true;
    // Playing after the stop starts from the beginning, so the ping and the end are heard again
    // and only the cheer is left out.
    director->Play();
    director->Step(2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"ping", "end"}));
    director->FindTrack("Audio Track 1")->muted = false;
    Object::Destroy(copy);
}

}  // namespace
