// Striking a shot: a shot resolved into a goal, a save in flight or by a
// dive, a block, the woodwork and a miss, with their keys; forced misses,
// penalties and wide shots that are never blocked, the user's shot, the
// error left by the time the defence needs, curl, the shot animation, the
// shooter's confidence, and the same draws on a second engine and after a
// rollback.
#include "support/ShotScene.h"

#include "me/flow/cStateInfo.h"
#include "me/player/cPlayerActions.h"
#include "me/setup/MatchDebugSettings.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace ME;
using scene::ShotScene;
using specialShotTypes = cSoccerEngine::specialShotTypes;

namespace {

Ref<v3d> endOf(const cPlayResult& r) { return r.engineStateInfo->getV3d("shotEndPos"); }

// The debug switches are process-wide settings: each test puts them back.
struct DebugSwitch {
    bool& flag;
    bool before;
    DebugSwitch(bool& f, bool value) : flag(f), before(f) { flag = value; }
    ~DebugSwitch() { flag = before; }
};

}  // namespace

TEST(Shot, AGoalWithItsKeys) {
    ShotScene t;
    t.ballAt(40.0f, 0.0f);
    Ref<cPlayResult> r = t.shoot();
    EXPECT_EQ(r->engineState, engineStates::GOAL);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
    EXPECT_EQ(r->playerOnBall, t.shooter->playerNum);
    EXPECT_EQ(r->action, actions::SHOOT);
    const cStateInfo& info = *r->engineStateInfo;
    EXPECT_EQ(info.getString("type"), "deadBall");
    EXPECT_TRUE(info.getBool("shotOnTarget"));
    EXPECT_FALSE(info.getBool("shotBlocked"));
    EXPECT_FALSE(info.has("shotInfo"));
    EXPECT_FLOAT_EQ(info.getV3d("shooterPosition")->vx, 40.0f);
    EXPECT_NEAR(endOf(*r)->vx, 52.0f, 1e-3f);
    ASSERT_EQ(t.s.m->goalsScored.size(), 1u);
    // The state that was shot in keeps the aim for the presentation.
    const cStateInfo& now = *t.s.m->engineStateInfo;
    EXPECT_EQ(now.getString("type"), "shot");
    EXPECT_FLOAT_EQ(now.getV3d("aimPos")->vx, 52.0f);
    EXPECT_EQ(now.getInt("shotTaker"), t.shooter->playerNum);
    EXPECT_EQ(now.getEnum("shotType", eInfoDictionaryTypes::shotTypes),
              static_cast<std::int32_t>(cSoccerEngine::shotTypes::PLACED));
}

TEST(Shot, TheShooterTurnsAfterTheBall) {
    ShotScene t;
    t.ballAt(40.0f, 12.0f);
    Ref<cPlayResult> r = t.shoot();
    const float towards = cRot::vectorToAngle(t.shooter->getPosition(0.0f), endOf(*r));
    ASSERT_GT(std::fabs(cRot::clamp(towards - 1.5707964f)), 0.5f);
    EXPECT_NEAR(t.shooter->rot->angle(3.0f), towards, 1e-3f);
}

TEST(Shot, TheKeeperInTheWayTakesItInFlight) {
    ShotScene t;
    t.ballAt(40.0f, 0.0f);
    t.keeperAt(51.5f, 0.0f);
    t.userShot(52.0f, 0.0f, 1.0f, 0.5f);
    Ref<cPlayResult> r = t.shoot();
    EXPECT_EQ(r->engineState, engineStates::KEEPER_MAKING_SAVE);
    EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
    EXPECT_EQ(r->playerOnBall, t.keeper->playerNum);
    EXPECT_EQ(r->action, actions::SHOOT);
    const cStateInfo& info = *r->engineStateInfo;
    EXPECT_EQ(info.getString("type"), "shot");
    EXPECT_TRUE(info.getBool("showBallTrail"));
    EXPECT_FALSE(info.getBool("shotBlocked"));
    EXPECT_TRUE(info.getBool("shotOnTarget"));
    EXPECT_FLOAT_EQ(info.getV3d("shotPos")->vx, 40.0f);
    const auto& players = std::get<std::vector<cPlayerID>>(*info.find("players"));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].playerNum, t.shooter->playerNum);
    EXPECT_EQ(players[1].playerNum, t.s.m->prevPlayerOnBall);
    EXPECT_EQ(t.keeper->getIndyType(0.0f), indyTypes::DIVING);
    // He is where the ball is when he takes it: within his reach on its way.
    EXPECT_LT(v3d::distXY(t.keeper->getPosition(r->t), t.s.m->ball->getPosition(r->t)),
              t.keeper->getFlatTolerance());
}

