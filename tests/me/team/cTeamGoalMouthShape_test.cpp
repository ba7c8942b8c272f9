// The shape after a corner or a free kick near goal: where each keeper
// stands, and how the outfield players keep to where they were.
#include "support/ShapeScene.h"

#include "me/geometry/cRand.h"
#include "me/geometry/cRun.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayTacticsData.h"
#include "me/team/cFormation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::ShapeScene;
using Role = MatchdayTacticsData::PlayerRoles;

namespace {

// Only the given team position of the side moves.
cFormation::cFormationOptions onlyPosition(int moving) {
    // The ignore list gets every team position from 1 to 11 except the moving one, so
    // onlyPosition(5) lists 1 to 4 and 6 to 11.
    cFormation::cFormationOptions options;
    for (int pos = 1; pos <= 11; ++pos)
        if (pos != moving) options.playersToIgnore.push_back(pos);
    return options;
}

// Evaluated at the run's own stop time, so the result is the run's final place in pitch
// coordinates, not in the side's frame.
Ref<v3d> runEnd(cPlayer* p) { return cRun::position(p->run, p->run->stop); }

}  // namespace

TEST(GoalMouthShape, TheKeepersStandAsTheWorkedExamplesSay) {
    struct Case {
        const char* what;
        TeamID side;
        float vx, vy;          // the ball in the side's own frame
        // When true, the side's own goal, at x = -52 in its frame, is the one under attack.
        bool defendsMouth;
        Role role;
        float px, py;          // his target in the side's own frame
    };
    const Case cases[] = {
        {"by the post, well off the goal's axis", TeamID::HOME, -50.0f, 10.0f, true, Role::KEEPER, -52.0f, 3.66f},
        {"on the arc", TeamID::HOME, -45.0f, 10.0f, true, Role::KEEPER, -52.0f, 1.00899f},
        {"ball at the corner flag", TeamID::HOME, -52.0f, 39.0f, true, Role::KEEPER, -52.0f, 1.49215f},
        {"the away keeper by his post", TeamID::AWAY, -50.0f, 10.0f, true, Role::KEEPER, -52.0f, 3.66f},
        {"attacking, modern keeper", TeamID::HOME, 40.0f, 0.0f, false, Role::MODERN_KEEPER, -41.0f, 0.0f},
        {"attacking, any other keeper", TeamID::HOME, 40.0f, 0.0f, false, Role::KEEPER, -36.674f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps match flags, roles and runs from carrying over.
        ShapeScene s;
        cTeam* t = s.m->team(c.side);
        // Multiplying both coordinates by dir turns the side's frame into the pitch's: for the
        // away side, which attacks -x, a ball at (-50, 10) lies at (50, -10) and the target (-52,
        // 3.66) becomes (52, -3.66).
        const float dir = static_cast<float>(t->goalDirection);
        s.m->teamInPlay = TeamID::UNDEFINED;
        s.m->nextTeamInPlay = TeamID::UNDEFINED;
        // The sign names the end whose goal is attacked, so a home side defending its mouth gets
        // -1 and an away side 1.
        s.m->afterGoalmouthDeadball = c.defendsMouth ? -t->goalDirection : t->goalDirection;
        cPlayer* keeper = s.player(c.side, 1);
        keeper->currentTacticalRole = c.role;
        s.place(keeper, -40.0f * dir, 0.0f);
        cFormation::cFormationOptions options = onlyPosition(1);
        Ref<v3d> ball = makeRef<v3d>(c.vx * dir, c.vy * dir, 0.0f);
        const float r = t->formationToCornerBallPos(ball, TeamID::UNDEFINED, &options);
        EXPECT_GE(r, 0.1f);
        Ref<v3d> end = runEnd(keeper);
        EXPECT_NEAR(end->vx, c.px * dir, 1e-3f);
        EXPECT_NEAR(end->vy, c.py * dir, 1e-3f);
        // Held in the side's own frame, so the value has no dir factor and is the same for both
        // sides.
        EXPECT_EQ(t->offsideTrapLine, -52.0f);
    }
}

TEST(GoalMouthShape, OutfieldPlayersStayWithTwoDrawsOfJitterAndStepInAfterADirectFreeKick) {
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        ShapeScene s;
        s.m->teamInPlay = TeamID::UNDEFINED;
        s.m->afterGoalmouthDeadball = -1;  // the away side attacks the home goal
        s.m->afterDirectFreekick = direct;
        cPlayer* p = s.player(TeamID::HOME, 5);
        s.place(p, -30.0f, 10.0f);
        // A copy taken just before the call foretells the engine's next draws without advancing
        // its seed. The x draw must come before the y draw, or the expected jitter would not
        // match.
        cRand probe = *s.m->soccerEngine->rand;
        const float jx = probe.minMax(-3.0f, 3.0f);
        const float jy = probe.minMax(-2.0f, 2.0f);
        // With the others ignored, their jitter cannot use up draws and upset the seed comparison
        // below.
        cFormation::cFormationOptions options = onlyPosition(5);
        s.home->formationToCornerBallPos(makeRef<v3d>(-40.0f, 5.0f, 0.0f), TeamID::AWAY, &options);
        // 6 m along the way from (-30, 10) to the goal mouth (-52, 0).
        const float len = std::sqrt(22.0f * 22.0f + 10.0f * 10.0f);
        // Here len is about 24.17, so the step is about (-5.46, -2.48) and the place before jitter
        // (-35.46, 7.52); without a direct free kick it stays (-30, 10).
        const float sx = direct ? -6.0f * 22.0f / len : 0.0f;
        const float sy = direct ? -6.0f * 10.0f / len : 0.0f;
        Ref<v3d> end = runEnd(p);
        EXPECT_NEAR(end->vx, -30.0f + sx + jx, 1e-3f);
        EXPECT_NEAR(end->vy, 10.0f + sy + jy, 1e-3f);
        EXPECT_EQ(s.m->soccerEngine->rand->seed, probe.seed);  // two draws, no more
        EXPECT_TRUE(p->runFromFormation);
    }
}
