// The user's own ball into space: how one kick's outcome is scored, how the
// best of five is picked (lifted kicks and lobs weighed down, equal scores
// to the lowest index), how the input's power and curl shape the five kicks,
// the forced turnover, and the same kick on a second engine and after a
// rollback.
#include "support/SpaceBallScene.h"

#include "me/flow/cStateInfo.h"
#include "me/pitch/cBall.h"
#include "me/player/cActions.h"
#include "me/player/cPlayResult.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace ME;
using scene::SpaceBallScene;

namespace {

using CT = eConfigType;

Ref<cActionSpaceball> customBall(float x, float y, float power, v3d* curl = nullptr, bool turnover = false) {
    Ref<cActionSpaceball> a = makeRef<cActionSpaceball>(makeRef<v3d>(x, y, 0.0f), nullptr, 0.0f);
    a->customInput = true;
    a->speedRange = cRange(power, 30.0f);
    if (curl) a->curl = curl;
    a->forceTurnover = turnover;
    return a;
}

// The one-kick trial towards (x, y) with the candidates given.
SpaceballCustomResult trial(cPlayer* kicker, float x, float y, std::vector<cPlayer*> players) {
    SpaceballCustomData data(CT::Ground_Normal, makeRef<v3d>(x, y, 0.0f), cRange(20.0f, 33.0f), 0.06981317f,
                             makeRef<v3d>(), true, std::move(players), {true, true}, 0.15f, 0.1f);
    return kicker->GetCustomSpaceballScore(data);
}

}  // namespace

