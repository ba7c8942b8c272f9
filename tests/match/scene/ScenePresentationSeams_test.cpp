// What the presentation asks of the parts of the scene it does not own:
// the stand roof and the overview panel as the match event changes, the
// captains' armbands, the crowd look target, and the players nearest the
// ball, in a played match and with a scripted event table. A played match
// that asks all this stays the headless runner's match.
#include "match/scene/MatchCameraDirector.h"
#include "match/scene/MatchCameraRig.h"
#include "match/scene/MatchDebugPoints.h"
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/MatchEvent.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cSimClock.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/player/cPlayer.h"
#include "me/team/cTeam.h"
#include "platform/scene/Transform.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

using namespace ME;

namespace {

using testsupport::ControllerScene;
using Calls = MatchAnimationCalls;

// The captain's shirt number of a side, 0 when nobody is on the pitch.
int CaptainOf(const cMatch& m, TeamID side) {
    try {
        const cPlayer* p = m.teams.at(side)->GetCaptain();
        return p ? p->playerNum : 0;
    } catch (const std::logic_error&) {
        return 0;
    }
}

// The distances of a side's on-pitch players to the ball at the display
// time, nearest first, by brute force.
std::vector<std::pair<float, int>> DistancesToBall(const cMatch& m, TeamID side, float time, const Vector3& ball) {
    std::vector<std::pair<float, int>> out;
    const float saved = cSimClock::simTime;
    cSimClock::simTime = 0.0f;
    for (const auto& [pos, player] : m.teams.at(side)->teamPos) {
        (void)pos;
        if (!player->newRun || player->newRun->sectionsCount() == 0) continue;
        const Ref<v3d> at = player->newRun->position(time);
        const Ref<v3d> c = makeRef<v3d>(at->vx, at->vy, at->vz);
        cMatch::clampInsideWalls(c.get(), 0.0f);
        out.emplace_back(std::hypot(c->vx - ball.x, c->vy - ball.y, c->vz - ball.z), player->playerNum);
    }
    cSimClock::simTime = saved;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

}  // namespace

// Through a played match: the roof on the camera's side goes for the live
// cameras (its return for fast play is in the table below), the overview
// panel goes at each replay part, each side shows exactly one armband (the
// engine's captain of the moment) and the nearest players are those
// nearest the ball; the trace hash stays the runner's.
TEST_F(ControllerScene, APlayedMatchAsksTheSceneForRoofPanelArmbandsAndNearestPlayers) {
    const testsupport::RunnerMatch withGoal = startMatchWithAGoal();
    ASSERT_NE(withGoal.seed, 0);
    auto rig = std::make_shared<MatchCameraRig>();
    auto calls = std::make_shared<Calls>();
    controller->cameraRig = rig;
    controller->animationCalls = calls;
    controller->presentationSeed = 5u;
    controller->StartSeController();

    MatchSceneVisuals mine(std::make_shared<Calls>(), 1u);
    // Each change of event asks the loaders whether the overview may come back.
    struct Checks {
        MatchdayContext& context;
        int heard = 0;
        void On(const MatchdayEvent::OverviewReenableCheck&) { ++heard; }
        ~Checks() { context.events.RemoveListener(this, &Checks::On); }
    } checks{context};
    context.events.AddListener(&checks, &Checks::On);
    std::map<MatchEvent, int> eventChanges;
    int sampled = 0, replayPartChanges = 0;
    MatchEvent last = controller->currentEvent();
    for (int n = 0; n < 500'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        const std::size_t roofBefore = rig->roofSwitches().size();
        const int checksBefore = checks.heard;
        frame();
        const MatchEvent now = controller->currentEvent();
        EXPECT_EQ(checks.heard, checksBefore + (now != last ? 1 : 0));
        if (now != last) {
            ++eventChanges[now];
            const bool liveCamera = now >= MatchEvent::FREE_PLAY_TV && now <= MatchEvent::FREE_PLAY_STAND;
            if (liveCamera || now == MatchEvent::FAST_FORWARD) {
                ASSERT_EQ(rig->roofSwitches().size(), roofBefore + 1) << "event " << int(now);
                EXPECT_EQ(rig->roofSwitches().back(), now == MatchEvent::FAST_FORWARD);
            } else {
                EXPECT_EQ(rig->roofSwitches().size(), roofBefore) << "event " << int(now);
            }
            if (now == MatchEvent::REPLAY_PART_1 || now == MatchEvent::REPLAY_PART_2) ++replayPartChanges;
            last = now;
        }
        if (n % 3 != 0 || !controller->hasKickedOff() || controller->IsMatchOver()) continue;
        cMatch& m = *controller->SoccerEngine()->match;
        const MatchSceneVisuals& v = *controller->visuals();
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            const bool home = side == TeamID::HOME;
            const int captain = CaptainOf(m, side);
            if (captain == 0) continue;
            EXPECT_EQ(v.captains()[home ? 0 : 1], captain);
            // The armband calls of the side leave exactly the captain's on.
            int on = 0;
            for (int number = 1; number <= 16; ++number) {
                const std::vector<Calls::Call> armband =
                    calls->CallsTo(MatchSceneVisuals::ArmbandOf(v.GetPlayerVisual(number, home)->name));
                if (!armband.empty() && armband.back().value != 0.0f) {
                    ++on;
                    EXPECT_EQ(number, captain);
                }
            }
            EXPECT_EQ(on, 1);
        }
        // The nearest two of each side, read by a second set of visuals
        // from the same frame; the engine is only read.
        const PresentationFrame f = controller->Frame();
        mine.UpdateBallPlayersAndOfficials(f);
        mine.ClampPlayers(f);
        const MatchSceneVisuals::NearestPlayers& near = mine.nearestPlayers();
        for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
            const std::size_t at = side == TeamID::HOME ? 0 : 2;
            const auto want = DistancesToBall(m, side, f.time, mine.ballPos());
            ASSERT_GE(want.size(), 2u);
            EXPECT_FLOAT_EQ(near.distances[at], want[0].first);
            EXPECT_FLOAT_EQ(near.distances[at + 1], want[1].first);
            EXPECT_EQ(near.numbers[at], want[0].second);
            if (want[1].first != want[0].first) {
                EXPECT_EQ(near.numbers[at + 1], want[1].second);
            }
        }
        ++sampled;
    }
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_GT(sampled, 100);
    EXPECT_GT(eventChanges[MatchEvent::FREE_PLAY_TV], 0);
    EXPECT_GT(replayPartChanges, 0);
    EXPECT_EQ(rig->overviewPanelHides(), replayPartChanges);
    EXPECT_EQ(controller->TraceHash(), withGoal.hash);
}

