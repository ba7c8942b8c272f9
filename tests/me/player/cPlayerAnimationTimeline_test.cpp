#include "me/player/cPlayer.h"

#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/geometry/cNewRun.h"
#include "support/ClipTable.h"
#include "support/RecordingAnimationScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace ME;
using cliptest::ClipChange;
using cliptest::clip;
using PA = PlayerAnimation;

namespace {

Ref<v3d> V(float x, float y, float z = 0.0f) { return makeRef<v3d>(x, y, z); }

// Clips with round numbers: a pass of 1 s touching the ball at 0.4, a shot of
// 1 s touching at 0.5, a tackle reaction of 2 s at 0.25 and a dribble of 0.8 s.
std::vector<ClipChange> roundClips() {
    return {
        clip("Pass_Short").length(1.0f).speed(1.0f).contactAt(0.4f),
        clip("Shoot").length(1.0f).speed(1.0f).contactAt(0.5f),
        clip("Tackle_Reaction").length(2.0f).speed(1.0f).contactAt(0.25f),
        clip("Standing_Tackle").length(1.0f).speed(1.0f).contactAt(0.5f),
        clip("DribbleRight").length(0.8f).speed(1.0f).contactAt(0.5f),
        clip("DribbleLeft").length(0.8f).speed(1.0f).contactAt(0.5f),
    };
}

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        cMatch::simTime = 0.0f;
        player.newRun = makeRef<cNewRun>(v3d::cache.Get(), 0.0f);
        player.playerNum = 7;
        player.animationScene = &scene;
    }
    void TearDown() override {
        cMatch::simTime = 0.0f;
        SeController::animationDelays.clear();
    }

    Ref<cPlayerAnimation> queue(PA kind, float time) {
        Ref<cPlayerAnimation> a = makeRef<cPlayerAnimation>(kind, time);
        player.animationList.push_back(a);
        return a;
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(scene.calls.begin(), scene.calls.end(), call));
    }

    cliptest::ScopedClipTable clips{roundClips()};
    animtest::RecordingAnimationScene scene;
    cPlayer player;
};

}  // namespace

// ---------------------------------------------------------------- timing queries

TEST_F(TimelineTest, AnimationLengthsAndContactDelays) {
    struct Case { PA kind; float length, delay; };
    const Case cases[] = {
        {PA::PASS_SHORT, 1.0f, 0.4f},
        {PA::SHOOT, 1.0f, 0.5f},
        {PA::TACKLE_REACTION, 2.0f, 0.5f},
        {PA::FOULED, 5.0f, 0.0f},     // fixed five seconds, no contact
        {PA::FALL_OVER, 5.0f, 0.0f},
        {PA::DIVE_PREPARE, 0.0f, 0.0f},  // no clip
        {PA::NONE, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cPlayerAnimation::Name(c.kind));
        EXPECT_FLOAT_EQ(SeController::GetAnimationLength(c.kind), c.length);
        EXPECT_FLOAT_EQ(SeController::GetAnimationDelay(c.kind), c.delay);
    }
    // A clip of a kind that never touches the ball has no delay, whatever the clip says.
    const auto* roll = clips.table().GetClipDataReference(PA::FOUL_FALL_ROLL);
    ASSERT_TRUE(roll);
    EXPECT_GT(SeController::GetAnimationLength(PA::FOUL_FALL_ROLL), 0.0f);
    EXPECT_EQ(SeController::GetAnimationDelay(PA::FOUL_FALL_ROLL), 0.0f);
    // The keeper's kick reads the scene's delay table; without a scene it starts on time.
    EXPECT_EQ(SeController::GetAnimationDelay(PA::KEEPER_KICK), 0.0f);
    SeController::animationDelays["KeeperKick"] = 0.3f;
    EXPECT_FLOAT_EQ(SeController::GetAnimationDelay(PA::KEEPER_KICK), 0.3f);
}

TEST(TimelineTiming, PlaybackSpeedScalesLengthsAndDelays) {
    cliptest::ScopedClipTable clips(
        {clip("Pass_Short").length(1.0f).speed(2.0f).contactAt(0.4f)});
    EXPECT_FLOAT_EQ(SeController::GetAnimationLength(PA::PASS_SHORT), 0.5f);
    EXPECT_FLOAT_EQ(SeController::GetAnimationDelay(PA::PASS_SHORT), 0.2f);
    cliptest::ScopedClipTable still({clip("Pass_Short").noContact()});
    EXPECT_EQ(SeController::GetAnimationDelay(PA::PASS_SHORT), 0.0f);
}

