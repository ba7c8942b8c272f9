// The JSON clip form: the example clip sampled against hand-worked values,
// a clip written and read back, and the errors of malformed clips.
#include "platform/anim/ClipJson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The path climbs out of the test data directory and comes down into the clips folder. The closing
// slash is needed because file names are appended directly.
const std::string kClipDir = std::string(TEST_DATA_DIR) + "/../tests/platform/anim/clips/";

// Returns null when the clip cannot be read, after recording the reader's reason. A fatal
// assertion cannot be used in a function that returns a value, so each caller asserts on the
// pointer itself before using it.
std::shared_ptr<AnimationClip> LoadExample() {
    std::string error;
    auto clip = LoadAnimationClipFile(kClipDir + "Nod.json", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// Cubic Hermite between two keys with flat slopes: 3s^2 - 2s^3 of the way.
float Flat(float a, float b, float s) { return a + (b - a) * (3 * s * s - 2 * s * s * s); }

}  // namespace

TEST(ClipJson, ExampleClipSamplesToHandWorkedValues) {
    auto clip = LoadExample();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Nod");
    EXPECT_FLOAT_EQ(clip->length, 1.0f);
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].functionName, "Nodded");
    EXPECT_FLOAT_EQ(clip->events[0].floatParameter, 2.5f);
    EXPECT_EQ(clip->events[0].intParameter, 3);
    EXPECT_EQ(clip->events[0].stringParameter, "down");

    Pose p;
    // At 0.25 the hips are expected halfway through their segment, where 3s^2 - 2s^3 with s = 0.5
    // is also 0.5: 0.95 falls by half of 0.05 to 0.925.
    clip->Sample(0.25f, p);
    const BonePose& hips = p.bones.at("Hips");
    ASSERT_TRUE(hips.hasPosition);
    EXPECT_NEAR(hips.position.y, Flat(0.95f, 0.90f, 0.5f), 1e-5f);  // 0.925
    // A bone carries flags for the channels its curves wrote, so hips that are only moved must not
    // claim a rotation.
    EXPECT_FALSE(hips.hasRotation);
    const BonePose& head = p.bones.at("Hips/Spine/Neck/Head");
    ASSERT_TRUE(head.hasRotation);
    // Half way along the flat segment 0 -> 20 degrees about X.
    Quaternion want = Quaternion::AngleAxis(Flat(0.0f, 20.0f, 0.5f), Vector3::right());
    // A quaternion and its negation are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(head.rotation, want)), 1.0f, 1e-5f);
    // The blink is linear (its slopes match the segments): 0.05 s of 0.1 s up.
    EXPECT_NEAR(head.blendShapes.at("Blink"), 0.0f, 1e-4f);  // past the blink at 0.25
    // A fresh pose keeps values sampled at 0.25 from standing in for ones this sample failed to
    // write.
    Pose q;
    clip->Sample(0.05f, q);
    EXPECT_NEAR(q.bones.at("Hips/Spine/Neck/Head").blendShapes.at("Blink"), 50.0f, 1e-3f);
    // Free-standing float curves land on the pose itself, while field curves such as the alpha
    // below belong to the bone at their path.
    EXPECT_NEAR(p.floats.at("FootWeight"), 0.75f, 1e-5f);
    EXPECT_NEAR(head.fields.at("CanvasGroup.alpha"), 0.5f, 1e-5f);

    // The end holds; times past it are clamped to the length.
    Pose e;
    // The clip is marked as looping, yet Sample does not wrap the time. Whoever plays the clip has
    // to do the wrapping before sampling.
    clip->Sample(5.0f, e);
    EXPECT_NEAR(e.bones.at("Hips").position.y, 0.95f, 1e-6f);
}

TEST(ClipJson, WrittenClipReadsBackTheSame) {
    auto clip = LoadExample();
    ASSERT_TRUE(clip);
    std::string error;
    // The round trip stays in memory: the clip is turned into its JSON form and handed straight
    // back to the loader.
    auto back = LoadAnimationClip(AnimationClipToJson(*clip), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->curves.size(), clip->curves.size());
    // Comparing sampled poses rather than stored keys also covers the slopes, since the values
    // between two keys depend on them.
    for (float t : {0.0f, 0.13f, 0.5f, 0.77f, 1.0f}) {
        Pose a, b;
        clip->Sample(t, a);
        back->Sample(t, b);
        EXPECT_NEAR(a.bones["Hips"].position.y, b.bones["Hips"].position.y, 1e-6f) << t;
        // No absolute value is taken here: the clip read back must give the same quaternion, sign
        // included, and not merely the same rotation.
        EXPECT_NEAR(Quaternion::Dot(a.bones["Hips/Spine/Neck/Head"].rotation, b.bones["Hips/Spine/Neck/Head"].rotation),
                    1.0f, 1e-6f);
        EXPECT_NEAR(a.floats["FootWeight"], b.floats["FootWeight"], 1e-6f);
        EXPECT_NEAR(a.bones["Hips/Spine/Neck/Head"].fields["CanvasGroup.alpha"],
                    b.bones["Hips/Spine/Neck/Head"].fields["CanvasGroup.alpha"], 1e-6f);
    }
    EXPECT_EQ(back->events.size(), 1u);
}