// Each event's roof and panel ask, scripted.
TEST(MatchCameraDirector, TheStandRoofAndTheOverviewPanelByEvent) {
    struct Case {
        MatchEvent event;
        int roof;  // -1 untouched, 0 hidden, 1 shown
        int panelHides;
    };
    const Case cases[] = {
        {MatchEvent::FREE_PLAY_TV, 0, 0},        {MatchEvent::FREE_PLAY_PANORAMIC, 0, 0},
        {MatchEvent::FREE_PLAY_OVERVIEW, 0, 0},  {MatchEvent::FREE_PLAY_STAND, 0, 0},
        {MatchEvent::FAST_FORWARD, 1, 0},        {MatchEvent::FAST_FORWARD_2D, -1, 0},
        {MatchEvent::NORMAL_2D, -1, 0},          {MatchEvent::REPLAY_PART_1, -1, 1},
        {MatchEvent::REPLAY_PART_2, -1, 1},      {MatchEvent::GOAL_CELEBRATION, -1, 0},
        {MatchEvent::INTERACTION, -1, 0},        {MatchEvent::TACTICS_OPEN, -1, 0},
        {MatchEvent::NONE, -1, 0},
    };
    for (const Case& c : cases) {
        auto rig = std::make_shared<MatchCameraRig>();
        MatchCameraDirector director(rig, 3u);
        director.UpdateEvents(c.event, MatchEvent::NONE, PresentationFrame{}, false, nullptr, {});
        SCOPED_TRACE(static_cast<int>(c.event));
        if (c.roof < 0) {
            EXPECT_TRUE(rig->roofSwitches().empty());
        } else {
            ASSERT_EQ(rig->roofSwitches().size(), 1u);
            EXPECT_EQ(rig->roofSwitches()[0], c.roof == 1);
        }
        EXPECT_EQ(rig->overviewPanelHides(), c.panelHides);
    }
}