// ---------------------------------------------------------------- adding requests

TEST_F(TimelineTest, ARequestStartsItsContactDelayEarly) {
    player.AddPlayerAnimation(PA::PASS_SHORT, 10.0f);
    ASSERT_EQ(player.animationList.size(), 1u);
    EXPECT_FLOAT_EQ(player.animationList[0]->time, 9.6f);
    EXPECT_FLOAT_EQ(player.animDelay, 0.4f);

    player.AddPlayerAnimation(PA::FOULED, 10.0f);  // no contact: on time
    EXPECT_EQ(player.animationList[1]->time, 10.0f);
    EXPECT_EQ(player.animDelay, 0.0f);

    SeController::animationDelays["KeeperKick"] = 0.25f;
    player.AddPlayerAnimation(PA::KEEPER_KICK, 12.0f);
    EXPECT_FLOAT_EQ(player.animationList[2]->time, 11.75f);
}

TEST_F(TimelineTest, ARequestOfTheSameKindAtTheSameTimeIsReplaced) {
    Ref<cPlayerAnimation> first = makeRef<cPlayerAnimation>(PA::PASS_SHORT, 50.0f);
    Ref<cPlayerAnimation> second = makeRef<cPlayerAnimation>(PA::PASS_SHORT, 50.0f);
    player.AddPlayerAnimation(first);
    player.AddPlayerAnimation(PA::SHOOT, 50.0f);  // another kind at that time stays
    player.AddPlayerAnimation(second);
    ASSERT_EQ(player.animationList.size(), 2u);
    EXPECT_EQ(player.animationList[0]->animationID, PA::SHOOT);
    EXPECT_EQ(player.animationList[1].get(), second.get());
}

