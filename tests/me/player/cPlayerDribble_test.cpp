// One touch of a dribble: where the ball goes, which dribbles meet a
// challenge, the duel between dribbler and tackler at equal, double and
// half skill and against a keeper, a tackler who simply takes the ball, a
// slide tackle, a touch out of play, the dribble chain, and the same draws
// on a second engine and after a rollback.
#include "support/NotBuiltYet.h"
#include "support/PitchScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cFoul.h"
#include "me/player/cPlayResult.h"
#include "me/setup/MatchdayData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::PitchScene;

namespace {

struct DribbleScene {
    explicit DribbleScene(int seed = 11) : s(seed) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        p = s.player(TeamID::HOME, 8);
        tackler = s.player(TeamID::AWAY, 6);
        s.m->playerOnBall = p->playerNum;
        s.m->prevPlayerOnBall = p->playerNum;
        p->attributes->strength.value = 1.0f;  // never knocked over
        p->freshness = 1.0f;
    }
    // The dribbler at (x, y) moving at (vx, vy) with the ball at his feet.
    void dribblerAt(float x, float y, float vx = 0.0f, float vy = 0.0f) {
        s.place(p, x, y, vx, vy);
        s.stageBall(makeRef<v3d>(x, y, 0.0f));
    }
    Ref<cPlayResult> dribble(v3d* direction, DribbleIntent intent = DribbleIntent::ADVANCE, float distance = 1.0f) {
        Ref<cActionDribble> a = makeRef<cActionDribble>(direction);
        a->intent = intent;
        a->distance = distance;
        return p->dribble(a);
    }
    static Ref<v3d> dir(float x, float y) { return v3d::normalize(makeRef<v3d>(x, y, 0.0f), false); }
    Ref<v3d> ballDirection() const {
        Ref<v3d> v = s.m->ball->getVelocity(0.01f);
        v->vz = 0.0f;
        return v3d::normalize(v, false);
    }

    PitchScene s;
    cPlayer* p = nullptr;
    cPlayer* tackler = nullptr;
};

// The next n-th draw of a generator with this seed (1 = the next one).
float drawAt(int seed, int n) {
    cRand probe(seed);
    float u = 0.0f;
    for (int i = 0; i < n; ++i) u = probe.Float();
    return u;
}

class Multiplayer {
public:
    explicit Multiplayer(bool on) : was(MatchdayData::isMultiplayerMatch) { MatchdayData::isMultiplayerMatch = on; }
    ~Multiplayer() { MatchdayData::isMultiplayerMatch = was; }

private:
    bool was;
};

}  // namespace