// The crowd look target stands 3 m above the point asked, up to 5 m
// apart along and across, differently from one call to the next, and the
// same for the same seed.
TEST(MatchSceneVisuals, TheCrowdLookTargetAboveThePointAsked) {
    MatchSceneVisuals a(nullptr, 9u), b(nullptr, 9u);
    const Vector3 at(-20.0f, 1.0f, 30.0f);
    std::vector<Vector3> placed;
    for (int i = 0; i < 50; ++i) {
        a.SetCrowdLookTargetPosition(at);
        b.SetCrowdLookTargetPosition(at);
        const Vector3 p = a.crowdLookTarget()->transform()->localPosition();
        const Vector3 q = b.crowdLookTarget()->transform()->localPosition();
        EXPECT_EQ(p.x, q.x);
        EXPECT_EQ(p.z, q.z);
        EXPECT_FLOAT_EQ(p.y, 4.0f);
        EXPECT_GE(p.x - at.x, 0.0f);
        EXPECT_LE(p.x - at.x, 5.0f);
        EXPECT_GE(p.z - at.z, 0.0f);
        EXPECT_LE(p.z - at.z, 5.0f);
        placed.push_back(p);
    }
    EXPECT_NE(placed.front().x, placed.back().x);
}

// Without a match nobody is near: every distance infinite, every number 0.
TEST(MatchSceneVisuals, NoMatchNoNearestPlayers) {
    MatchSceneVisuals v(nullptr, 1u);
    v.ClampPlayers(PresentationFrame{});
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(v.nearestPlayers().distances[i], std::numeric_limits<float>::infinity());
        EXPECT_EQ(v.nearestPlayers().numbers[i], 0);
    }
}

// The developers' pitch points: the marker by shape and see-through-ness at
// the point's scene place in its colour (alpha 0.3 when see-through), and
// the goals' set: posts, bar heights, corners, centre, an area's corners and
// the grid over the halfway line.
TEST(DebugPoints, MarkersByShapeAndTheGoalsSet) {
    using P = MatchDebugSettings::pitchDebugPoint;
    MatchDebugPoints points;
    const Ref<v3d> at = makeRef<v3d>(10.0f, -4.0f, 1.5f);
    struct Case {
        P::Shape shape;
        bool transparent;
        const char* resource;
        float alpha;
    };
    const Case cases[] = {{P::Sphere, false, "PitchPoint", 1.0f},
                          {P::Cross, false, "PitchPoint_X", 1.0f},
                          {P::Sphere, true, "PitchPointTransparent", 0.3f},
                          {P::Cross, true, "PitchPointTransparent_X", 0.3f}};
    for (const Case& c : cases) {
        GameObject* marker = points.DrawDebugPoint(P(at.get(), {0.0f, 1.0f, 0.0f, 1.0f}, c.shape), c.transparent);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(points.markers().back().resource, c.resource);
        EXPECT_EQ(points.markers().back().colour, (std::array<float, 4>{0.0f, 1.0f, 0.0f, c.alpha}));
        EXPECT_EQ(marker->transform()->position(), MatchSceneVisuals::PitchToScene(10.0f, -4.0f, 1.5f));
    }
    std::unique_ptr<cSoccerEngine> engine = enginetest::makeServer(5);
    MatchDebugPoints goals;
    goals.DrawGoalDebugPoints(*engine->places);
    // 2 x (2 posts, 2 corners, 2 posts at the bar), the centre, 2 area corners, 21 x 6 grid points.
    EXPECT_EQ(goals.markers().size(), 12u + 1u + 2u + 126u);
    for (const MatchDebugPoints::Marker& m : goals.markers()) EXPECT_EQ(m.resource, "PitchPoint");
}

// With the engine's debug board replaying a recorded match, a change of
// event leaves the cameras, the roof and the overview panel alone.
TEST_F(ControllerScene, AReplayedRecordingKeepsItsOwnCameras) {
    struct Checks {
        MatchdayContext& context;
        int heard = 0;
        void On(const MatchdayEvent::OverviewReenableCheck&) { ++heard; }
        ~Checks() { context.events.RemoveListener(this, &Checks::On); }
    };
    for (bool replaying : {true, false}) {
        SCOPED_TRACE(replaying);
        FrameLoop::Instance().Reset(std::make_shared<::ManualClock>());
        MatchDebugSettings::Instance().debugReplayMatch = replaying;
        startMatch(7, 3, 1);
        auto rig = std::make_shared<MatchCameraRig>();
        controller->cameraRig = rig;
        controller->StartSeController();
        Checks checks{context};
        context.events.AddListener(&checks, &Checks::On);
        for (int n = 0; n < 900; ++n) frame();
        MatchDebugSettings::Instance().debugReplayMatch = false;
        EXPECT_EQ(checks.heard == 0, replaying);
        EXPECT_EQ(rig->roofSwitches().empty(), replaying);
        loader.reset();
    }
}