// The overlap rule asks at the match's simulation time, not at the request's
// start, and moves the new request to the queued one's contact (or past it).
TEST_F(TimelineTest, ARequestThatWouldCollideIsMovedOffTheQueuedOne) {
    struct Case {
        const char* what;
        PA queuedKind;
        float queuedAt;
        bool contact;
        float simTime;
        float expected;
    };
    const Case cases[] = {
        // A shot queued at 10 with a ball contact: halfway from its contact to its end.
        {"contact position", PA::SHOOT, 10.0f, true, 10.2f, 10.0f + 1.0f * (0.5f + 0.5f * 0.5f)},
        // A tackle reaction (2 s, contact 0.25): at its contact, with or without a position.
        {"tackle reaction", PA::TACKLE_REACTION, 10.0f, false, 10.2f, 10.0f + 2.0f * 0.25f},
        // Meeting but neither a reaction nor a contact: passed over, the delay stands.
        {"passed over", PA::SHOOT, 10.0f, false, 10.2f, 10.6f},
        // The simulation time lies after the queued clip: no meeting.
        {"clear of it", PA::SHOOT, 10.0f, true, 11.0f, 10.6f},
        // The new clip would end exactly where the queued one starts: no meeting.
        {"touching", PA::SHOOT, 11.2f, true, 10.2f, 10.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.animationList.clear();
        Ref<cPlayerAnimation> queued = queue(c.queuedKind, c.queuedAt);
        if (c.contact) queued->SetContactPoint(V(1, 2));
        cMatch::simTime = c.simTime;
        player.AddPlayerAnimation(PA::PASS_SHORT, 11.0f);  // contact at 11: starts at 10.6 unless moved
        EXPECT_FLOAT_EQ(player.animationList.back()->time, c.expected);
    }
}

TEST_F(TimelineTest, TheOverlapSpanIsDividedOnceMoreByThePlaybackSpeed) {
    cliptest::ScopedClipTable fast(
        {clip("Shoot").length(2.0f).speed(2.0f).contactAt(0.5f)});
    Ref<cPlayerAnimation> shot = queue(PA::SHOOT, 10.0f);
    shot->SetContactPoint(V(0, 0));
    float t = -1.0f;
    // Length 2 / 2 = 1 s, span 1 / 2 = 0.5 s: a request at 10.49 meets it, one at 10.5 does not.
    EXPECT_TRUE(player.GetOverlappingPlayerAnimationTime(PA::FOULED, 10.49f, t));
    EXPECT_FLOAT_EQ(t, 10.0f + 0.5f * 0.75f);
    t = -1.0f;
    EXPECT_FALSE(player.GetOverlappingPlayerAnimationTime(PA::FOULED, 10.5f, t));
    EXPECT_EQ(t, -1.0f);  // untouched
}

// ---------------------------------------------------------------- playback

TEST_F(TimelineTest, TheStrongerDueRequestGoesOnTheCurrentLayer) {
    cliptest::ScopedClipTable weighted({
        clip("Pass_Short").length(1.0f).maxLayerWeight(1.0f).constantWeight(0.3f),
        clip("Shoot").length(1.0f).maxLayerWeight(0.5f).constantWeight(0.8f),
    });
    struct Case { bool weakFirst; int previous; };
    for (const Case& c : {Case{true, -1}, Case{false, 0}}) {
        SCOPED_TRACE(c.weakFirst ? "0.3 then 0.8" : "0.8 then 0.3");
        player.animationList.clear();
        scene.calls.clear();
        player.currentActionHash = player.prevActionHash = -1;
        if (c.weakFirst) {
            queue(PA::PASS_SHORT, 10.0f);
            queue(PA::SHOOT, 10.0f);
        } else {
            queue(PA::SHOOT, 10.0f);
            queue(PA::PASS_SHORT, 10.0f);
        }
        player.UpdateAnimations(10.5f);
        ASSERT_TRUE(player.currentPlayerAction);
        EXPECT_EQ(player.currentPlayerAction->animationID, PA::SHOOT);
        EXPECT_TRUE(player.currPlayingAction);
        EXPECT_FLOAT_EQ(player.currActionNrmTime, 0.5f);
        EXPECT_FLOAT_EQ(player.currActionLayerWeight, 0.8f);  // without the clip's maximum
        EXPECT_EQ(count("-7 SetLayerWeight 8 0.4"), 1);       // with it
        EXPECT_EQ(count("-7 OverrideClip 0_EmptyAction Shoot"), 1);
        EXPECT_EQ(count("-7 Play Current Action 8 0.5"), 1);
        if (c.previous < 0) {
            // The scan from the back met the 0.8 request first: nothing before it was better.
            EXPECT_EQ(player.prevAnimationIndex, -1);
            EXPECT_FALSE(player.prevPlayingAction);
        } else {
            EXPECT_EQ(player.prevAnimationIndex, 1);
            EXPECT_EQ(player.prevPlayerAction->animationID, PA::PASS_SHORT);
            EXPECT_TRUE(player.prevPlayingAction);
            EXPECT_EQ(count("-7 OverrideClip 0_PrevAction Pass_Short"), 1);
            EXPECT_EQ(count("-7 SetLayerWeight 7 0.3"), 1);
        }
    }
}

TEST_F(TimelineTest, LayerPlaybackOrderHashesAndFadeOut) {
    Ref<cPlayerAnimation> pass = queue(PA::PASS_SHORT, 10.0f);
    pass->mirror = true;
    player.UpdateAnimations(10.5f);
    // The previous layer had nothing: its remembered -1 is faded to 0 once.
    const std::vector<std::string> first = {
        "-7 OverrideClip 0_EmptyAction Pass_Short",
        "-7 SetBool UseLeftFoot true",
        "-7 SetLayerWeight 8 1",
        "-7 Play Current Action 8 0.5",
        "-7 SetLayerWeight 7 0",
    };
    EXPECT_EQ(scene.calls, first);
    ASSERT_TRUE(pass->hasStartPos);
    EXPECT_EQ(pass->startPos->vx, 0.0f);

    // The same clip stays in its slot: no second swap.
    scene.calls.clear();
    player.UpdateAnimations(10.6f);
    EXPECT_EQ(count("-7 OverrideClip 0_EmptyAction Pass_Short"), 0);
    EXPECT_EQ(count("-7 SetLayerWeight 7 0"), 0);  // already 0

    // After the clip: the current layer is faded out in one step, once.
    scene.calls.clear();
    player.UpdateAnimations(11.5f);
    EXPECT_FALSE(player.currPlayingAction);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"-7 SetLayerWeight 8 0"});
    scene.calls.clear();
    player.UpdateAnimations(11.6f);
    EXPECT_TRUE(scene.calls.empty());
}

