// The side's search for balls into space: landing points ahead of a runner
// with rising scores, along the ground or lifted by the distance, the
// candidates left out, targets kept inside the touchlines, the same list on
// a second engine and after a rollback; the intercept speeds set before a
// lifted ball; and which player the ball in play is aimed at.
#include "support/SpaceBallScene.h"

#include "me/flow/cStateInfo.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/setup/cSpaceballConfig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::SpaceBallScene;

namespace {

const cSpaceballConfig::DecisionConfig& spaceConfig() { return cSpaceballConfig::spaceBall; }
const cSpaceballConfig::DecisionConfig& throughConfig() { return cSpaceballConfig::throughBall; }

struct Point {
    float score, x, y, error;
    bool ground;
    int receiver;
    std::string label;
    bool operator==(const Point&) const = default;
};

std::vector<Point> pointsOf(const std::vector<Ref<cSpaceBallResult>>& list) {
    std::vector<Point> out;
    for (const Ref<cSpaceBallResult>& r : list)
        out.push_back({r->score, r->target->vx, r->target->vy, r->error, r->alongGround, r->targetPlayer->playerNum,
                       r->debugSelectedAction});
    return out;
}

}  // namespace

TEST(SpaceBallSearch, LandingPointsAheadOfARunner) {
    for (const auto* config : {&spaceConfig(), &throughConfig()}) {
        const bool through = config == &throughConfig();
        SCOPED_TRACE(through ? "through ball" : "ball into space");
        int found = 0;
        for (int seed = 1; seed <= 8; ++seed) {
            SpaceBallScene sc(seed);
            const float errorFactor = 6.5f - 6.3f * sc.kicker->attributes->longPassing.value;
            const auto list = sc.evaluate(*config);
            EXPECT_EQ(&sc.s.home->spaceBallPlayers, &cTeam::spaceBallPlayers);
            float previous = 0.0f;
            for (const Ref<cSpaceBallResult>& r : list) {
                ++found;
                EXPECT_EQ(r->targetPlayer, sc.runner);
                const std::string label = "Spaceball " + std::to_string(sc.runner->playerNum) + " ";
                EXPECT_EQ(r->debugSelectedAction.rfind(label, 0), 0u);
                EXPECT_GT(r->score, previous);  // each point must beat the one before
                previous = r->score;
                const float h = v3d::dist(makeRef<v3d>(-5.0f, 0.0f, 0.0f), r->target);
                EXPECT_NEAR(r->error, errorFactor * h * 0.1f, 1e-4f);
                EXPECT_LE(h, config->maxDistance);
                // Along the ground up to 12 m, lifted from 17 m; a through ball never leaves the ground.
                if (through || h <= 12.0f) {
                    EXPECT_TRUE(r->alongGround) << h;
                } else if (h >= 17.0f) {
                    EXPECT_FALSE(r->alongGround) << h;
                }
                // Turned or touched first along the ground, stepped beside the ball for a lifted one.
                const bool prepared = r->alongGround ? (r->footTurn || r->actionControl) : !!r->actionPositionBall;
                EXPECT_TRUE(prepared);
                const cRange place = sc.s.m->matchSetup->kick.place, pass = sc.s.m->matchSetup->kick.pass;
                EXPECT_TRUE((r->speedRange.min == place.min && r->speedRange.max == place.max) ||
                            (r->speedRange.min == pass.min && r->speedRange.max == pass.max));
            }
        }
        EXPECT_GT(found, 0);
    }
}

TEST(SpaceBallSearch, WhoIsLeftOut) {
    struct Case {
        const char* name;
        float rx, ry;
        int runnerPosition;
        float threshold;
    } cases[] = {
        {"the keeper", 12.0f, 4.0f, 1, 0.0f},
        {"a team-mate 8 m behind the kicker", -13.5f, 4.0f, 9, 0.0f},
        {"every point below the threshold", 12.0f, 4.0f, 9, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpaceBallScene sc;
        sc.s.place(sc.runner, -45.0f, 35.0f);  // with the rest, well behind the kicker
        sc.runner = sc.s.player(TeamID::HOME, c.runnerPosition);
        sc.runner->currentTacticalPos = MatchdayTacticsData::TacticalPos::FC;
        sc.stage(-5.0f, 0.0f, c.rx, c.ry);
        EXPECT_TRUE(sc.evaluate(spaceConfig(), c.threshold).empty());
    }
}

TEST(SpaceBallSearch, TargetsStayFiveMetresInsideTheTouchline) {
    int found = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        SpaceBallScene sc(seed);
        sc.stage(-5.0f, 25.0f, 12.0f, 37.0f);
        for (const Ref<cSpaceBallResult>& r : sc.evaluate(spaceConfig())) {
            ++found;
            EXPECT_LE(std::fabs(r->target->vy), 34.0f + 1e-4f);
            EXPECT_LE(std::fabs(r->target->vx), 47.0f + 1e-4f);
        }
    }
    EXPECT_GT(found, 0);
}

