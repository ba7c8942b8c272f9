// The cut-scene director on the runtime's frame loop, with cut-scene
// templates made in code and links that note what the scene was asked:
// the game intro's chain, which kinds leave the overlay and the players
// hidden, the trophy check, stopping, the roof requests, the transition
// signal, and the timeline utilities.
#include "match/cutscenes/CutSceneUtil.h"
#include "match/cutscenes/CutScenesController.h"
#include "platform/anim/CameraBrain.h"
#include "support/CutSceneTemplates.h"
#include "support/ManualFrames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using K = CutScenesController::eCutScene;
using testsupport::TemplateLinks;

// Builds a director with one-second templates for ten kinds and links that log its requests, so a
// test starts a cut-scene, steps frames by hand and then reads the log. Each test gets its own
// director and log.
struct Director : testsupport::ManualFrames {
    std::shared_ptr<TemplateLinks<>> links = std::make_shared<TemplateLinks<>>();
    CutScenesController* director = nullptr;
    GameObject* camera = nullptr;

    Director() {
        for (K k : {K::BehindGoal, K::TeamMatchDetails, K::GameEntrance, K::PrematchLineup, K::GoalCelebration,
                    K::PostMatchWin, K::PostMatchDraw, K::TrophyCelebration, K::PenaltyShootout, K::HalfTime})
            links->templates[CutScenesController::GetCutscenePrefabName(k)] =
                testsupport::MakeCutSceneTemplate(CutScenesController::GetCutscenePrefabName(k), 1.0f);
        GameObject* root = GameObject::Create("CutScenes");
        camera = GameObject::Create("CutSceneCamera", root->transform());
        camera->AddComponent<CameraBrain>();
        camera->SetActive(false);
        director = root->AddComponent<CutScenesController>();
        director->Camera = camera;
        director->CameraBrain = camera->GetComponent<CameraBrain>();
        director->links = links;
    }
    // The instance is static and would otherwise outlast the test that made it.
    ~Director() override { CutScenesController::ClearInstance(); }

    // Plays frames until nothing plays (or `limit` frames).
    void playOut(int limit = 600) {
        // Play must be seen before its end counts, since a delayed start may have nothing playing
        // on the first frames. The default 600 frames of 1/30 s are 20 s; reaching the limit is
        // silent, so a caller has to check the outcome.
        bool played = director->IsPlaying();
        for (int n = 0; n < limit; ++n) {
            frame(1.0 / 30.0);
            played = played || director->IsPlaying();
            if (played && !director->IsPlaying()) return;
        }
    }
    long count(const std::string& what) const { return std::ranges::count(links->asked(), what); }
    // Gives whichever of two opposite requests came latest, which is the state the scene is left
    // in, or an empty string when neither was made.
    std::string last(const std::string& a, const std::string& b) const {
        for (auto it = links->asked().rbegin(); it != links->asked().rend(); ++it)
            if (*it == a || *it == b) return *it;
        return "";
    }
};

TEST(CutScenesControllerTable, KindsNameTheirResources) {
    EXPECT_EQ(CutScenesController::GetCutscenePrefabName(K::PrematchLineup), "Cutscenes/TZLIntro");
    EXPECT_EQ(CutScenesController::GetCutscenePrefabName(K::PenaltyShootout2), "Cutscenes/PenaltyShootOutGKWin");
    for (K k : {K::None, K::Postmatch, K::RefereeWarning, K::BadFoul})
        EXPECT_EQ(CutScenesController::GetCutscenePrefabName(k), "");
}