TEST_F(TimelineTest, RequestsAheadAreNeitherShownNorDispatchedNorPruned) {
    queue(PA::PASS_SHORT, 20.0f);
    queue(PA::FOULED, 20.0f);
    player.UpdateAnimations(20.0f);  // not before 20
    EXPECT_EQ(player.currAnimationIndex, -1);
    EXPECT_FALSE(player.animationList[1]->played);
    EXPECT_EQ(player.animationList.size(), 2u);
}

TEST_F(TimelineTest, AStateKindIsDispatchedOnceUntilItsFlagIsCleared) {
    Ref<cPlayerAnimation> fouled = queue(PA::FOULED, 5.0f);
    player.UpdateAnimations(5.01f);
    player.UpdateAnimations(6.0f);
    player.UpdateAnimations(9.0f);
    EXPECT_EQ(count("-7 SetPlayerFouledState true"), 1);
    EXPECT_TRUE(fouled->played);
    EXPECT_EQ(player.lastAnimPlayed.get(), fouled.get());
    // The scene's clock went back before it (a replay): it plays again.
    fouled->played = false;
    player.UpdateAnimations(5.5f);
    EXPECT_EQ(count("-7 SetPlayerFouledState true"), 2);
}

TEST_F(TimelineTest, OldRequestsAreForgottenAfterThirtyFiveSeconds) {
    Ref<cPlayerAnimation> oldPass = queue(PA::PASS_SHORT, 0.0f);
    Ref<cPlayerAnimation> playedFoul = queue(PA::FOULED, 0.0f);
    playedFoul->played = true;
    Ref<cPlayerAnimation> unplayedFoul = queue(PA::GET_UP, 0.0f);
    Ref<cPlayerAnimation> recent = queue(PA::SHOOT, 1.0f);
    player.UpdateAnimations(35.5f);
    // The unplayed state request is dispatched first, and only then forgotten.
    ASSERT_EQ(player.animationList.size(), 2u);
    EXPECT_EQ(player.animationList[0].get(), unplayedFoul.get());
    EXPECT_EQ(player.animationList[1].get(), recent.get());
    EXPECT_EQ(count("-7 SetPlayerFouledState false"), 1);
    player.UpdateAnimations(35.6f);
    ASSERT_EQ(player.animationList.size(), 1u);
    EXPECT_EQ(player.animationList[0].get(), recent.get());
}

TEST_F(TimelineTest, RemovalsKeepTheChosenIndicesOnTheirRequests) {
    cliptest::ScopedClipTable weighted({
        clip("Pass_Short").length(100.0f).constantWeight(0.9f),
        clip("Shoot").length(100.0f).constantWeight(0.8f),
    });
    // Scanning from the back: the shot is met first, then the stronger pass;
    // the two old fouls around them are forgotten in the same scan.
    queue(PA::FOULED, 0.0f)->played = true;
    queue(PA::PASS_SHORT, 30.0f);
    queue(PA::FOULED, 1.0f)->played = true;
    queue(PA::SHOOT, 30.0f);
    player.UpdateAnimations(40.0f);
    ASSERT_EQ(player.animationList.size(), 2u);
    EXPECT_EQ(player.currAnimationIndex, 0);
    EXPECT_EQ(player.prevAnimationIndex, 1);
    EXPECT_EQ(player.currentPlayerAction->animationID, PA::PASS_SHORT);
    EXPECT_EQ(player.prevPlayerAction->animationID, PA::SHOOT);
}

TEST_F(TimelineTest, FastModeLeavesTheAnimatorAloneButStillDispatchesAndPrunes) {
    scene.fastMode = true;
    queue(PA::PASS_SHORT, 0.0f);
    queue(PA::SHOOT, 10.0f);
    Ref<cPlayerAnimation> fall = queue(PA::FALL_OVER, 10.0f);
    player.UpdateAnimations(36.0f);
    EXPECT_TRUE(scene.animatorCalls().empty());
    EXPECT_EQ(count("-7 MakePlayerFallOver"), 1);
    EXPECT_EQ(player.animationList.size(), 2u);  // the 36 s old pass is gone
    EXPECT_EQ(player.currAnimationIndex, -1);    // the shot's clip is over: weight 0
    EXPECT_FALSE(player.currPlayingAction);
}