TEST(SpaceBallSearch, TheSameListOnASecondEngineAndAfterARollback) {
    auto run = [](SpaceBallScene& sc, int& steps) {
        const int before = sc.s.seed();
        const auto points = pointsOf(sc.evaluate(spaceConfig()));
        steps = sc.s.stepsSince(before);
        return points;
    };
    SpaceBallScene a(29);
    a.s.saveForRollback();
    int stepsA = 0;
    const auto first = run(a, stepsA);
    ASSERT_FALSE(first.empty());
    EXPECT_GE(stepsA, 2);  // the speed range and the runner's offsets at least
    a.s.rollBack();
    a.refresh();
    int again = 0;
    EXPECT_EQ(run(a, again), first);
    EXPECT_EQ(again, stepsA);
    SpaceBallScene b(29);
    int stepsB = 0;
    EXPECT_EQ(run(b, stepsB), first);
    EXPECT_EQ(stepsB, stepsA);
}

TEST(SpaceBallSearch, InterceptSpeedsForALiftedBall) {
    SpaceBallScene sc;
    for (const auto& [pos, p] : sc.s.away->teamPos) p->maxInterceptSpeed = 1.0f;
    sc.s.away->SetSpaceBallInterceptSpeeds();
    for (const auto& [pos, p] : sc.s.away->teamPos) EXPECT_FLOAT_EQ(p->maxInterceptSpeed, 0.8f * p->maxSpeed(true));
}

TEST(TargettedPass, WhoTheBallInPlayIsMeantFor) {
    SpaceBallScene sc;
    cTeam* home = sc.s.home;
    cMatch* m = sc.s.m;
    // A plan's pass names its receiver and point.
    Ref<cPlan> plan = makeRef<cPlan>(subPlan::PASS);
    Ref<v3d> point = makeRef<v3d>(20.0f, 3.0f, 0.0f);
    plan->actions.push_back(makeRef<cActionPass>(sc.runner, point, m->matchSetup->kick.pass, cPlayer::Foot::RIGHT, true,
                                                 PlayerAnimation::NONE, false, 0));
    m->plan = plan;
    home->CalculateTargettedPassReceiver();
    EXPECT_TRUE(home->HasTargettedPass());
    EXPECT_EQ(home->targettedPassReciever, sc.runner);
    EXPECT_EQ(home->targettedPassPos.get(), point.get());

    // A ball into space for nobody still counts as a targeted ball, with no receiver.
    Ref<cPlan> space = makeRef<cPlan>(subPlan::SPACE_BALL);
    space->actions.push_back(makeRef<cActionSpaceball>(point, nullptr, 0.0f));
    m->plan = space;
    home->CalculateTargettedPassReceiver();
    EXPECT_TRUE(home->HasTargettedPass());
    EXPECT_EQ(home->targettedPassReciever, nullptr);

    // No plan: the player a ball that went out was meant for, met at his receive point.
    m->plan = nullptr;
    m->teamInPlay = TeamID::HOME;
    m->engineStateInfo = nullptr;
    m->prevEngineStateInfo = makeRef<cStateInfo>();
    m->prevEngineStateInfo->set("targetedPlayer", static_cast<std::int32_t>(99));  // nobody of that number
    m->nextEngineStateInfo = makeRef<cStateInfo>();
    m->nextEngineStateInfo->set("targetedPlayer", static_cast<std::int32_t>(sc.runner->playerNum));
    home->CalculateTargettedPassReceiver();
    EXPECT_TRUE(home->HasTargettedPass());
    EXPECT_EQ(home->targettedPassReciever, sc.runner);
    ASSERT_TRUE(home->targettedPassPos);
    const cRange pass = m->matchSetup->kick.pass;
    Ref<v3d> meets = sc.runner->receiveBallPos(m->ball->getPosition(0.0f), pass.min, pass.max, 0.0f);
    EXPECT_FLOAT_EQ(home->targettedPassPos->vx, meets->vx);
    EXPECT_FLOAT_EQ(home->targettedPassPos->vy, meets->vy);

    // Nothing at all.
    m->nextEngineStateInfo = nullptr;
    home->CalculateTargettedPassReceiver();
    EXPECT_FALSE(home->HasTargettedPass());
    EXPECT_EQ(home->targettedPassReciever, nullptr);
    EXPECT_FALSE(home->targettedPassPos);
}