TEST_F(Director, TheGameIntroChainsItsFourKindsClapsAtTheEntranceAndEndsOnce) {
    int done = 0;
    // Starts at -1 so that never reaching TeamMatchDetails fails the check for 0 below.
    int clapsBeforeEntrance = -1;
    director->StartGameIntro([&] { ++done; });
    EXPECT_FALSE(director->PlayersVisible());
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_EQ(count("skip reason line-up"), 1);
    std::vector<K> started;  // Current at each frame it changed
    for (int n = 0; n < 600 && director->IsPlaying(); ++n) {
        // Read before the frame runs and overwritten on each pass, so what stays is the count just
        // before the frame that leaves TeamMatchDetails.
        if (director->Current == K::TeamMatchDetails) clapsBeforeEntrance = static_cast<int>(count("clapping"));
        frame(1.0 / 30.0);
        // Only changes of Current are kept. The frame that ends the intro is sampled too, so
        // Current must still be PrematchLineup once nothing plays, or the list would gain a fifth
        // entry.
        if (started.empty() || started.back() != director->Current) started.push_back(director->Current);
    }
    EXPECT_EQ(started, (std::vector<K>{K::BehindGoal, K::TeamMatchDetails, K::GameEntrance, K::PrematchLineup}));
    EXPECT_EQ(clapsBeforeEntrance, 0);
    EXPECT_EQ(count("clapping"), 1);
    EXPECT_EQ(count("club logos"), 1);
    EXPECT_EQ(count("team line-ups"), 1);
    EXPECT_EQ(count("transition"), 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(director->PlayersVisible());
    EXPECT_FALSE(director->PlayingSequence);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_EQ(last("match camera on", "match camera off"), "match camera on");
    EXPECT_EQ(last("show overlay", "hide overlay"), "show overlay");
    // The clean-up destroyed every finished object.
    frame();
    for (K k : {K::BehindGoal, K::TeamMatchDetails, K::GameEntrance, K::PrematchLineup})
        EXPECT_EQ(director->GetCutScene(k), nullptr);
}

TEST_F(Director, PostMatchKindsLeaveTheOverlayAndPlayersHiddenOthersShowThemAgain) {
    struct Case {
        const char* name;
        std::function<void(CutScenesController&, CutScenesController::Done)> start;
        bool overlayAfter, playersAfter, ballHidden;
    };
    // The shoot-out splits the two flags: the overlay returns while the players stay hidden. Win
    // and draw keep both hidden, and the remaining kinds bring both back.
    const std::vector<Case> cases = {
        {"win", [](auto& d, auto done) { d.StartPostMatchWin(false, 0.5f, done); }, false, false, true},
        {"draw", [](auto& d, auto done) { d.StartPostMatchDraw(0.5f, done); }, false, false, true},
        {"shoot-out", [](auto& d, auto done) { d.StartPenaltyShootout(true, 0.5f, 7, done); }, true, false, false},
        {"half time", [](auto& d, auto done) { d.StartHalfTime(0.0f, done); }, true, true, true},
        {"trophy", [](auto& d, auto done) { d.StartTrophyCelebration(true, 0.0f, done); }, true, true, true},
        {"goal", [](auto& d, auto done) { d.StartTZLGoalCelebration(true, 9, done); }, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case such as the win leaves the players hidden, and Stop shows them again for the next
        // one. It runs before the log length is taken, so its own requests are not counted for the
        // case.
        director->Stop();
        const std::size_t from = links->asked().size();
        int done = 0;
        c.start(*director, [&] { ++done; });
        playOut();
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(director->IsPlaying());
        EXPECT_EQ(last("show overlay", "hide overlay"), c.overlayAfter ? "show overlay" : "hide overlay");
        EXPECT_EQ(director->PlayersVisible(), c.playersAfter);
        // The ball is counted only in this case's part of the log, because earlier cases add hide
        // requests too. The overlay check can read the whole log, as it looks at the latest
        // request alone.
        const std::vector<std::string> asked(links->asked().begin() + static_cast<long>(from), links->asked().end());
        EXPECT_EQ(std::ranges::count(asked, "hide ball"), c.ballHidden ? 1 : 0);
        EXPECT_FALSE(camera->activeSelf());
        EXPECT_TRUE(director->RenablePlayers);
    }
    // Half time shows the ball again before its done.
    EXPECT_EQ(std::ranges::count(links->asked(), "show ball"), 1);
}

TEST_F(Director, TheTrophySideReplacesTheWinAndTheShootOut) {
    struct Case {
        int team;
        bool shootOut;
        K expected;
        const char* init;
    };
    // A trophyTeam of -1 keeps the requested kind; 0 or 1 turns either start into the trophy
    // celebration. In the recorded init the first digit is 1 only for side 0, and the 5 passed to
    // the shoot-out reaches its own script but not the trophy's, which gets 0.
    for (const Case& c : {Case{-1, false, K::PostMatchWin, "init 00 0 0"}, Case{0, false, K::TrophyCelebration, "init 10 0 0"},
                          Case{1, true, K::TrophyCelebration, "init 00 0 0"},
                          Case{-1, true, K::PenaltyShootout, "init 00 0 5"}}) {
        SCOPED_TRACE(c.team);
        links->trophyTeam = c.team;
        director->Stop();
        if (c.shootOut) director->StartPenaltyShootout(false, 0.0f, 5, {});
        else director->StartPostMatchWin(false, 0.0f, {});
        frame();
        frame();
        ASSERT_TRUE(director->IsPlaying());
        EXPECT_EQ(director->Current, c.expected);
        auto* script = director->GetCutScene(c.expected)->GetComponent<testsupport::RecordingCutSceneScript>();
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->calls, (std::vector<std::string>{c.init, "cameras"}));
        playOut();
    }
}

TEST_F(Director, StopWithNothingPlayingHandsThePictureBackAndAllowsEmotes) {
    director->SetPlayersVisible(false);
    director->Stop();
    EXPECT_TRUE(director->PlayersVisible());
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_EQ(last("match camera on", "match camera off"), "match camera on");
    EXPECT_EQ(count("emotes on"), 1);
    EXPECT_EQ(count("emote button shown"), 1);
    // Stopping the intro mid-way ends its chain: its done is called once.
    int done = 0;
    director->StartTZLIntro([&] { ++done; });
    EXPECT_TRUE(director->IntroTriggered());
    frame();
    director->CheckToStopIntroCutscene();
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(done, 1);
    director->Stop();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(director->PlayersVisible());
}

TEST_F(Director, AKindWithoutItsResourceEndsAtOnceAndHandsThePictureBack) {
    // With no template the start gives up inside the call itself: done has been called before any
    // frame runs, so a callback must cope with running before the start function returns.
    links->templates.erase("Cutscenes/GoalCelebrationCutscene");
    int done = 0;
    director->StartTZLGoalCelebration(false, 4, [&] { ++done; });
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(director->PlayersVisible());
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_EQ(last("match camera on", "match camera off"), "match camera on");
}

// Links whose stadium appears when the test says so.
struct LateStadium : TemplateLinks<> {
    bool stadium = false;
    std::vector<bool> applied;
    // Returning false tells the director the roof could not be set yet, and it asks again later.
    // Only requests that took effect reach applied.
    bool ShowCameraStandRoof(bool show) override {
        if (!stadium) return false;
        applied.push_back(show);
        return true;
    }
};

TEST_F(Director, ARoofRequestWaitsForTheStadiumAndTheLaterRequestHolds) {
    auto late = std::make_shared<LateStadium>();
    director->links = late;
    // Ten frames of 0.05 s pass with no stadium, so this request is still pending when the second
    // replaces it, and its true is never applied.
    director->StartCheckingToShowCameraStandRoof(true);
    for (int n = 0; n < 10; ++n) frame(0.05);
    EXPECT_TRUE(late->applied.empty());
    director->StartCheckingToShowCameraStandRoof(false);
    late->stadium = true;
    frame(0.05);
    EXPECT_TRUE(late->applied.empty());  // within 0.1 s of the request
    // 0.05 + 0.06 = 0.11 s passes the 0.1 s wait. The ten frames after the check show that a
    // request ends once applied, or false would be listed again.
    frame(0.06);
    frame(0.01);
    EXPECT_EQ(late->applied, std::vector<bool>{false});
    for (int n = 0; n < 10; ++n) frame(0.05);
    EXPECT_EQ(late->applied, std::vector<bool>{false});
}

struct HeldTransition : TemplateLinks<> {
    bool held = true;
    bool TransitionHeldBack() const override { return held; }
};

TEST_F(Director, TheTransitionSignalIsHeldBackAfterASkippedStretch) {
    auto links2 = std::make_shared<HeldTransition>();
    director->links = links2;
    // While held, the signal does nothing at all: not even the skip overlay is hidden. Once
    // released, the overlay goes before the transition begins.
    director->ShowTransition();
    EXPECT_TRUE(links2->asked().empty());
    links2->held = false;
    director->ShowTransition();
    EXPECT_EQ(links2->asked(), (std::vector<std::string>{"hide skip overlay", "transition"}));
}

TEST(CutSceneUtilTest, ClosestPointOnTheRectangleEdge) {
    const Vector3 bounds(57.8f, 0.0f, 45.0f);
    struct Case {
        Vector3 point, expected;
    };
    // The bounds are half sizes, and the nearest edge wins: from x = 50 the +x edge is 57.8 - 50 =
    // 7.8 away and the z edges are 45 away, so x becomes 57.8 and z stays. A point outside on both
    // axes goes to the corner. Height is dropped, as the 3 in the first case shows.
    for (const Case& c : {Case{{50, 3, 0}, {57.8f, 0, 0}}, Case{{-50, 0, 10}, {-57.8f, 0, 10}},
                          Case{{0, 0, 40}, {0, 0, 45}}, Case{{5, 0, -44}, {5, 0, -45}},
                          Case{{0, 0, 0}, {0, 0, 45}},  // z edges are nearer on this rectangle
                          Case{{80, 0, 60}, {57.8f, 0, 45}}, Case{{57.8f, 0, 3}, {57.8f, 0, 3}}}) {
        const Vector3 r = CutSceneUtil::GetClosestPosToPointOnRect(c.point, bounds);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, 0.0f);
        EXPECT_FLOAT_EQ(r.z, c.expected.z);
    }
    // Ties go to the edge first in order (+x, -x, +z, -z).
    const Vector3 square = CutSceneUtil::GetClosestPosToPointOnRect({0, 0, 0}, {10, 0, 10});
    EXPECT_FLOAT_EQ(square.x, 10.0f);
    EXPECT_FLOAT_EQ(square.z, 0.0f);
}

