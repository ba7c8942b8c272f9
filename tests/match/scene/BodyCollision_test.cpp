// The players' bodies in the shown picture: two players closer than half a
// metre where their runs have them at the display time are drawn apart,
// sideways across their approach, while the match stays the runner's; a
// frame whose time does not move moves nobody.
#include "match/scene/MatchSceneVisuals.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cSimClock.h"
#include "me/player/cPlayer.h"
#include "me/player/cPlayerState.h"
#include "me/team/cTeam.h"
#include "me/team/cTeamState.h"
#include "platform/scene/Transform.h"
#include "support/ControllerScene.h"
#include "support/RunnerTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

using namespace ME;

namespace {

using testsupport::ControllerScene;

// One player on the pitch in the state on display: where his run has him
// and how fast he moves at the display time, and where his model stands
// (back in pitch metres).
struct Body {
    int key = 0;  // side * 100 + shirt number
    float x = 0, y = 0, vx = 0, vy = 0;
    float drawnX = 0, drawnY = 0;
};

std::vector<Body> BodiesOnDisplay(MatchSceneController& controller) {
    std::vector<Body> bodies;
    const MatchSceneVisuals& visuals = *controller.visuals();
    cMatch& m = *controller.SoccerEngine()->match;
    const cState* shown = controller.shownState();
    if (!shown) return bodies;
    const float t = controller.MatchTime();
    const float saved = cSimClock::simTime;
    cSimClock::simTime = 0.0f;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        for (const auto& p : shown->teams.at(side)->players) {
            const cPlayer* person = m.teams.at(side)->players.find(p->playerNum)->second;
            const MatchSceneVisuals::PersonVisual* v = visuals.GetPlayerVisual(p->playerNum, side == TeamID::HOME);
            if (!person->newRun || person->newRun->sectionsCount() == 0 || !v) continue;
            const Ref<v3d> at = person->newRun->position(t);
            const Ref<v3d> vel = person->newRun->velocity(t);
            const Vector3 drawn = v->object->transform()->localPosition();
            bodies.push_back({(side == TeamID::HOME ? 0 : 100) + p->playerNum, at->vx, at->vy, vel->vx, vel->vy,
                              drawn.x, -drawn.z});
        }
    }
    cSimClock::simTime = saved;
    return bodies;
}

float Dist(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }

}  // namespace

// Through a whole match: a player nobody stands within half a metre of is
// drawn where his run has him; a pair meeting for the first time, alone
// and coming at each other (or one past the other), is drawn half a metre
// apart, each pushed by half; and the trace hash is the runner's.
TEST_F(ControllerScene, PlayersTooCloseAreDrawnApartAndTheMatchStaysTheRunners) {
    const testsupport::RunnerMatch runner = testsupport::RunnerMatchOf(7);
    startMatch(7, 3, 1);
    std::set<std::pair<int, int>> closeBefore;
    int alone = 0, separated = 0;
    for (int n = 0; n < 400'000 && !controller->matchFinished(); ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        if (!controller->hasKickedOff() || controller->IsMatchOver()) continue;
        const std::vector<Body> bodies = BodiesOnDisplay(*controller);
        std::set<std::pair<int, int>> close;
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j)
                if (Dist(bodies[i].x, bodies[i].y, bodies[j].x, bodies[j].y) < 0.5f)
                    close.insert({bodies[i].key, bodies[j].key});
        for (const Body& b : bodies) {
            bool near = false;
            for (const Body& o : bodies)
                near = near || (&o != &b && Dist(b.x, b.y, o.x, o.y) < 0.5f);
            if (near) continue;
            ++alone;
            ASSERT_LT(Dist(b.drawnX, b.drawnY, b.x, b.y), 1e-4f) << "player " << b.key << " at " << controller->MatchTime();
        }
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const Body& a = bodies[i];
                const Body& b = bodies[j];
                if (!close.count({a.key, b.key}) || closeBefore.count({a.key, b.key})) continue;
                if (Dist(a.x, a.y, b.x, b.y) > 0.45f || Dist(a.vx, a.vy, b.vx, b.vy) < 0.5f) continue;
                bool third = false;
                for (const Body& o : bodies)
                    third = third || (&o != &a && &o != &b &&
                                      (Dist(o.x, o.y, a.x, a.y) < 1.0f || Dist(o.x, o.y, b.x, b.y) < 1.0f));
                if (third) continue;
                ++separated;
                EXPECT_NEAR(Dist(a.drawnX, a.drawnY, b.drawnX, b.drawnY), 0.5f, 2e-3f)
                    << a.key << " and " << b.key << " at " << controller->MatchTime();
                // Each takes half the push, in opposite directions.
                EXPECT_NEAR(a.drawnX - a.x, b.x - b.drawnX, 1e-4f);
                EXPECT_NEAR(a.drawnY - a.y, b.y - b.drawnY, 1e-4f);
            }
        }
        closeBefore = std::move(close);
    }
    ASSERT_TRUE(controller->matchFinished());
    EXPECT_GT(alone, 1000);
    EXPECT_GT(separated, 5);
    EXPECT_EQ(controller->TraceHash(), runner.hash);
}

// A frame of no time, while two players stand pushed apart: every model,
// every live position and every push stays as it was.
TEST_F(ControllerScene, AFrameOfNoTimeMovesNobody) {
    startMatch(7, 3, 1);
    cMatch& m = *controller->SoccerEngine()->match;
    bool checked = false;
    for (int n = 0; n < 400'000 && !controller->matchFinished() && !checked; ++n) {
        if (controller->tacticsOpen()) controller->ConfirmTacticChanges();
        frame();
        if (!controller->hasKickedOff() || controller->IsMatchOver()) continue;
        const std::vector<Body> before = BodiesOnDisplay(*controller);
        bool pushed = false;
        for (const Body& b : before) pushed = pushed || Dist(b.drawnX, b.drawnY, b.x, b.y) > 0.05f;
        if (!pushed) continue;
        std::vector<std::vector<float>> engineBefore;
        for (cPerson* p : m.persons)
            engineBefore.push_back({p->livePosition->vx, p->livePosition->vy, p->collisionInfo.offset->vx,
                                    p->collisionInfo.offset->vy});
        const float time = controller->MatchTime();
        for (int k = 0; k < 3; ++k) frame(0.0);
        ASSERT_EQ(controller->MatchTime(), time);
        const std::vector<Body> after = BodiesOnDisplay(*controller);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].drawnX, before[i].drawnX) << before[i].key;
            EXPECT_EQ(after[i].drawnY, before[i].drawnY) << before[i].key;
        }
        std::size_t i = 0;
        for (cPerson* p : m.persons) {
            EXPECT_EQ(engineBefore[i], (std::vector<float>{p->livePosition->vx, p->livePosition->vy,
                                                            p->collisionInfo.offset->vx, p->collisionInfo.offset->vy}));
            ++i;
        }
        checked = true;
    }
    EXPECT_TRUE(checked);
}