TEST(Shot, AKeepersDiveSavesAHighShotNearHim) {
    ShotScene t;
    t.ballAt(40.0f, 0.0f);
    t.keeperAt(51.5f, 0.0f);
    // A keeper who reaches 1 m either side on the ball's way (no marking):
    // the shot passes him half a metre out and 2.2 m up, and he dives.
    t.keeper->attributes->marking.value = 0.0f;
    t.userShot(52.0f, 0.5f, 2.2f, 0.5f);
    Ref<cPlayResult> r = t.shoot();
    ASSERT_EQ(r->engineState, engineStates::KEEPER_MAKING_SAVE);
    EXPECT_EQ(r->playerOnBall, t.keeper->playerNum);
    const cStateInfo& info = *r->engineStateInfo;
    EXPECT_EQ(info.getString("type"), "tackle");
    EXPECT_EQ(info.getInt("saveMethod"), 3);
    EXPECT_EQ(info.getInt("shotInfo"), 1);
    EXPECT_TRUE(info.getBool("shotOnTarget"));
    EXPECT_TRUE(t.s.m->engineStateInfo->getBool("dive"));
    EXPECT_TRUE(t.s.m->fiftyFiftyState);
    EXPECT_TRUE(t.keeper->playerActions->IsPerformingAction(playerAction::DIVING, r->t));
    bool diveShown = false;
    for (const auto& a : t.keeper->animationList) diveShown |= a->animationID == PlayerAnimation::DIVE_START;
    EXPECT_TRUE(diveShown);
}

TEST(Shot, ADefenderInThePathBlocksIt) {
    ShotScene t;
    t.ballAt(40.0f, 0.0f);
    cPlayer* defender = t.s.player(TeamID::AWAY, 5);
    t.s.place(defender, 43.0f, 0.0f);
    t.userShot(52.0f, 0.0f, 0.5f, 0.5f);
    Ref<cPlayResult> r = t.shoot();
    EXPECT_EQ(r->engineState, engineStates::INTERCEPT);
    EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
    EXPECT_EQ(r->playerOnBall, defender->playerNum);
    const cStateInfo& info = *r->engineStateInfo;
    EXPECT_EQ(info.getString("type"), "tackle");
    EXPECT_TRUE(info.getBool("shotBlocked"));
    EXPECT_FLOAT_EQ(v3d::length(info.getV3d("interceptVel")), 0.0f);
    EXPECT_LT(v3d::distXY(defender->getPosition(r->t), t.s.m->ball->getPosition(r->t)), 0.5f);
    // A player the shot is told to ignore cannot block it.
    ShotScene u;
    u.ballAt(40.0f, 0.0f);
    cPlayer* ignored = u.s.player(TeamID::AWAY, 5);
    u.s.place(ignored, 43.0f, 0.0f);
    u.userShot(52.0f, 0.0f, 0.5f, 0.5f);
    Ref<cActionShoot> a = u.action();
    a->ignorePlayers = {ignored->playerNum};
    EXPECT_EQ(u.shooter->shoot(a)->engineState, engineStates::GOAL);
}

TEST(Shot, TheWoodworkAndAMiss) {
    {
        ShotScene t;
        t.ballAt(40.0f, 0.0f);
        t.userShot(52.0f, 3.66f, 1.0f, 0.5f);
        Ref<cPlayResult> r = t.shoot();
        EXPECT_EQ(r->engineState, engineStates::HITTING_POST);
        EXPECT_EQ(r->teamInPlay, TeamID::HOME);
        EXPECT_EQ(r->engineStateInfo->getInt("post"), 1);
    }
    ShotScene t;
    t.ballAt(40.0f, 0.0f);
    t.userShot(52.0f, 8.0f, 1.0f, 0.5f);
    Ref<cPlayResult> r = t.shoot();
    EXPECT_EQ(r->engineState, engineStates::OUT_OF_PLAY);
    EXPECT_FALSE(r->engineStateInfo->getBool("shotOnTarget"));
    bool upset = false;
    for (const auto& a : t.shooter->animationList)
        upset |= a->animationID == PlayerAnimation::GET_UPSET && a->time > t.s.m->time;
    EXPECT_TRUE(upset);
}