TEST(CutSceneUtilTest, PitchPositionsInThePitchObjectsFrame) {
    // Pitch height is the third component and becomes y after 0.05 is taken off; pitch y is
    // negated and becomes z. The scales cross over, with x using the scale's z and z its x: (10 -
    // 1) * 4 = 36, (1 - 2) * 3 = -3 and (-20 - 3) * 2 = -46. With the flag off, y is 0.
    const Vector3 r = CutSceneUtil::PitchToScreen(Vector3(10, 20, 1.05f), {1, 2, 3}, {2, 3, 4}, true);
    EXPECT_FLOAT_EQ(r.x, (10 - 1) * 4.0f);
    EXPECT_FLOAT_EQ(r.y, (1.05f - 0.05f - 2) * 3.0f);
    EXPECT_FLOAT_EQ(r.z, (-20 - 3) * 2.0f);
    EXPECT_FLOAT_EQ(CutSceneUtil::PitchToScreen(Vector3(10, 20, 1.05f), {1, 2, 3}, {2, 3, 4}, false).y, 0.0f);
}

TEST_F(Director, TrackUtilitiesMuteByNameOrPrefixAndBindTheBrain) {
    GameObject* t = links->templates["Cutscenes/HalfTime"];
    auto* pd = t->GetComponent<PlayableDirector>();
    CutSceneUtil::MutePlayableDirectorTrack(pd, "Varlo Track 2", true);
    CutSceneUtil::MutePlayableDirectorTracksThatStartsWith(pd, "Audio Track", true);
    std::vector<bool> muted;
    for (const auto& tr : pd->playableAsset->GetOutputTracks()) muted.push_back(tr->muted);
    EXPECT_EQ(muted, (std::vector<bool>{false, true, false, true}));
    CutSceneUtil::AssignPlayableDirectorTrack(pd, "Varlo Track 1", director->CameraBrain.get());
    const auto b = pd->GetGenericBinding(pd->FindTrack("Varlo Track 1").get());
    // The binding is a variant, so its type is asserted first; std::get throws on the wrong
    // alternative.
    ASSERT_TRUE(std::holds_alternative<CameraBrain*>(b));
    EXPECT_EQ(std::get<CameraBrain*>(b), director->CameraBrain.get());
    // No director: nothing happens.
    CutSceneUtil::MutePlayableDirectorTrack(nullptr, "Varlo Track 1", true);
}

}  // namespace

namespace {

TEST(CutSceneUtilTest, TheLineupOrderPutsTheCaptainFirst) {
    // Only the captain moves: 3 goes to the front and the rest keep their order. An index beyond
    // the count falls back to 0, and a count of 0 gives an empty list.
    EXPECT_EQ(CutSceneUtil::LineupOrder(5, 3), (std::vector<int>{3, 0, 1, 2, 4}));
    EXPECT_EQ(CutSceneUtil::LineupOrder(4, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(CutSceneUtil::LineupOrder(3, 7), (std::vector<int>{0, 1, 2}));  // not found: 0
    EXPECT_TRUE(CutSceneUtil::LineupOrder(0, 0).empty());
    ME::SeFixtureInfo::SeFixtureInfoTeamData side;
    side.players.resize(19);  // slot 0 empty, slots 1 to 18
    const std::vector<int> order = CutSceneUtil::GetLineupIndices(side, nullptr);
    // Slot 0 is not a player, so 19 slots give 18 indices running from 0 to 17, not 1 to 18.
    ASSERT_EQ(order.size(), 18u);
    EXPECT_EQ(order.front(), 0);
    EXPECT_EQ(order.back(), 17);
}

}  // namespace