TEST_F(TimelineTest, EveryStateKindReachesItsSceneCall) {
    struct Case { PA kind; std::vector<std::string> calls; };
    const Case cases[] = {
        {PA::DIVE_PREPARE, {"-7 MakePlayerPrepare (1, 2, 0.5) mirrored"}},
        {PA::DIVE_START, {"-7 MakePlayerDive (1, 2, 0.5) mirrored"}},
        {PA::FOULED, {"-7 SetPlayerFouledState true"}},
        {PA::GET_UP, {"-7 SetPlayerFouledState false"}},
        {PA::GET_UP_INJURED, {"-7 SetPlayerFouledState false", "-7 SetPlayerInjured"}},
        {PA::KEEPER_KICK, {"-7 MakePlayerDropKick"}},
        {PA::KEEPER_THROW, {"-7 MakePlayerLongThrow"}},
        {PA::KEEPER_ROLL, {"-7 MakePlayerShortThrow"}},
        {PA::SENT_OFF, {}},
        {PA::FALL_OVER, {"-7 MakePlayerFallOver"}},
        {PA::GET_UPSET, {"-7 MakePlayerUpset once"}},
        {PA::WALL_JUMP, {"-7 MakePlayerWallJump"}},
        {PA::CELEBRATION, {"-7 MakePlayerDoCelebration 3"}},
        {PA::BACKRGOUND_FLOURISH, {"-7 MakePlayerDoBackgroundFlourish 3"}},
        {PA::FLOURISH, {"-7 MakePlayerDoFlourish 3"}},
        {PA::FOOT_CONTROL_2, {}},
        {PA::STOP_CELEBRATION, {}},
        {PA::BACKRGOUND_FLOURISH_STOP, {}},
        {PA::NONE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cPlayerAnimation::Name(c.kind));
        scene.calls.clear();
        Ref<v3d> target = V(1, 2, 0.5f);
        Ref<cPlayerAnimation> request = makeRef<cPlayerAnimation>(c.kind, 1.0f, true, target, 1.0f);
        request->celebrationType = 3;
        player.PlayPlayerAnimation(request, 99.0f);
        EXPECT_TRUE(request->played);
        EXPECT_EQ(player.lastAnimPlayed.get(), request.get());
        EXPECT_EQ(scene.calls, c.calls);
        const bool keeperBall = c.kind == PA::KEEPER_KICK || c.kind == PA::KEEPER_THROW || c.kind == PA::KEEPER_ROLL;
        if (keeperBall) {
            EXPECT_EQ(player.passPos.get(), target.get());
        }
        player.passPos = nullptr;
    }
    EXPECT_TRUE(player.isSentOff);
    EXPECT_TRUE(player.hasBeenSentOff);
}

TEST_F(TimelineTest, APlayerWithoutASceneRunsHeadless) {
    player.animationScene = nullptr;
    EXPECT_EQ(&player.AnimationScene(), &PlayerAnimationScene::Headless());
    queue(PA::PASS_SHORT, 10.0f);
    Ref<cPlayerAnimation> fouled = queue(PA::FOULED, 10.0f);
    player.UpdateAnimations(10.5f);
    EXPECT_TRUE(player.currPlayingAction);  // the timeline's own data is kept
    EXPECT_TRUE(fouled->played);
    EXPECT_TRUE(scene.calls.empty());
}

// ---------------------------------------------------------------- cancelling a kick

TEST_F(TimelineTest, StoppingTheCurrentKickRemovesItAndEmptiesBothSlots) {
    queue(PA::FOULED, 0.0f)->played = true;
    Ref<cPlayerAnimation> shot = queue(PA::SHOOT, 10.0f);
    player.UpdateAnimations(10.5f);
    ASSERT_TRUE(player.currPlayingAction);
    const std::int32_t hash = player.currentActionHash;
    scene.calls.clear();
    player.StopCurrentAnimation();
    ASSERT_EQ(player.animationList.size(), 1u);
    EXPECT_EQ(player.animationList[0]->animationID, PA::FOULED);
    EXPECT_FALSE(player.currPlayingAction);
    EXPECT_EQ(player.currActionLayerWeight, 0.0f);
    EXPECT_EQ(player.targetLayerWeight, 0.0f);
    EXPECT_EQ(player.currentActionHash, hash);  // the remembered hashes stay
    const std::vector<std::string> emptied = {"-7 OverrideClip 0_PrevAction none",
                                              "-7 OverrideClip 0_EmptyAction none"};
    EXPECT_EQ(scene.calls, emptied);

    // A tackle on the layer is no kick: nothing happens.
    player.animationList.clear();
    queue(PA::TACKLE, 10.0f);
    player.UpdateAnimations(10.5f);
    ASSERT_TRUE(player.currPlayingAction);
    scene.calls.clear();
    player.StopCurrentAnimation();
    EXPECT_EQ(player.animationList.size(), 1u);
    EXPECT_TRUE(player.currPlayingAction);
    EXPECT_TRUE(scene.calls.empty());
}