TEST(Shot, AForcedMissGoesOverOrWide) {
    int over = 0, wide = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        ShotScene t(seed);
        t.ballAt(40.0f, 0.0f);
        Ref<cActionShoot> a = t.action();
        a->forceMiss = true;
        Ref<cPlayResult> r = t.shooter->shoot(a);
        EXPECT_NE(r->engineState, engineStates::GOAL) << "seed " << seed;
        Ref<v3d> T = endOf(*r);
        EXPECT_FLOAT_EQ(T->vx, 52.0f);
        if (T->vz >= 2.52f && std::fabs(T->vy) < 3.8f) {
            ++over;
            EXPECT_LE(T->vz, 3.02f);
        } else {
            ++wide;
            EXPECT_GE(std::fabs(T->vy), 3.8f);
            EXPECT_LE(std::fabs(T->vy), 4.3f);
            EXPECT_LE(T->vz, 3.0f);
        }
    }
    EXPECT_GT(over, 0);
    EXPECT_GT(wide, 0);
}

TEST(Shot, APenaltyIsNeverBlocked) {
    ShotScene t;
    t.ballAt(41.0f, 0.0f);
    cPlayer* defender = t.s.player(TeamID::AWAY, 5);
    t.s.place(defender, 44.0f, 0.0f);
    t.userShot(52.0f, 0.0f, 0.5f, 0.5f);
    Ref<cActionShoot> a = t.action();
    a->specialType = specialShotTypes::PEN;
    Ref<cPlayResult> r = t.shooter->shoot(a);
    EXPECT_NE(r->engineState, engineStates::INTERCEPT);
    EXPECT_NE(r->playerOnBall, defender->playerNum);
    EXPECT_EQ(r->engineStateInfo->getInt("shotInfo"), 1);
    EXPECT_FALSE(r->engineStateInfo->getBool("shotBlocked"));
}

TEST(Shot, AShotGoingWideIsNeverBlocked) {
    ShotScene t;
    t.ballAt(40.0f, 0.0f);
    cPlayer* defender = t.s.player(TeamID::AWAY, 5);
    t.s.place(defender, 46.0f, 4.0f);  // on the line to the target
    t.userShot(52.0f, 8.0f, 0.5f, 0.5f);
    Ref<cPlayResult> r = t.shoot();
    EXPECT_EQ(r->engineState, engineStates::OUT_OF_PLAY);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
}

// The user's shot changes the target, the curl and the power; the draws
// are those of the computer's shot.
TEST(Shot, AUsersShotReplacesTheAimButNotTheDraws) {
    auto run = [](bool input, float power) {
        ShotScene t(31);
        t.ballAt(30.0f, 10.0f);
        if (input) t.userShot(52.0f, -2.0f, 1.5f, power, 3.0f);
        const int before = t.s.seed();
        Ref<cPlayResult> r = t.shoot();
        p3d& kick = *t.s.m->ball->currentP3d;
        struct {
            int steps;
            Ref<v3d> end;
            float groundSpeed;
            float sideForce;
            bool trail;
        } o{t.s.stepsSince(before), endOf(*r), v3d::getLengthXY(kick.kickVelocity),
            std::fabs(kick.kickForce->vx) + std::fabs(kick.kickForce->vy),
            t.s.m->interactions && r->engineStateInfo->has("showBallTrail")};
        return o;
    };
    const auto own = run(false, 0.0f);
    const auto weak = run(true, 0.0f);
    const auto hard = run(true, 1.0f);
    EXPECT_EQ(weak.steps, own.steps);
    EXPECT_EQ(hard.steps, own.steps);
    EXPECT_FLOAT_EQ(weak.end->vy, -2.0f);
    EXPECT_FLOAT_EQ(weak.end->vz, 1.5f);
    EXPECT_GT(hard.groundSpeed, weak.groundSpeed);
    EXPECT_GT(weak.sideForce, 0.0f);
}