TEST(Dribble, WithoutADirectionHeHeadsUpfieldOrForGoal) {
    DribbleScene sc;
    struct Case {
        const char* what;
        cPlayer* who;
        float x, y;
        float ex, ey;  // expected direction
    };
    cPlayer* away = sc.s.player(TeamID::AWAY, 9);
    const float len = std::sqrt(22.0f * 22.0f + 10.0f * 10.0f);
    const Case cases[] = {
        {"home, 30 m up", sc.p, 30.0f, 10.0f, 22.0f / len, -10.0f / len},
        {"home, 20 m up", sc.p, 20.0f, 10.0f, 1.0f, 0.0f},
        {"away, 30 m up", away, -30.0f, 10.0f, -22.0f / len, -10.0f / len},
        {"away, 20 m up", away, -20.0f, 10.0f, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sc.s.place(c.who, c.x, c.y);
        sc.s.stageBall(makeRef<v3d>(c.x, c.y, 0.0f));
        c.who->attributes->strength.value = 1.0f;
        Ref<cPlayResult> r = c.who->dribble(makeRef<cActionDribble>(nullptr));
        EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
        EXPECT_EQ(r->action, actions::DRIBBLE);
        EXPECT_EQ(r->playerOnBall, c.who->playerNum);
        Ref<v3d> d = sc.ballDirection();
        EXPECT_NEAR(d->vx, c.ex, 1e-4f);
        EXPECT_NEAR(d->vy, c.ey, 1e-4f);
    }
}

// Running against the direction he half-turns with a half-metre touch along
// the bisector: the only draws before the checks are the clamp's.
TEST(Dribble, TurningBackIsAShortTouchWithoutItsVariation) {
    DribbleScene sc;
    sc.dribblerAt(0.0f, 0.0f, -4.0f, -4.0f);
    int before = sc.s.seed();
    Ref<cPlayResult> r = sc.dribble(DribbleScene::dir(0.0f, 1.0f), DribbleIntent::ADVANCE, 5.0f);
    EXPECT_EQ(sc.s.stepsSince(before), 2);  // the clamp, then the clean touch's
    // Half-way between his run, (-1, -1) / sqrt 2, and the direction, (0, 1).
    const float bx = -std::sqrt(0.5f), by = 1.0f - std::sqrt(0.5f);
    Ref<v3d> d = sc.ballDirection();
    EXPECT_NEAR(d->vx, bx / std::hypot(bx, by), 1e-4f);
    EXPECT_NEAR(d->vy, by / std::hypot(bx, by), 1e-4f);
    Ref<v3d> at = sc.s.m->ball->getPosition(r->t);
    EXPECT_NEAR(std::hypot(at->vx, at->vy), 0.5f, 0.1f);
    EXPECT_EQ(r->t, sc.p->run->stop);

    // Running along it he pushes the ball on: the touch's variation as well.
    sc.dribblerAt(0.0f, 0.0f, 0.0f, 6.0f);
    before = sc.s.seed();
    r = sc.dribble(DribbleScene::dir(0.0f, 1.0f), DribbleIntent::ADVANCE, 5.0f);
    EXPECT_EQ(sc.s.stepsSince(before), 3);
    at = sc.s.m->ball->getPosition(r->t);
    EXPECT_GT(at->vy, 0.3f * 6.0f + 5.0f * 0.69f);  // the touch, given the variation
}

TEST(Dribble, APerfectFreshDribblerTouchesTheBallTheSameEveryTime) {
    DribbleScene sc;
    sc.p->attributes->dribbling.value = 1.0f;
    sc.p->freshness = 1.0f;
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(sc.p->DribbleKickVariation(), 1.0f);
    sc.p->attributes->dribbling.value = 0.0f;
    sc.p->freshness = 0.0f;
    for (int seed : {3, 17, 99}) {
        sc.s.engine->rand->setSeed(seed);
        const float r = drawAt(seed, 1);
        EXPECT_FLOAT_EQ(sc.p->DribbleKickVariation(), 1.0f + 0.5f * 2.0f * (r - 0.5f));
    }
}

// A slow or holding dribble is only challenged inside the box he attacks.
TEST(Dribble, SlowAndHoldingDribblesAreChallengedOnlyInTheBox) {
    DribbleScene sc;
    sc.p->attributes->dribbling.value = 0.0f;    // the tackler always wins a duel
    sc.tackler->attributes->tackling.value = 1.0f;
    struct Case {
        const char* what;
        float x;
        DribbleIntent intent;
        std::int32_t state;
    };
    const Case cases[] = {
        {"slow, midfield", 0.0f, DribbleIntent::SLOW, engineStates::PLAYER_IN_CONTROL},
        {"holding, midfield", 0.0f, DribbleIntent::HOLD, engineStates::PLAYER_IN_CONTROL},
        {"advancing, midfield", 0.0f, DribbleIntent::ADVANCE, engineStates::INTERCEPT},
        {"slow, in the box", 40.0f, DribbleIntent::SLOW, engineStates::INTERCEPT},
        {"holding, in the box", 40.0f, DribbleIntent::HOLD, engineStates::INTERCEPT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sc.dribblerAt(c.x, 0.0f);
        sc.s.place(sc.tackler, c.x + 0.5f, 0.0f);
        Ref<cPlayResult> r = sc.dribble(DribbleScene::dir(1.0f, 0.0f), c.intent, 1.0f);
        EXPECT_EQ(r->engineState, c.state);
        if (c.state == engineStates::INTERCEPT) {
            EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
            EXPECT_EQ(r->playerOnBall, sc.tackler->playerNum);
            EXPECT_EQ(r->action, actions::INTERCEPT);
            EXPECT_EQ(r->engineStateInfo->getString("type"), "tackle");
            EXPECT_TRUE(r->engineStateInfo->has("interceptVel"));
            EXPECT_TRUE(sc.s.m->fiftyFiftyState);
            // The winner decides next in his defending set, with the ball his.
            EXPECT_EQ(sc.tackler->playerDecisions, sc.tackler->defendingPlayerDecisions);
            EXPECT_EQ(sc.tackler->prevDecisionSet, eDecisionSet::DEFENDING);
            EXPECT_EQ(sc.tackler->playerDecisions->decisionTime, sc.s.m->time);
            const cDecisionResult& intercept = *sc.tackler->playerDecisions->results.at(
                static_cast<std::size_t>(eDefensiveDecisions::INTERCEPT));
            EXPECT_EQ(intercept.State(), eDecisionState::COMPLETED);
            EXPECT_EQ(intercept.scoreData.score, 1.0f);
        } else {
            EXPECT_EQ(r->teamInPlay, TeamID::HOME);
            EXPECT_EQ(r->playerOnBall, sc.p->playerNum);
        }
        sc.s.m->fiftyFiftyState = false;
    }
}

// The duel: the tackler wins with probability 0.435 at equal weighted
// skills, 0.190 when the dribbler's is twice his, 0.708 when his is twice
// the dribbler's; a keeper tackles with his one-on-ones + 0.3 against a
// fifth of the dribbler's skill. Over many seeds the duel's draw decides
// exactly at that chance.
TEST(DribbleDuel, TheTacklersChanceAtEqualDoubleAndHalfSkill) {
    DribbleScene sc;
    PitchScene::tactics(sc.s.away).tacklingstyle.value = 3;  // no style bonus
    struct Case {
        const char* what;
        int tacklerPos;
        float dribbling, tackling, oneOnOnes;
        float chance;
    };
    const Case cases[] = {
        {"equal", 6, 1.0f, 1.0f, 0.0f, 0.435f},
        {"dribbler twice as good", 6, 1.0f, 0.5f, 0.0f, 0.190f},
        {"tackler twice as good", 6, std::pow(0.5f, 1.0f / 1.5f), 1.0f, 0.0f, 0.708f},
        // 0.2 x 1 against 0.1 + 0.3: the keeper is twice as good.
        {"a keeper", 1, 1.0f, 0.0f, 0.1f, 0.708f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cPlayer* X = sc.s.player(TeamID::AWAY, c.tacklerPos);
        sc.p->attributes->dribbling.value = c.dribbling;
        X->attributes->tackling.value = c.tackling;
        X->attributes->oneOnOnes.value = c.oneOnOnes;
        int won = 0;
        int kept = 0;
        for (int seed = 1000; seed < 1060; ++seed) {
            sc.dribblerAt(0.0f, 0.0f, 4.0f, 0.0f);
            sc.s.place(X, 1.5f, 0.0f);
            sc.s.engine->rand->setSeed(seed);
            // The touch's variation, the clamp, the tackle type, then the duel.
            const float u = drawAt(seed, 4);
            Ref<cPlayResult> r = sc.dribble(DribbleScene::dir(1.0f, 0.0f), DribbleIntent::ADVANCE, 1.0f);
            ASSERT_TRUE(X->moved) << "no duel at seed " << seed;
            // Within the float rounding of the chance itself, either outcome is fine.
            if (std::fabs(u - c.chance) < 0.0005f) continue;
            const bool tacklerWins = u <= c.chance;
            EXPECT_EQ(r->engineState, tacklerWins ? engineStates::INTERCEPT : engineStates::PLAYER_IN_CONTROL)
                << "seed " << seed << " draw " << u;
            EXPECT_EQ(r->playerOnBall, tacklerWins ? X->playerNum : sc.p->playerNum);
            (tacklerWins ? won : kept) += 1;
        }
        EXPECT_GT(won, 0);
        EXPECT_GT(kept, 0);
        sc.s.place(X, 0.0f, 700.0f);
    }
}

// A tackler who meets the ball far from the dribbler simply takes it; the
// challenge is still judged when they closed at 8 m/s or more, or in an
// online match. The next state starts with the ball at his feet, so he runs
// to meet it there, whatever his run before.
TEST(DribbleDuel, AFarInterceptionIsTakenWithoutADuel) {
    DribbleScene sc;
    struct Case {
        const char* what;
        float tacklerVx, tacklerVy;
        bool online;
        bool judged;
    };
    const Case cases[] = {
        {"running at him", -8.0f, 0.0f, false, true},
        {"standing", 0.0f, 0.0f, false, false},
        {"standing, online", 0.0f, 0.0f, true, true},
        {"running across", 0.0f, 6.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Multiplayer online(c.online);
        // A long touch from a standstill: the ball is well ahead of him when it reaches the tackler.
        sc.dribblerAt(0.0f, 0.0f);
        sc.s.place(sc.tackler, 5.0f, 0.0f, c.tacklerVx, c.tacklerVy);
        const int before = sc.s.seed();
        Ref<cPlayResult> r = sc.dribble(DribbleScene::dir(1.0f, 0.0f), DribbleIntent::ADVANCE, 12.0f);
        Ref<v3d> ballThen = sc.s.m->ball->getPosition(r->t);
        EXPECT_GT(v3d::dist(ballThen, sc.p->getPosition(r->t)), 2.5f);
        EXPECT_LT(v3d::dist(sc.tackler->getPosition(r->t), ballThen), 0.2f);
        EXPECT_EQ(r->engineState, engineStates::INTERCEPT);
        EXPECT_EQ(r->playerOnBall, sc.tackler->playerNum);
        ASSERT_TRUE(r->engineStateInfo);
        EXPECT_EQ(r->engineStateInfo->has("checkFoul"), c.judged);
        if (c.judged) {
            const Ref<cFoul>& foul = std::get<Ref<cFoul>>(*r->engineStateInfo->find("checkFoul"));
            EXPECT_EQ(foul->type, tackleTypes::NONE);
            EXPECT_EQ(foul->tackledPlayer, sc.p);
            EXPECT_EQ(foul->tackler, sc.tackler);
        }
        // Variation, clamp, the fall chance, the tackler's animation.
        EXPECT_EQ(sc.s.stepsSince(before), 4);
    }
}

// An opponent already sliding in reaches the ball first: his slide decides,
// with the foul check pending, and the dribbler goes down.
TEST(Dribble, ASlideTackleDecidesTheDribble) {
    DribbleScene sc;
    sc.dribblerAt(0.0f, 0.0f, 4.0f, 0.0f);
    sc.s.place(sc.tackler, 1.2f, 0.3f);
    sc.tackler->setIndependent(indyTypes::SLIDING, 0.0f, 2.0f);
    sc.p->dribbleChain = 0.0f;
    Ref<cPlayResult> r;
    RUN_OR_SKIP_NOT_BUILT(r = sc.dribble(DribbleScene::dir(1.0f, 0.0f), DribbleIntent::ADVANCE, 2.0f));
    EXPECT_EQ(r->engineState, engineStates::SLIDING_TACKLE);
    EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
    EXPECT_EQ(r->playerOnBall, sc.tackler->playerNum);
    ASSERT_TRUE(r->engineStateInfo);
    EXPECT_EQ(r->engineStateInfo->getInt("tackleLoser"), sc.p->playerNum);
    EXPECT_EQ(r->engineStateInfo->getString("type"), "tackle");
    const Ref<cFoul>& foul = std::get<Ref<cFoul>>(*r->engineStateInfo->find("checkFoul"));
    EXPECT_EQ(foul->type, tackleTypes::SLIDE);
    EXPECT_EQ(foul->tackler, sc.tackler);
    EXPECT_EQ(sc.p->getIndyType(0.1f), indyTypes::FALLING);
    EXPECT_TRUE(sc.s.m->fiftyFiftyState);
    EXPECT_EQ(sc.p->dribbleChain, 0.0f);  // a dribble that ends in a slide tackle is not counted
}

// A touch over the touchline ends, at the crossing, in the dead-ball state
// with the dribbler's side recorded in play; kept in, play goes on.
TEST(Dribble, ATouchOverTheLineEndsInTheDeadBallState) {
    DribbleScene sc;
    sc.p->attributes->dribbling.value = 1.0f;  // kept in on a draw below 0.6
    int outSeed = -1, inSeed = -1;
    for (int seed = 1; seed < 200 && (outSeed < 0 || inSeed < 0); ++seed) {
        if (drawAt(seed, 2) >= 0.6f) {
            if (outSeed < 0) outSeed = seed;
        } else if (inSeed < 0) {
            inSeed = seed;
        }
    }
    ASSERT_GT(outSeed, 0);
    ASSERT_GT(inSeed, 0);

    sc.dribblerAt(0.0f, 37.0f, 0.0f, 3.0f);
    sc.s.engine->rand->setSeed(outSeed);
    Ref<cPlayResult> out = sc.dribble(DribbleScene::dir(0.0f, 1.0f), DribbleIntent::ADVANCE, 4.0f);
    EXPECT_EQ(out->engineState, engineStates::OUT_OF_PLAY);
    EXPECT_EQ(out->teamInPlay, TeamID::HOME);
    EXPECT_EQ(out->action, actions::DRIBBLE);
    EXPECT_LT(out->t, sc.p->run->stop);
    EXPECT_NEAR(sc.s.m->ball->getPosition(out->t)->vy, 39.0f, 0.2f);

    sc.dribblerAt(0.0f, 37.0f, 0.0f, 3.0f);
    sc.s.engine->rand->setSeed(inSeed);
    Ref<cPlayResult> kept = sc.dribble(DribbleScene::dir(0.0f, 1.0f), DribbleIntent::ADVANCE, 4.0f);
    EXPECT_EQ(kept->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_NEAR(sc.s.m->ball->getPosition(kept->t)->vy, 38.0f, 0.1f);
}

TEST(Dribble, EveryDribbleAddsToTheChain) {
    DribbleScene sc;
    sc.dribblerAt(0.0f, 0.0f, 3.0f, 0.0f);
    sc.p->dribbleChain = 0.0f;
    Ref<cPlayResult> r = sc.dribble(DribbleScene::dir(1.0f, 0.0f), DribbleIntent::SLOW, 1.0f);
    EXPECT_FLOAT_EQ(sc.p->dribbleChain, r->t / 3.0f);
    const float before = sc.p->dribbleChain;
    sc.dribblerAt(0.0f, 0.0f, 3.0f, 0.0f);
    r = sc.dribble(DribbleScene::dir(1.0f, 0.0f), DribbleIntent::ADVANCE, 1.0f);
    EXPECT_FLOAT_EQ(sc.p->dribbleChain, before + 0.5f * r->t / 3.0f);
}

// A challenged dribble draws for the touch, the tackle type, the duel and
// the animations: the same draws after a rollback and on a second engine.
TEST(DribbleReplay, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    struct Outcome {
        std::int32_t state;
        int onBall;
        float t;
        float bx, by;
        int steps;
        int seedAfter;
    };
    auto run = [](DribbleScene& sc) {
        sc.p->attributes->dribbling.value = 0.8f;
        sc.tackler->attributes->tackling.value = 0.8f;
        sc.dribblerAt(10.0f, -5.0f, 4.0f, 1.0f);
        sc.s.place(sc.tackler, 11.5f, -4.6f, -1.0f, 0.0f);
        const int before = sc.s.seed();
        Ref<cPlayResult> r = sc.dribble(DribbleScene::dir(1.0f, 0.2f), DribbleIntent::TAKE_ON, 2.0f);
        Ref<v3d> b = sc.s.m->ball->getPosition(r->t);
        return Outcome{r->engineState, r->playerOnBall, r->t, b->vx, b->vy, sc.s.stepsSince(before), sc.s.seed()};
    };
    auto same = [](const Outcome& a, const Outcome& b) {
        EXPECT_EQ(a.state, b.state);
        EXPECT_EQ(a.onBall, b.onBall);
        EXPECT_EQ(a.t, b.t);
        EXPECT_EQ(a.bx, b.bx);
        EXPECT_EQ(a.by, b.by);
        EXPECT_EQ(a.steps, b.steps);
        EXPECT_EQ(a.seedAfter, b.seedAfter);
    };
    Outcome first{};
    {
        DribbleScene a(37);
        a.s.saveForRollback();
        const int seed = a.s.seed();
        first = run(a);
        EXPECT_GE(first.steps, 5);
        a.s.rollBack();
        EXPECT_EQ(a.s.seed(), seed);
        same(first, run(a));
    }
    DribbleScene b(37);
    same(first, run(b));
}