// ---------------------------------------------------------------- queries

TEST_F(TimelineTest, OverlapAndRemovalQueries) {
    queue(PA::SHOOT, 10.0f);
    EXPECT_TRUE(player.WillPlayerAnimationOverlap(PA::SHOOT, 10.5f));
    EXPECT_FALSE(player.WillPlayerAnimationOverlap(PA::SHOOT, 11.0f));  // ends touch
    EXPECT_FALSE(player.WillPlayerAnimationOverlap(PA::PASS_SHORT, 10.5f));

    // Dribbles: one that started more than 0.4 s before is kept.
    player.animationList.clear();
    queue(PA::DRIBBLE_RIGHT, 9.5f);
    queue(PA::DRIBBLE_LEFT, 9.7f);
    EXPECT_TRUE(player.CheckAndRemoveShortDribbleAnimation(PA::DRIBBLE_RIGHT, 10.0f));
    ASSERT_EQ(player.animationList.size(), 1u);
    EXPECT_EQ(player.animationList[0]->animationID, PA::DRIBBLE_RIGHT);
    EXPECT_FALSE(player.CheckAndRemoveShortDribbleAnimation(PA::DRIBBLE_RIGHT, 10.0f));

    player.animationList.clear();
    queue(PA::SHOOT, 10.0f);
    queue(PA::PASS_SHORT, 10.5f);
    EXPECT_FALSE(player.RemovePlayerAnimationIfPresentAtTime(9.9f));
    EXPECT_TRUE(player.RemovePlayerAnimationIfPresentAtTime(10.7f));  // the first found: the shot
    ASSERT_EQ(player.animationList.size(), 1u);
    EXPECT_EQ(player.animationList[0]->animationID, PA::PASS_SHORT);

    player.animationList.clear();
    queue(PA::SHOOT, 10.0f);  // no contact position: skipped by the filtered rule
    queue(PA::PASS_SHORT, 10.0f)->SetContactPoint(V(0, 0));
    float t = -1.0f;
    EXPECT_FALSE(player.GetOverlappingPlayerAnimationTimeFiltered({PA::SHOOT}, 10.2f, t));
    EXPECT_TRUE(player.GetOverlappingPlayerAnimationTimeFiltered({PA::SHOOT, PA::PASS_SHORT}, 10.2f, t));
    EXPECT_FLOAT_EQ(t, 10.0f + 1.0f * (1.0f - 0.4f) * 0.5f);

    EXPECT_FLOAT_EQ(cPlayer::GetPlayerAnimationsTimeRemainingPostContact(PA::PASS_SHORT), 0.6f);
    EXPECT_EQ(cPlayer::GetPlayerAnimationsTimeRemainingPostContact(PA::FOULED), 0.0f);
}

TEST(TimelineHelpers, LocomotionOverridesAndAngleMixing) {
    for (int id = -1; id <= 105; ++id) {
        const auto kind = static_cast<PA>(id);
        const bool expected = kind == PA::DRIBBLE_RIGHT || kind == PA::DRIBBLE_LEFT || kind == PA::TURN_180DEG ||
                              kind == PA::DRIBBLE_RIGHT45 || kind == PA::DRIBBLE_LEFT45 ||
                              kind == PA::DRIBBLE_RIGHT135 || kind == PA::DRIBBLE_LEFT135;
        EXPECT_EQ(cPlayer::IsPlayerAnimationLcomotionOverride(kind), expected) << id;
    }
    EXPECT_NEAR(cPlayer::MixAngles(0.0f, 90.0f, 1.0f, 1.0f), 45.0f, 1e-4f);
    EXPECT_NEAR(cPlayer::MixAngles(0.0f, 90.0f, 1.0f, 0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(cPlayer::MixAngles(170.0f, -170.0f, 1.0f, 1.0f)), 180.0f, 1e-3f);
    cPlayer p;
    p.ApplyLocomotionOverride(33.0f, 12.0f);
    EXPECT_EQ(p.playerRotation, 33.0f);
}