// The time the defence needs scales the error: 60% of it stays when he is
// pressed, 6% with time to spare, and 6% after a dribble, a control, a
// hold-up or a stand-off whatever the pressure.
TEST(Shot, TheDefencesTimeScalesTheError) {
    auto errorOf = [](bool pressed, actions previous, cAction::Type last = cAction::Type::NONE) {
        ShotScene t(5);
        t.ballAt(30.0f, 5.0f);
        t.s.m->prevAction = previous;
        t.s.m->stateType = last;
        if (pressed) t.s.place(t.s.player(TeamID::AWAY, 4), 30.0f, 5.0f);  // on the ball
        Ref<cPlayResult> r = t.shoot();
        return v3d::dist(endOf(*r), t.s.m->engineStateInfo->getV3d("aimPos"));
    };
    const float pressed = errorOf(true, actions::PASS);
    const float spare = errorOf(false, actions::PASS);
    ASSERT_GT(pressed, 0.0f);
    EXPECT_NEAR(spare / pressed, 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(errorOf(true, actions::DRIBBLE), errorOf(false, actions::DRIBBLE));
    EXPECT_FLOAT_EQ(errorOf(true, actions::CONTROL), errorOf(false, actions::CONTROL));
    // A hold-up ends with the dribble's code; a stand-off is known by its type.
    for (cAction::Type held : {cAction::Type::HOLD_BALL, cAction::Type::STANDOFF}) {
        EXPECT_FLOAT_EQ(errorOf(true, actions::PASS, held), errorOf(false, actions::PASS, held));
        EXPECT_NEAR(errorOf(true, actions::PASS, held) / pressed, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(errorOf(true, actions::PASS, cAction::Type::PASS), pressed, 1e-4f);
    // Without shot errors the struck point is the aim.
    DebugSwitch exact(MatchDebugSettings::Instance().debugNoShotError, true);
    EXPECT_FLOAT_EQ(errorOf(true, actions::PASS), 0.0f);
}

TEST(Shot, OnlyLongShotsBend) {
    auto side = [](float x, float z, bool noCurl) {
        DebugSwitch flat(MatchDebugSettings::Instance().debugNoShotCurl, noCurl);
        ShotScene t;
        t.ballAt(x, 6.0f, z);
        t.shoot();
        p3d& kick = *t.s.m->ball->currentP3d;
        return std::fabs(kick.kickForce->vx) + std::fabs(kick.kickForce->vy);
    };
    EXPECT_GT(side(25.0f, 0.0f, false), 0.0f);
    EXPECT_FLOAT_EQ(side(25.0f, 0.0f, true), 0.0f);
    EXPECT_FLOAT_EQ(side(36.0f, 0.0f, false), 0.0f);  // 16 m out
    EXPECT_FLOAT_EQ(side(25.0f, 2.2f, false), 0.0f);  // a header
}

TEST(Shot, TheAnimationByTheBallsHeight) {
    struct Case {
        float z;
        std::vector<PlayerAnimation> kinds;
    };
    for (const Case& c : {Case{2.0f, {PlayerAnimation::HEADER}}, Case{1.2f, {PlayerAnimation::SHOOT_HEADER}},
                          Case{0.5f, {PlayerAnimation::VOLLEY}},
                          Case{0.0f, {PlayerAnimation::KICK_FOLLOWTHROUGH, PlayerAnimation::SHOOT}}}) {
        ShotScene t;
        t.shooter->playerHeight = 1.8f;
        t.ballAt(40.0f, 0.0f, c.z);
        t.shoot();
        ASSERT_FALSE(t.shooter->animationList.empty()) << "height " << c.z;
        const PlayerAnimation shown = t.shooter->animationList.front()->animationID;
        EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), shown), c.kinds.end()) << "height " << c.z;
    }
}

