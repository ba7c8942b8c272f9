// The records of a dribble search and the opponent's verdict on a touch:
// how near he is, whether he can cut the touch off, how much room he
// leaves, how a tight shorter touch makes a longer one riskier; and the
// match's record of a dribble the user steers.
#include "support/PitchScene.h"

#include "me/geometry/cGameutil.h"
#include "me/interaction/MatchInputDribble.h"
#include "me/player/DribbleDirection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

struct ObstacleScene {
    ObstacleScene() {
        dribbler = s.player(TeamID::HOME, 8);
        opponent = s.player(TeamID::AWAY, 6);
        s.place(dribbler, 0.0f, 0.0f);
    }
    // The opponent at (x, y) moving at (vx, vy), compared with the dribbler.
    Ref<DribbleObstacle> obstacle(float x, float y, float vx = 0.0f, float vy = 0.0f, int options = 2) {
        s.place(opponent, x, y, vx, vy);
        Ref<DribbleObstacle> o = makeRef<DribbleObstacle>(opponent, options);
        o->CompareWithDribbler(makeRef<DribblerInfo>(dribbler, DribbleIntent::ADVANCE, 1, 0.0f), 1, 0.0f);
        o->CompareWithObjective(makeRef<v3d>(1.0f, 0.0f, 0.0f), 0.0f);
        o->CalculateDistanceScore(1.0f, 13.0f);
        return o;
    }
    // A touch of the given length along the option, from the dribbler.
    static Ref<DribbleKickOption> touch(DribbleDirectionOption& option, DribbleKickDistance length, float distance) {
        Ref<DribbleKickOption> k = makeRef<DribbleKickOption>(13.0f, &option, length);
        k->distance = distance;
        k->destination = v3d::scale(option.direction, distance, true);
        return k;
    }

    PitchScene s;
    cPlayer* dribbler = nullptr;
    cPlayer* opponent = nullptr;
};

Ref<DribbleDirectionOption> option(eDribbleDirections id, float x, float y) {
    return makeRef<DribbleDirectionOption>(id, v3d::normalize(makeRef<v3d>(x, y, 0.0f), false));
}

}  // namespace

TEST(DribbleRecords, NewRecordsStartAsTheSearchExpects) {
    Ref<DribbleDirection> dd = makeRef<DribbleDirection>(nullptr);
    EXPECT_EQ(dd->objectiveClarity, 1.0f);
    EXPECT_TRUE(dd->valid);
    Ref<DribbleDirectionOption> o = option(eDribbleDirections::LEFT, 0.0f, -1.0f);
    EXPECT_EQ(o->objectiveScore, 1.0f);
    EXPECT_EQ(o->horizontalScore, 1.0f);
    EXPECT_EQ(o->closestObstacleScore, 1.0f);
    EXPECT_EQ(o->distance, 1.0f);
    EXPECT_FALSE(o->chosen);
    Ref<DribbleKickOption> k = makeRef<DribbleKickOption>(13.0f, o.get(), DribbleKickDistance::FAR);
    EXPECT_EQ(k->score, 13.0f);
    EXPECT_EQ(k->parentOption, o.get());
    EXPECT_EQ(static_cast<int>(eDribbleDirections::FORWARD), -1);
    EXPECT_EQ(static_cast<int>(eDribbleDirections::TO_GOAL), 9);
    EXPECT_EQ(static_cast<int>(cPlayer::DribbleKickDistance::FAR), 2);
}

TEST(DribbleObstacleTest, WhereHeIsAndHowNearTheDribbler) {
    ObstacleScene sc;
    Ref<DribbleObstacle> o = sc.obstacle(7.0f, 0.0f);
    EXPECT_NEAR(o->distanceScore, 0.758f, 0.001f);  // ((7 - 1) / 12) ^ 0.4
    EXPECT_FLOAT_EQ(o->dist, 7.0f);
    // The direction runs from him to the dribbler.
    EXPECT_FLOAT_EQ(o->dribblerToObstacleDirection->vx, -7.0f);
    // Straight ahead of a dribbler attacking +x he stands right across the objective.
    EXPECT_FLOAT_EQ(o->objectiveAngleDifference, 1.0f);
    EXPECT_EQ(sc.obstacle(0.5f, 0.0f)->distanceScore, 0.0f);
    EXPECT_EQ(sc.obstacle(20.0f, 0.0f)->distanceScore, 1.0f);

    // For a side attacking -x everything is seen mirrored.
    sc.s.place(sc.dribbler, 10.0f, 5.0f, -2.0f, 0.0f);
    sc.s.place(sc.opponent, 6.0f, 5.0f);
    Ref<DribbleObstacle> m = makeRef<DribbleObstacle>(sc.opponent, 1);
    m->CompareWithDribbler(makeRef<DribblerInfo>(sc.dribbler, DribbleIntent::ADVANCE, -1, 0.0f), -1, 0.0f);
    EXPECT_FLOAT_EQ(m->pos->vx, -6.0f);
    EXPECT_FLOAT_EQ(m->pos->vy, -5.0f);
    EXPECT_FLOAT_EQ(m->dribbler->vel->vx, 2.0f);
}