TEST(CustomSpaceBall, TheBestOfFiveKicks) {
    struct Case {
        const char* name;
        std::array<float, 5> scores;
        std::size_t chosen;
        std::array<float, 5> kept;
    } cases[] = {
        {"nobody reaches any kick: the lob", {-100, -100, -100, -100, -100}, 4, {-100, -100, -80, -80, -60}},
        {"only opponents reach it: the lob", {-50, -50, -50, -50, -50}, 4, {-50, -50, -40, -40, -30}},
        {"every kick contested, a team-mate first: a tie to the first", {0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}},
        {"equal after the weights: the lower index", {0, 8, 10, 0, 0}, 1, {0, 8, 8, 0, 0}},
        {"a clear best lifted kick", {10, 10, 20, 10, 10}, 2, {10, 10, 16, 8, 6}},
        {"the lob's weight can cost it the lead", {10, 10, 0, 0, 16}, 0, {10, 10, 0, 0, 9.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpaceBallScene sc;
        for (std::size_t i = 0; i < 5; ++i) sc.kicker->customSpaceballResults[i].score = c.scores[i];
        const SpaceballCustomResult& best = sc.kicker->GetHighestScoringCustomSpaceBall();
        EXPECT_EQ(&best, &sc.kicker->customSpaceballResults[c.chosen]);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(sc.kicker->customSpaceballResults[i].score, c.kept[i]);
    }
}

// One kick judged: nobody gets it, an opponent alone, a team-mate alone
// (his lead over the opponents, 10000 when none could reach it).
TEST(CustomSpaceBall, OneKickJudged) {
    SpaceBallScene sc;
    cPlayer* mate = sc.runner;
    cPlayer* opponent = sc.s.player(TeamID::AWAY, 9);
    sc.s.place(mate, 10.0f, 0.0f);
    sc.s.place(opponent, 10.0f, 30.0f);

    const SpaceballCustomResult none = trial(sc.kicker, 20.0f, 60.0f, {});
    EXPECT_FLOAT_EQ(none.score, -100.0f);
    EXPECT_EQ(none.configType, CT::Ground_Normal);
    ASSERT_TRUE(none.genResult);
    EXPECT_EQ(none.genResult->player0, nullptr);
    EXPECT_TRUE(none.config.fullDepth);
    ASSERT_TRUE(none.config.ballTarget);
    EXPECT_FLOAT_EQ(none.config.ballTarget->interceptPoint->vy, 60.0f);
    // Each trial is struck: the ball holds its flight.
    EXPECT_EQ(sc.s.m->ball->currentP3d.get(), none.config.projectile.get());

    EXPECT_FLOAT_EQ(trial(sc.kicker, 12.0f, 0.0f, {mate}).score, 10000.0f);
    EXPECT_FLOAT_EQ(trial(sc.kicker, 12.0f, 30.0f, {opponent}).score, -50.0f);
    const SpaceballCustomResult alone = trial(sc.kicker, 12.0f, 0.0f, {mate, opponent});
    EXPECT_EQ(alone.genResult->player0, mate);
    EXPECT_EQ(alone.score, alone.genResult->oppositionDelay);

    // An opponent who would get there a little later: the team-mate's lead is the score.
    sc.s.place(opponent, 11.0f, 2.0f);
    const SpaceballCustomResult ahead = trial(sc.kicker, 12.0f, 0.0f, {mate, opponent});
    ASSERT_TRUE(ahead.genResult);
    EXPECT_EQ(ahead.genResult->player0, mate);
    EXPECT_GT(ahead.score, 0.0f);
    EXPECT_LT(ahead.score, 10000.0f);
    EXPECT_EQ(ahead.score, ahead.genResult->oppositionDelay);
}

// The input's power scales the speed ranges from half to full; no curl on
// a short ball, so both kicks along the ground stay flat; a curled long
// ball takes the slower ranges along the ground and lifts off it.
TEST(CustomSpaceBall, PowerAndCurlShapeTheFiveKicks) {
    struct Case {
        const char* name;
        float x, y, power, curl;
        bool flat;
        std::array<cRange, 5> ranges;
    } cases[] = {
        {"power 0", 20.0f, 4.0f, 0.0f, 0.0f, true,
         {cRange(10, 16.5f), cRange(12.5f, 18), cRange(8.5f, 13), cRange(11, 15), cRange(8.5f, 13)}},
        {"power 1", 20.0f, 4.0f, 1.0f, 0.0f, true,
         {cRange(20, 33), cRange(25, 36), cRange(17, 26), cRange(22, 30), cRange(17, 26)}},
        {"a curled ball 4 m away", -1.0f, 0.0f, 1.0f, 5.0f, true,
         {cRange(20, 33), cRange(25, 36), cRange(17, 26), cRange(22, 30), cRange(17, 26)}},
        {"a curled ball 35 m away", 30.0f, 0.0f, 1.0f, 5.0f, false,
         {cRange(17, 26), cRange(22, 30), cRange(17, 26), cRange(22, 30), cRange(17, 26)}},
    };
    const std::array<float, 5> angles{0.06981317f, 0.06981317f, 0.12217305f, 0.12217305f, 0.17453292f};
    const std::array<float, 5> friction{0.15f, 0.15f, 0.2f, 0.2f, 0.25f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpaceBallScene sc;
        Ref<cActionSpaceball> a = customBall(c.x, c.y, c.power, makeRef<v3d>(c.curl, 0.0f, 0.0f));
        a->alongGround = !c.flat;  // the input's own choice plays no part
        sc.kicker->spaceBall(a);
        const std::vector<SpaceballCustomData>& data = sc.kicker->customSpaceballData;
        ASSERT_EQ(data.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(static_cast<std::size_t>(data[i].configType), i);
            EXPECT_EQ(sc.kicker->customSpaceballResults[i].configType, data[i].configType);
            EXPECT_NEAR(data[i].speedRange.min, c.ranges[i].min, 1e-4f);
            EXPECT_NEAR(data[i].speedRange.max, c.ranges[i].max, 1e-4f);
            EXPECT_FLOAT_EQ(data[i].launchAngle, angles[i]);
            EXPECT_FLOAT_EQ(data[i].groundFriction, friction[i]);
            EXPECT_EQ(data[i].stayFlat, i < 2 && c.flat);
            EXPECT_EQ(data[i].canHeader[0] && data[i].canHeader[1], true);
            // Both sides in the free-ball order: own slot 1, other slot 1 ...
            ASSERT_GE(data[i].players.size(), 2u);
            EXPECT_EQ(data[i].players[0], sc.s.home->teamPos.get(1));
            EXPECT_EQ(data[i].players[1], sc.s.away->teamPos.get(1));
        }
        // No curl within 5 m; the action's own curl is left as it was.
        const float d = v3d::dist(makeRef<v3d>(-5.0f, 0.0f, 0.0f), a->passPos);
        EXPECT_FLOAT_EQ(data[0].curl->vx, c.curl * std::clamp((d - 5.0f) / 25.0f, 0.0f, 1.0f));
        EXPECT_FLOAT_EQ(a->curl->vx, c.curl);
    }
}

// A forced turnover offers the ball to the opponents only, with one kick
// along the ground: a team-mate on the spot does not get it.
TEST(CustomSpaceBall, AForcedTurnoverGoesToTheOpponents) {
    SpaceBallScene sc;
    cPlayer* opponent = sc.s.player(TeamID::AWAY, 9);
    sc.s.place(sc.runner, 10.0f, 0.0f);
    sc.s.place(opponent, 10.0f, 8.0f);
    Ref<cPlayResult> r = sc.kicker->spaceBall(customBall(10.0f, 2.0f, 0.5f, nullptr, true));
    EXPECT_TRUE(sc.kicker->customSpaceballData.empty());
    EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
    EXPECT_EQ(r->playerOnBall, opponent->playerNum);
    EXPECT_EQ(r->action, actions::SPACE_BALL);
}

// The pick is the engine's own: the same state gives the same kick and the
// same draws on a second engine and when simulated again, ties included.
TEST(CustomSpaceBall, TheSameKickOnASecondEngineAndAfterARollback) {
    struct Outcome {
        std::size_t chosen;
        float t;
        std::int32_t state;
        TeamID team;
        std::int32_t onBall;
        int steps;
        bool operator==(const Outcome&) const = default;
    };
    auto play = [](SpaceBallScene& sc, float x, float y) {
        const int before = sc.s.seed();
        Ref<cPlayResult> r = sc.kicker->spaceBall(customBall(x, y, 0.6f));
        std::size_t chosen = 5;
        for (std::size_t i = 0; i < 5; ++i)
            if (sc.s.m->ball->currentP3d.get() == sc.kicker->customSpaceballResults[i].config.projectile.get())
                chosen = i;
        return Outcome{chosen, r->t, r->engineState, r->teamInPlay, r->playerOnBall, sc.s.stepsSince(before)};
    };
    struct Case {
        const char* name;
        float x, y;
    } cases[] = {{"to the runner", 18.0f, 4.0f}, {"into touch, nobody near", 10.0f, 60.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpaceBallScene a(41);
        a.s.saveForRollback();
        const Outcome first = play(a, c.x, c.y);
        ASSERT_LT(first.chosen, 5u);
        a.s.rollBack();
        a.refresh();
        EXPECT_EQ(play(a, c.x, c.y), first);
        SpaceBallScene b(41);
        EXPECT_EQ(play(b, c.x, c.y), first);
    }
    // Into touch nobody reaches any kick, and the lob is played.
    SpaceBallScene out;
    EXPECT_EQ(play(out, 10.0f, 60.0f).chosen, 4u);
}