TEST(Shot, TheShootersConfidence) {
    struct Case {
        float x;
        bool forceMiss;
        float change;
    };
    for (const Case& c : {Case{40.0f, false, 0.2f}, Case{47.0f, true, -0.5f}, Case{30.0f, true, 0.1f}}) {
        ShotScene t;
        t.shooter->type = formPlayerTypes::forward;
        t.ballAt(c.x, 0.0f);
        const float before = t.shooter->confidence->get(0.0f);
        Ref<cActionShoot> a = t.action();
        a->forceMiss = c.forceMiss;
        t.shooter->shoot(a);
        EXPECT_NEAR(t.shooter->confidence->get(0.0f) - before, c.change, 1e-5f) << "from x = " << c.x;
    }
}

TEST(Shot, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    struct Outcome {
        std::int32_t state;
        TeamID team;
        std::int32_t onBall;
        float t;
        float endY, endZ;
        int steps;
    };
    auto stage = [](ShotScene& t) {
        t.ballAt(31.0f, -8.0f);
        t.keeperAt(51.0f, 0.5f);
        t.s.place(t.s.player(TeamID::AWAY, 4), 40.0f, -5.0f);
        t.s.place(t.s.player(TeamID::AWAY, 5), 44.0f, 0.0f);
    };
    auto strike = [](ShotScene& t) {
        const int before = t.s.seed();
        Ref<cPlayResult> r = t.shoot();
        Ref<v3d> end = r->engineStateInfo->tryV3d("shotEndPos");
        return Outcome{r->engineState, r->teamInPlay, r->playerOnBall, r->t, end ? end->vy : 0.0f,
                       end ? end->vz : 0.0f, t.s.stepsSince(before)};
    };
    auto same = [](const Outcome& a, const Outcome& b) {
        EXPECT_EQ(a.state, b.state);
        EXPECT_EQ(a.team, b.team);
        EXPECT_EQ(a.onBall, b.onBall);
        EXPECT_EQ(a.t, b.t);
        EXPECT_EQ(a.endY, b.endY);
        EXPECT_EQ(a.endZ, b.endZ);
        EXPECT_EQ(a.steps, b.steps);
    };
    Outcome first{};
    {
        ShotScene a(23);
        stage(a);
        a.s.saveForRollback();
        const int seed = a.s.seed();
        first = strike(a);
        EXPECT_GT(first.steps, 8);
        a.s.rollBack();
        EXPECT_EQ(a.s.seed(), seed);
        same(strike(a), first);
    }
    ShotScene b(23);
    stage(b);
    same(strike(b), first);
}

// The pause's swipe counts as a shot only within 50 m of the goal the
// player on the ball attacks.
TEST(ShotRange, APauseOffersAShotWithinFiftyMetres) {
    ShotScene t;
    Ref<InteractionPause> pause = makeRef<InteractionPause>();
    t.s.m->interactions->AddPause(pause);
    t.ballAt(5.0f, 0.0f);
    EXPECT_TRUE(pause->IsShotWithinRange());
    t.ballAt(1.0f, 0.0f);
    EXPECT_FALSE(pause->IsShotWithinRange());
    t.s.m->teamInPlay = TeamID::AWAY;  // the player on the ball is not on that side
    EXPECT_FALSE(pause->IsShotWithinRange());
}

// The side in play hands a reached shot to its keeper.
TEST(ShotSave, TheSideInPlayHandsTheSaveToItsKeeper) {
    ShotScene t;
    t.keeperAt(50.0f, 0.0f);
    t.passing(50.2f, 0.0f, 1.0f, 10.0f, 0.0f, 0.0f);
    cMatch& m = *t.s.m;
    m.engineState = engineStates::KEEPER_MAKING_SAVE;
    m.engineStateInfo = makeRef<cStateInfo>();
    m.teamInPlay = TeamID::AWAY;
    m.playerOnBall = t.keeper->playerNum;
    t.keeper->attributes->handling.value = 1.0f;
    // The home side leaves it alone; the keeper's side has him hold it, and
    // the shapes react to the save.
    EXPECT_NO_THROW(t.s.home->processPlayerInControl());
    EXPECT_NO_THROW(t.s.away->processPlayerInControl());
    EXPECT_EQ(m.formationParams.scenario, FormationScenario::KeeperSave);
    EXPECT_EQ(m.debugCatches[1], 1);
}