TEST(DribbleObstacleTest, TouchesOutOfPlayScoreAlmostNothing) {
    ObstacleScene sc;
    Ref<DribbleObstacle> o = sc.obstacle(-10.0f, 0.0f);
    struct Case {
        const char* what;
        eDribbleDirections id;
        float x, y;
        float expected;  // negative: assessed normally
    };
    const std::array<Case, 5> cases{{
        {"backwards, 38 m out", eDribbleDirections::BACKWARDS, 0.0f, 38.0f, -1.0f},
        {"forward, 38 m out", eDribbleDirections::FORWARD, 0.0f, 38.0f, -1.0f},
        {"sideways, 38 m out", eDribbleDirections::LEFT, 0.0f, 38.0f, 0.01f},
        {"backwards, beyond the line", eDribbleDirections::BACKWARDS, 0.0f, 39.5f, 0.01f},
        {"two metres from a goal line", eDribbleDirections::FORWARD, 50.5f, 0.0f, 0.01f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<DribbleDirectionOption> opt = option(c.id, 1.0f, 0.0f);
        o->CompareAngleToOption(*opt);
        Ref<DribbleKickOption> k = makeRef<DribbleKickOption>(13.0f, opt.get(), DribbleKickDistance::CLOSE);
        k->distance = 2.0f;
        k->destination = makeRef<v3d>(c.x, c.y, 0.0f);
        o->CalculateKickResult(*k, 0);
        if (c.expected < 0.0f) EXPECT_GT(k->kickScore, 1.0f);
        else EXPECT_FLOAT_EQ(k->kickScore, c.expected);
        EXPECT_FALSE(k->intercepted);
    }
}

TEST(DribbleObstacleTest, AnOpponentRunningAcrossCutsOffThatTouchOnly) {
    ObstacleScene sc;
    // Ahead and to the right, running across the dribbler's way at 6 m/s.
    Ref<DribbleObstacle> o = sc.obstacle(3.0f, 3.0f, 0.0f, -6.0f, 2);
    Ref<DribbleDirectionOption> ahead = option(eDribbleDirections::FORWARD, 1.0f, 0.0f);
    Ref<DribbleDirectionOption> away = option(eDribbleDirections::LEFT, 0.0f, -1.0f);
    o->CompareAngleToOption(*ahead);
    Ref<DribbleKickOption> cut = ObstacleScene::touch(*ahead, DribbleKickDistance::AVERAGE, 5.0f);
    o->CalculateKickResult(*cut, 0);
    EXPECT_TRUE(cut->intercepted);
    EXPECT_FLOAT_EQ(cut->kickScore, 0.01f);
    // The prediction of where he will be is kept for the other directions.
    ASSERT_TRUE(o->KickPos()[1]);
    const float predictedY = o->KickPos()[1]->vy;
    EXPECT_LT(predictedY, 0.0f);

    o->CompareAngleToOption(*away);
    Ref<DribbleKickOption> clear = ObstacleScene::touch(*away, DribbleKickDistance::AVERAGE, 5.0f);
    o->CalculateKickResult(*clear, 1);
    EXPECT_FALSE(clear->intercepted);
    EXPECT_GT(clear->kickScore, 0.01f);
    EXPECT_EQ(o->KickPos()[1]->vy, predictedY);
    EXPECT_TRUE(o->KickInterecepted()[1 + 3 * 0]);
    EXPECT_FALSE(o->KickInterecepted()[1 + 3 * 1]);
}

TEST(DribbleObstacleTest, AnOpponentRunningWithTheTouchIsNeverTestedForTheCut) {
    ObstacleScene sc;
    // Level with the ball's path, running the same way: his path would
    // cross the touch's if he were tested.
    Ref<DribbleObstacle> o = sc.obstacle(2.0f, 1.0f, 6.0f, -3.0f);
    Ref<DribbleDirectionOption> ahead = option(eDribbleDirections::FORWARD, 1.0f, 0.0f);
    o->CompareAngleToOption(*ahead);
    EXPECT_LT(o->velAngleDifference, 0.35f);
    Ref<DribbleKickOption> k = ObstacleScene::touch(*ahead, DribbleKickDistance::FAR, 5.0f);
    o->CalculateKickResult(*k, 0);
    EXPECT_FALSE(k->intercepted);
    EXPECT_TRUE(cGameutil::AreLinesIntersecting(o->dribbler->pos, k->destination, o->pos, o->KickPos()[2], true));
    // The room he leaves: the nearer of where he is and where he will be.
    const float now = v3d::dist(k->destination, o->pos);
    const float then = v3d::dist(k->destination, o->KickPos()[2]);
    EXPECT_FLOAT_EQ(k->kickScore, std::min(now, then));
    EXPECT_FLOAT_EQ(k->kickTowardsOpponent, 1.0f - o->posAngleDifference);
}

TEST(DribbleKickRisk, ATightShortTouchMakesTheLongerOneRiskier) {
    Ref<DribbleDirectionOption> opt = option(eDribbleDirections::FORWARD, 1.0f, 0.0f);
    Ref<DribbleKickOption> close = ObstacleScene::touch(*opt, DribbleKickDistance::CLOSE, 1.0f);
    Ref<DribbleKickOption> average = ObstacleScene::touch(*opt, DribbleKickDistance::AVERAGE, 2.0f);
    close->kickScore = 2.0f;
    close->AssessKickRisk(0, {});
    EXPECT_FLOAT_EQ(close->score, 2.0f);
    average->kickScore = 6.0f;
    average->kickTowardsOpponent = 1.0f;
    const std::array<DribbleKickOption*, 1> shorter{close.get()};
    average->AssessKickRisk(1, shorter);
    EXPECT_NEAR(average->score, 2.0f * std::pow(0.5f, 0.25f), 1e-5f);  // 1.68
    EXPECT_NEAR(average->score, 1.68f, 0.005f);

    // Away from the opponent the risk is not passed on.
    Ref<DribbleKickOption> sideways = ObstacleScene::touch(*opt, DribbleKickDistance::AVERAGE, 2.0f);
    sideways->kickScore = 6.0f;
    sideways->kickTowardsOpponent = 0.0f;
    sideways->AssessKickRisk(1, shorter);
    EXPECT_FLOAT_EQ(sideways->score, 6.0f);

    // The far touch looks at the tighter of the two shorter ones, the first on a tie.
    Ref<DribbleKickOption> far = ObstacleScene::touch(*opt, DribbleKickDistance::FAR, 4.0f);
    average->score = 1.0f;
    far->kickScore = 8.0f;
    far->kickTowardsOpponent = 1.0f;
    const std::array<DribbleKickOption*, 2> both{close.get(), average.get()};
    far->AssessKickRisk(2, both);
    EXPECT_NEAR(far->score, std::pow(0.5f, 0.25f) * 1.0f, 1e-5f);
}

TEST(DribbleKickRisk, TheTouchKeepsTheWorstVerdict) {
    Ref<DribbleDirectionOption> opt = option(eDribbleDirections::FORWARD, 1.0f, 0.0f);
    Ref<DribbleKickOption> k = ObstacleScene::touch(*opt, DribbleKickDistance::CLOSE, 2.0f);
    for (float verdict : {5.0f, 3.0f, 20.0f}) {
        k->kickScore = verdict;
        k->AssessKickRisk(0, {});
    }
    EXPECT_FLOAT_EQ(k->score, 3.0f);
    Ref<DribbleKickOption> roomy = ObstacleScene::touch(*opt, DribbleKickDistance::CLOSE, 2.0f);
    roomy->kickScore = 30.0f;
    roomy->AssessKickRisk(0, {});
    EXPECT_FLOAT_EQ(roomy->score, 13.0f);  // never above where it started
}

TEST(UserDribble, TheMatchKeepsACopyOfTheTargetUntilTheDribbleEnds) {
    PitchScene s;
    cPlayer* p = s.player(TeamID::AWAY, 9);
    EXPECT_FALSE(s.m->DribbleInfo_.InDribble);
    MatchInputDribble input(41.0f, makeRef<v3d>(1.0f, 0.0f, 0.0f), makeRef<v3d>(-20.0f, 8.0f, 0.0f), 1.0f);
    s.m->DribbleInfo_.StartDribble(p, &input, 40.5f);
    const DribbleInfo& d = s.m->DribbleInfo_;
    EXPECT_TRUE(d.InDribble);
    EXPECT_EQ(d.TeamInPlay, TeamID::AWAY);
    EXPECT_EQ(d.PlayerNum, p->playerNum);
    EXPECT_EQ(d.StartTime, 40.5f);
    ASSERT_TRUE(d.Destination);
    EXPECT_EQ(d.Destination->vx, -20.0f);
    EXPECT_EQ(d.Destination->vy, 8.0f);
    input.target.vx = 0.0f;
    EXPECT_EQ(d.Destination->vx, -20.0f);
    s.m->DribbleInfo_.EndDribble();
    EXPECT_FALSE(d.InDribble);
}
