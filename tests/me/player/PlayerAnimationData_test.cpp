/*
 * Exercises the animation clip table: loading it from JSON, finding clips by engine id, timing
 * contacts, evaluating curves and dive grids, and the animation request that picks its clip from
 * the table. Tests that need a special value parse the shipped file, alter one entry and load the
 * dumped text, so the file on disk stays as it is. Two pieces of static state outlive a lookup:
 * the last name looked up and the table installed for the thread. The test that installs a table
 * therefore takes it out again.
 */
#include "me/player/PlayerAnimationData.h"

#include "me/player/cPlayerAnimation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

using AN = PlayerAnimationData::AnimationName;
using ME::PlayerAnimation;

namespace {

std::string dataFile() { return std::string(TEST_DATA_DIR) + "/" + PlayerAnimationData::kClipFileName; }

// Each call parses the file afresh and returns its own document, so a test can edit it freely. If
// the file can't be opened the text stays empty and the parse throws.
nlohmann::json shippedJson() {
    std::ifstream in(dataFile());
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

// Returns a reference into the caller's document, so an assignment through it edits that document.
// It holds only until the clip array is resized or the document goes away.
nlohmann::json& clipNamed(nlohmann::json& doc, const std::string& name) {
    for (auto& c : doc["allClips"])
        if (c["animName"] == name) return c;
    throw std::runtime_error("no clip " + name);
}

// The fragment may stand anywhere in the message, so the rest of the wording is free to change.
// Only std::runtime_error is caught; another exception type leaves the helper and fails the test.
void expectRefused(const nlohmann::json& doc, const std::string& fragment) {
    try {
        PlayerAnimationData::LoadFromJson(doc.dump(), "test table");
        FAIL() << "accepted a table that should fail with: " << fragment;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
}

}  // namespace

TEST(PlayerAnimationData, ShippedTableIsCompleteAndConsistent) {
    auto table = PlayerAnimationData::LoadFromFile(dataFile());
    // Fatal on purpose: the loop below indexes both arrays up to CLIP_COUNT and would read past
    // the end of a shorter one.
    ASSERT_EQ(table->clipStorage.clipArray.size(), static_cast<std::size_t>(PlayerAnimationData::CLIP_COUNT));
    ASSERT_EQ(table->animationDurations.durations.size(), table->clipStorage.clipArray.size());
    for (int i = 0; i < PlayerAnimationData::CLIP_COUNT; ++i) {
        const auto& clip = table->clipStorage.clipArray[static_cast<std::size_t>(i)];
        SCOPED_TRACE(PlayerAnimationData::NameOf(clip.animName));
        // A clip's position equals the number of its name, so a name can be used directly as an
        // index.
        EXPECT_EQ(static_cast<int>(clip.animName), i);
        ASSERT_TRUE(clip.clipReference.has_value());
        EXPECT_GT(clip.clipReference->length, 0.0f);
        EXPECT_GT(clip.playBackSpeed, 0.0f);
        EXPECT_GE(clip.contactPoint.contactTime, 0.0f);
        // The contact time is a fraction of the clip, not a number of seconds.
        EXPECT_LE(clip.contactPoint.contactTime, 1.0f);
        EXPECT_NE(clip.clipHash, -1);
        // The server's durations must agree with what a client computes.
        EXPECT_EQ(table->animationDurations.durations[static_cast<std::size_t>(i)],
                  clip.clipReference->length / clip.playBackSpeed);
    }
    // Every clip id the engine can ask for (not only the default curve) is there.
    for (int id = 0; id <= 105; ++id) {
        const auto* clip = table->GetClipDataReference(static_cast<PlayerAnimation>(id));
        // Some ids in the range have no clip by design; they map to Unknown and may give null.
        if (PlayerAnimationData::GetNameFromAnimationType(static_cast<PlayerAnimation>(id)) != AN::Unknown) {
            EXPECT_NE(clip, nullptr) << id;
        }
    }
}

// Samples both ends of the id range, 0 and 105, the gaps inside it, and ids beyond it on either
// side, which must give Unknown rather than index a table.
TEST(PlayerAnimationData, IdToClipTable) {
    struct Case {
        int id;
        AN clip;
    } cases[] = {
        {0, AN::Pass_Long},      {7, AN::Foot_Control},   {8, AN::Ball_Set_Stop}, {12, AN::Shoot},
        {15, AN::Overhead_Kick}, {16, AN::Unknown},       {17, AN::Unknown},      {18, AN::Standing_Header},
        {19, AN::Jump_Header},   {23, AN::Throw_In},      {24, AN::Unknown},      {31, AN::Unknown},
        {38, AN::Unknown},       {39, AN::Chop},          {48, AN::Goalkeeper_Punch}, {54, AN::Dribble2},
        {55, AN::ControlHighKick}, {88, AN::Turn180},     {105, AN::PassStraight}, {106, AN::Unknown},
        {-1, AN::Unknown},       {-50, AN::Unknown},      {1000, AN::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerAnimationData::GetNameFromAnimationType(static_cast<PlayerAnimation>(c.id)), c.clip) << c.id;

    // No engine id reaches the flat pass clip, and each clip has at most one id.
    int hits[PlayerAnimationData::CLIP_COUNT] = {};
    for (int id = 0; id <= 105; ++id) {
        AN n = PlayerAnimationData::GetNameFromAnimationType(static_cast<PlayerAnimation>(id));
        // Unknown is filtered out before the name is used as an index into the counters.
        if (n != AN::Unknown) ++hits[static_cast<int>(n)];
    }
    EXPECT_EQ(hits[static_cast<int>(AN::Pass_Flat)], 0);
    for (int i = 0; i < PlayerAnimationData::CLIP_COUNT; ++i) EXPECT_LE(hits[i], 1) << i;
}

TEST(PlayerAnimationData, ContactTimesAndMissingClips) {
    auto doc = shippedJson();
    auto& shoot = clipNamed(doc, "Shoot");
    shoot["contactPoint"]["contactTime"] = 0.5;
    shoot["playBackSpeed"] = 2.0;
    shoot["clipReference"]["length"] = 1.2;
    auto table = PlayerAnimationData::LoadFromJson(doc.dump());
    // Without the clip length the result is the fraction over the speed: 0.5 / 2.0 = 0.25. With
    // it, the result is in seconds of play: 0.5 * 1.2 / 2.0 = 0.3.
    EXPECT_FLOAT_EQ(table->GetClipContactPointTime(PlayerAnimation::SHOOT, false), 0.25f);
    EXPECT_FLOAT_EQ(table->GetClipContactPointTime(PlayerAnimation::SHOOT, true), 0.3f);
    // Index 0 is a clip number, not an engine id: id 0 asks for Pass_Long, while this is the
    // altered Shoot clip, 1.2 / 2.0 = 0.6.
    EXPECT_FLOAT_EQ(table->clipStorage.clipArray[0].PlayingLength(), 0.6f);

    for (int id : {16, 17, 24, 30, 38, 106, -1}) {
        EXPECT_EQ(table->GetClipDataReference(static_cast<PlayerAnimation>(id)), nullptr) << id;
        EXPECT_EQ(table->GetClipContactPointTime(static_cast<PlayerAnimation>(id), true), 0.0f) << id;
    }
    // A failed lookup also records its name, so after the loop the value is Unknown and not a
    // leftover from an earlier success.
    EXPECT_EQ(PlayerAnimationData::lookedUpName, AN::Unknown);
    table->GetClipDataReference(PlayerAnimation::HEADER);
    EXPECT_EQ(PlayerAnimationData::lookedUpName, AN::Jump_Header);
}

// Every block starts from a fresh copy and breaks one thing, so the message can be tied to that
// one rule.
TEST(PlayerAnimationData, RefusesBrokenTables) {
    {
        auto doc = shippedJson();
        doc["allClips"].erase(doc["allClips"].begin() + 5);
        expectRefused(doc, "is missing");
    }
    {
        auto doc = shippedJson();
        doc["allClips"].push_back(doc["allClips"][0]);
        expectRefused(doc, "appears twice");
    }
    {
        auto doc = shippedJson();
        // Speed is a divisor in the durations, so zero has to be refused at load time.
        clipNamed(doc, "Volley")["playBackSpeed"] = 0.0;
        expectRefused(doc, "positive playback speed");
    }
    {
        auto doc = shippedJson();
        clipNamed(doc, "Volley")["contactPoint"]["contactTime"] = 1.5;
        expectRefused(doc, "contact time from 0 to 1");
    }
    {
        auto doc = shippedJson();
        clipNamed(doc, "Volley")["clipReference"]["length"] = -1.0;
        expectRefused(doc, "positive length");
    }
    {
        auto doc = shippedJson();
        // Renaming a clip also leaves its old name absent, yet the message has to mention the
        // unknown name.
        doc["allClips"][0]["animName"] = "Moonwalk";
        expectRefused(doc, "unknown clip");
    }
    {
        auto doc = shippedJson();
        // The rows of times run along y, so dropping one leaves a y value without its row.
        doc["keeperDiveLength"]["times"].erase(0);
        expectRefused(doc, "one row per y value");
    }
    // The JSON library's parse error does not derive from std::runtime_error, so the loader has to
    // turn it into one for this to pass.
    EXPECT_THROW(PlayerAnimationData::LoadFromJson("{\"allClips\": [", "truncated"), std::runtime_error);
    EXPECT_THROW(PlayerAnimationData::LoadFromFile(std::string(TEST_DATA_DIR) + "/no-such-table.json"),
                 std::runtime_error);
}

TEST(PlayerAnimationData, BlendCurveDefaultsAndKeys) {
    PlayerAnimationData::ClipData clip;
    EXPECT_EQ(clip.blendCurve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(clip.blendCurve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(clip.blendCurve.Evaluate(1.0f), 0.0f);
    // A smoothstep is at half height midway, so 0.5 at 0.1 fits a climb from 0 to 1 that ends at
    // 0.2.
    EXPECT_NEAR(clip.blendCurve.Evaluate(0.1f), 0.5f, 1e-6f);  // flat tangents: smoothstep
    EXPECT_EQ(clip.blendCurve.Evaluate(-3.0f), 0.0f);          // held outside the keys
    EXPECT_EQ(clip.PlayingLength(), 0.0f);                     // no clip, no length
}

TEST(PlayerAnimationData, KeeperDiveGrid) {
    PlayerAnimationData::KeeperDiveLength g;
    g.xs = {0.0f, 2.0f};
    g.ys = {0.0f, 1.0f};
    g.times = {{1.0f, 2.0f}, {3.0f, 4.0f}};
    EXPECT_FLOAT_EQ(g.GetDiveTime(0.0f, 0.0f), 1.0f);
    // Halfway in x the two rows give 1.5 and 3.5; halfway between those in y is 2.5.
    EXPECT_FLOAT_EQ(g.GetDiveTime(1.0f, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(g.GetDiveTime(10.0f, 10.0f), 4.0f);   // held at the far corner
    EXPECT_FLOAT_EQ(g.GetDiveTime(-1.0f, 0.0f), 1.0f);

    auto table = PlayerAnimationData::LoadFromFile(dataFile());
    EXPECT_GT(table->keeperDiveLength.GetDiveTime(3.0f, 1.0f), table->keeperDiveLength.GetDiveTime(0.5f, 0.5f));
    EXPECT_GT(table->keeperGetUpLength.GetDiveTime(1.0f, 1.0f), 0.0f);
}

// Angles are in degrees. A quarter turn about y takes +x to -z, which fixes the sense of rotation.
TEST(PlayerAnimationData, RotatePointAroundPivot) {
    Vector3 r =
        PlayerAnimationData::RotatePointAroundPivot({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    EXPECT_NEAR(r.x, 0.0f, 1e-5f);
    EXPECT_NEAR(r.z, -1.0f, 1e-5f);
    Vector3 p =
        PlayerAnimationData::RotatePointAroundPivot({2.0f, 5.0f, 0.0f}, {1.0f, 5.0f, 0.0f}, {0.0f, 180.0f, 0.0f});
    // The offset from the pivot, (1, 0, 0), turns to (-1, 0, 0); adding the pivot back gives (0,
    // 5, 0).
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 5.0f, 1e-5f);
}

TEST(PlayerAnimationData, ThreadTableAndRequests) {
    // The table in force is the data folder's (the headless "data", where
    // the tests run), unless this thread installs its own.
    auto doc = shippedJson();
    // The length of 9 marks this table, so a request that shows it must have read the installed
    // one.
    clipNamed(doc, "Shoot")["clipReference"]["length"] = 9.0;
    auto custom = PlayerAnimationData::LoadFromJson(doc.dump());
    PlayerAnimationData::SetThreadInstance(custom);
    EXPECT_EQ(&PlayerAnimationData::instance(), custom.get());

    ME::cPlayerAnimation shot(PlayerAnimation::SHOOT, 3.0f);
    ASSERT_TRUE(shot.hasClipData);
    EXPECT_EQ(shot.clipData->clipReference->length, 9.0f);
    // A kind without a clip keeps the flag of the earlier lookup.
    shot.SetAnimation(PlayerAnimation::FOULED);
    // On a reused request the flag alone does not show that a clip is present; clipData has to be
    // checked for null as well.
    EXPECT_TRUE(shot.hasClipData);
    EXPECT_EQ(shot.clipData, nullptr);
    ME::cPlayerAnimation fouled(PlayerAnimation::FOULED, 1.0f);
    EXPECT_FALSE(fouled.hasClipData);

    // Passing null restores the default table. Without it, later tests on this thread would go on
    // seeing the altered clip.
    PlayerAnimationData::SetThreadInstance(nullptr);
    EXPECT_NE(&PlayerAnimationData::instance(), custom.get());
    EXPECT_EQ(PlayerAnimationData::instance().clipStorage.clipArray.size(), 90u);
}

TEST(PlayerAnimationRequest, ContactPointAndText) {
    ME::Ref<ME::v3d> target = ME::makeRef<ME::v3d>(1.0f, 2.0f, 0.0f);
    ME::cPlayerAnimation a(PlayerAnimation::DIVE_START, 4.5f, true, target, 1.5f);
    // The request holds the same vector object as the caller, not a copy of it.
    EXPECT_EQ(a.targetPos.get(), target.get());
    EXPECT_TRUE(a.mirror);
    EXPECT_EQ(a.speedMod, 1.5f);
    a.SetContactPoint(target);
    EXPECT_TRUE(a.hasContactPos);
    a.SetContactPoint(nullptr);
    EXPECT_FALSE(a.hasContactPos);
    EXPECT_EQ(a.ToString(), "DIVE_START TIME 4.5 MIR True HAS CONTACT False WEIGHT 0");
    // The type of the third argument picks the constructor: an int sets the celebration type,
    // while a bool, as above, sets the mirror flag.
    ME::cPlayerAnimation c(PlayerAnimation::CELEBRATION, 2.0f, 7);
    EXPECT_EQ(c.celebrationType, 7);
    EXPECT_STREQ(ME::cPlayerAnimation::Name(PlayerAnimation::NONE), "NONE");
    EXPECT_STREQ(ME::cPlayerAnimation::Name(PlayerAnimation::PASS_STRAIGHT2), "PASS_STRAIGHT2");
}