TEST(ClipJson, LengthDefaultsToTheLastKeyAndAutomaticSlopesPassThroughKeys) {
    std::string error;
    // Neither length nor loop is given, so the length comes from the last key at 0.8 and looping
    // is off. The keys carry no slopes either, which leaves the loader to work them out.
    auto clip = LoadAnimationClip(std::string(R"({"name": "Up", "curves": [
        {"path": "", "property": "position.y", "keys": [{"t": 0, "v": 0}, {"t": 0.4, "v": 1}, {"t": 0.8, "v": 0}]}]})"),
                                  error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->length, 0.8f);
    EXPECT_FALSE(clip->loop);
    // The first pair is spelled out so that the list's element type can be deduced; the other two
    // convert to it.
    for (auto [t, v] : {std::pair{0.0f, 0.0f}, {0.4f, 1.0f}, {0.8f, 0.0f}}) {
        Pose p;
        clip->Sample(t, p);
        EXPECT_NEAR(p.bones[""].position.y, v, 1e-5f) << t;
    }
}

TEST(ClipJson, MalformedClipsAreRefusedWithTheReason) {
    // One malformed document and a fragment its error message must contain. Matching a fragment
    // leaves the rest of the wording free to change.
    struct Case {
        const char* json;
        const char* says;
    };
    // Each document is meant to fail for a single reason, so the other parts are kept well formed.
    // Curves, keys and events are counted from 0 in the messages. Key times must strictly
    // increase, so two keys at 0.5 are refused, and with a length of 1 neither a key at 2 nor an
    // event at 3 is accepted.
    const Case cases[] = {
        {R"([1, 2])", "JSON object"},
        {R"({"length": 1})", "no name"},
        {R"({"name": "A", "format": "other"})", "format"},
        {R"({"name": "A", "version": 2})", "newer"},
        {R"({"name": "A", "curves": [{"path": "x", "property": "colour", "keys": [{"t": 0, "v": 1}]}]})",
         "unknown property \"colour\""},
        {R"({"name": "A", "curves": [{"property": "position", "keys": [{"t": 0, "v": [1, 2]}]}]})",
         "curve 0 key 0 value must hold 3 numbers"},
        {R"({"name": "A", "curves": [{"property": "position.x", "keys": [{"t": 0.5, "v": 1}, {"t": 0.5, "v": 2}]}]})",
         "times must increase"},
        {R"({"name": "A", "curves": [{"property": "blendShape", "keys": [{"t": 0, "v": 1}]}]})", "needs a name"},
        {R"({"name": "A", "curves": [{"property": "scale.x", "keys": []}]})", "has no keys"},
        {R"({"name": "A", "length": 1, "curves": [{"property": "scale.x", "keys": [{"t": 2, "v": 1}]}]})",
         "after the clip's length"},
        {R"({"name": "A", "length": 1, "events": [{"time": 0.5}]})", "event 0 has no function"},
        {R"({"name": "A", "length": 1, "events": [{"time": 3, "function": "F"}]})", "outside the clip"},
        {R"({"name": "A", "loop": "yes"})", "loop"},
        {R"({"name": "A", "curves": [{"property": "euler", "keys": [{"t": 0, "v": [0, 0, 0], "in": [1]}]}]})",
         "in must hold 3 numbers"},
        {R"(not json)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // The string is new for every case, so the reason left by one document cannot satisfy the
        // check of the next.
        std::string error;
        auto clip = LoadAnimationClip(std::string(c.json), error);
        EXPECT_FALSE(clip) << c.json;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " -> " << error;
    }
    std::string error;
    // A file that cannot be read is reported in the same way as bad content: a null clip and a
    // reason in the error string.
    EXPECT_FALSE(LoadAnimationClipFile(kClipDir + "Missing.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}
