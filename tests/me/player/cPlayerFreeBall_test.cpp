// A loose ball resolved into the next state: first to reach it, a
// challenge, a keeper's hand-off, an own goal turned into a roll, a goal and
// a keeper on his line, the post and out of play; and the dead-ball
// information those leave.
#include "support/PitchScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/player/cPlayResult.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ME;
using scene::PitchScene;

namespace {

class FreeBall : public ::testing::Test {
protected:
    void SetUp() override {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        s.m->teamInPlay = TeamID::HOME;
        s.m->playerOnBall = 6;
        s.m->prevTeamInPlay = TeamID::HOME;
        s.m->prevPlayerOnBall = 4;
        kicker = s.player(TeamID::HOME, 6);
    }

    // The ball struck by the kicker from (x, y, z) with (vx, vy, vz), then chased.
    Ref<cPlayResult> loose(float x, float y, float z, float vx, float vy, float vz,
                           cPlayer* intended = nullptr) {
        s.stageBall(makeRef<v3d>(x, y, z));
        Ref<p3d> f = PitchScene::flight(x, y, z, vx, vy, vz);
        s.m->ball->kick(f, true, true);
        InterceptFreeBallConfig config(f);
        config.intendedTarget = intended;
        return kicker->interceptFreeBallNew(config);
    }

    PitchScene s;
    cPlayer* kicker = nullptr;
};

}  // namespace

TEST_F(FreeBall, TheFirstToReachItHasItAndRunsOntoIt) {
    cPlayer* mate = s.player(TeamID::HOME, 8);
    cPlayer* opponent = s.player(TeamID::AWAY, 8);
    s.place(kicker, -1.0f, 0.0f);
    s.place(mate, 14.0f, 1.0f);
    s.place(opponent, 14.0f, -12.0f);
    Ref<cPlayResult> r = loose(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);
    EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
    EXPECT_EQ(r->playerOnBall, mate->playerNum);
    EXPECT_EQ(r->action, actions::PASS);
    ASSERT_TRUE(r->engineStateInfo);
    EXPECT_EQ(r->engineStateInfo->getString("type"), "tackle");
    EXPECT_TRUE(r->engineStateInfo->has("interceptVel"));
    EXPECT_FALSE(r->engineStateInfo->has("checkFoul"));
    EXPECT_FALSE(s.m->fiftyFiftyState);
    // He arrives where the ball is when the next state starts.
    Ref<v3d> at = mate->getPosition(r->t);
    Ref<v3d> ball = s.m->ball->getPosition(r->t);
    EXPECT_NEAR(at->vx, ball->vx, 0.05f);
    EXPECT_NEAR(at->vy, ball->vy, 0.05f);

    // Won by the other side it is an interception.
    s.place(mate, 14.0f, 12.0f);
    s.place(opponent, 14.0f, -1.0f);
    Ref<cPlayResult> lost = loose(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f, mate);
    EXPECT_EQ(lost->teamInPlay, TeamID::AWAY);
    EXPECT_EQ(lost->playerOnBall, opponent->playerNum);
    EXPECT_EQ(lost->action, actions::INTERCEPT);
}

TEST_F(FreeBall, AContestedBallIsChallengedForAndLeavesAFoulCheck) {
    s.m->teamInPlay = TeamID::UNDEFINED;  // both sides react alike
    cPlayer* mate = s.player(TeamID::HOME, 8);
    cPlayer* opponent = s.player(TeamID::AWAY, 8);
    s.place(kicker, -30.0f, 0.0f);
    s.place(mate, 15.0f, 3.0f);
    s.place(opponent, 15.0f, -3.0f);
    const int before = s.seed();
    Ref<cPlayResult> r = loose(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);
    const cStateInfo& info = *r->engineStateInfo;
    const bool firstLost = info.getBool("TackleFail");
    cPlayer* winner = firstLost ? opponent : mate;
    cPlayer* loser = firstLost ? mate : opponent;
    EXPECT_EQ(info.getInt("TackleWinnerNum"), winner->playerNum);
    EXPECT_EQ(info.getInt("TackleWinnerTeam"), static_cast<int>(winner->team->homeAway));
    EXPECT_EQ(info.getInt("TackleLoserNum"), loser->playerNum);
    EXPECT_EQ(r->playerOnBall, winner->playerNum);
    EXPECT_EQ(r->teamInPlay, winner->team->homeAway);
    const InfoValue* foul = info.find("checkFoul");
    ASSERT_TRUE(foul);
    const Ref<cFoul>& check = std::get<Ref<cFoul>>(*foul);
    EXPECT_EQ(check->tackledPlayer, loser);
    EXPECT_EQ(check->tackler, winner);
    EXPECT_EQ(check->type, tackleTypes::FIFTY_FIFTY);
    EXPECT_TRUE(s.m->fiftyFiftyState);
    // The challenge, the winner's animation, and the loser's fall: three draws.
    EXPECT_EQ(s.stepsSince(before), 3);
    EXPECT_FALSE(winner->animationList.empty());
}

// The keeper and an opponent found at the same step, far from and near the
// keeper's goal.
TEST_F(FreeBall, AKeeperLeavesAContestedBallFarFromGoalToATeamMate) {
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    cPlayer* striker = s.player(TeamID::AWAY, 9);
    cPlayer* defender = s.player(TeamID::HOME, 4);
    s.place(kicker, 0.0f, 30.0f);
    auto contest = [&](float x, float y, float vx, int index) {
        Ref<p3d> f = PitchScene::flight(x, y, 0.0f, vx, 0.0f, 0.0f);
        s.m->ball->kick(f, true, true);
        Ref<v3d> P = f->position(static_cast<float>(index) * meConst::gTimeStep);
        s.place(keeper, P->vx, P->vy + 2.0f);
        s.place(striker, P->vx, P->vy - 1.5f);  // near enough to get there in time
        s.place(defender, P->vx, P->vy + 1.0f);
        Ref<cInterceptPointGenResult> found = makeRef<cInterceptPointGenResult>();
        found->Populate(keeper, striker, index, index, makeRef<IndexList>(), s.m->ball->posList, P, -10000.0f, 0.0f,
                        f->position(static_cast<float>(index - 1) * meConst::gTimeStep), std::nullopt);
        InterceptFreeBallConfig config(f);
        return kicker->PerformFreeBallInterception(config, found);
    };
    auto keeperInvolved = [&](const cPlayResult& r) {
        const cStateInfo& info = *r.engineStateInfo;
        auto is = [&](const char* num, const char* team) {
            return info.has(num) && info.getInt(num) == keeper->playerNum && info.getInt(team) == 0;
        };
        return is("TackleWinnerNum", "TackleWinnerTeam") || is("TackleLoserNum", "TackleLoserTeam") ||
               (r.teamInPlay == TeamID::HOME && r.playerOnBall == keeper->playerNum);
    };

    // In the corner of his box, more than 15 m from his goal: the ball is
    // searched again without him (no draw for that), and the defender has it.
    const int before = s.seed();
    Ref<cPlayResult> far = contest(-25.0f, 12.0f, -8.0f, 45);
    EXPECT_FALSE(keeperInvolved(*far));
    EXPECT_EQ(far->teamInPlay, TeamID::HOME);
    EXPECT_EQ(far->playerOnBall, defender->playerNum);
    EXPECT_EQ(s.stepsSince(before), 0);

    // Within 8 m of his goal he takes the challenge himself.
    Ref<cPlayResult> near = contest(-40.0f, 0.0f, -6.0f, 25);
    EXPECT_TRUE(keeperInvolved(*near));
    EXPECT_TRUE(near->engineStateInfo->has("checkFoul"));
}

// The search names the sample after the last one anybody reaches in time.
// A winner who gets there in time meets the ball there; one who cannot is
// not sent there at whatever speed it takes, but meets the ball at the
// latest sample he does reach in time, never faster than a footballer runs.
TEST_F(FreeBall, TheWinnerMeetsTheBallWhereHeGetsToItInTime) {
    cPlayer* mate = s.player(TeamID::HOME, 8);
    s.place(kicker, -1.0f, 5.0f);
    struct Case {
        const char* what;
        int beside;       // the sample he stands level with
        float y;          // and how far off the ball's line
        float alongside;  // his speed along it
        int named;        // the sample the search names
        bool metThere;    // whether he meets the ball at it
    };
    const int first = 10;
    for (const Case& c : {Case{"beside the named sample", 20, 1.0f, 0.0f, 20, true},
                          Case{"standing, the ball rolling away from him", 10, 0.3f, 0.0f, 30, false},
                          Case{"running along at 5 m/s, in time for the named sample", 10, 0.3f, 5.0f, 45, true}}) {
        SCOPED_TRACE(c.what);
        s.stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
        Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 14.0f, 0.0f, 0.0f);
        s.m->ball->kick(f, true, true);
        Ref<v3d> level = f->position(static_cast<float>(c.beside) * meConst::gTimeStep);
        s.place(mate, level->vx, c.y, c.alongside, 0.0f);
        Ref<IndexList> offered = makeRef<IndexList>();
        SampleArray& samples = *s.m->ball->posList;
        for (int k = 0; k <= c.named; ++k) {
            f->position(static_cast<float>(k) * meConst::gTimeStep, samples[static_cast<std::size_t>(k)]);
            if (k > 0) offered->push_back(k);
        }
        Ref<cInterceptPointGenResult> found = makeRef<cInterceptPointGenResult>();
        found->Populate(mate, nullptr, first, c.named, offered, s.m->ball->posList,
                        v3d::clone(samples[static_cast<std::size_t>(c.named)]), -10000.0f, 0.0f,
                        v3d::clone(samples[static_cast<std::size_t>(c.named - 1)]), std::nullopt);
        InterceptFreeBallConfig config(f);
        const float named = static_cast<float>(c.named) * meConst::gTimeStep;
        Ref<cPlayResult> r = kicker->PerformFreeBallInterception(config, found);
        EXPECT_EQ(r->playerOnBall, mate->playerNum);
        if (c.metThere) {
            EXPECT_FLOAT_EQ(r->t, named);
        } else {
            EXPECT_LT(r->t, named);
            EXPECT_GE(r->t, static_cast<float>(first) * meConst::gTimeStep);
        }
        // He is at the ball when the next state starts, having run no faster
        // than his top speed on the way.
        Ref<v3d> at = mate->getPosition(r->t);
        Ref<v3d> ball = s.m->ball->getPosition(r->t);
        EXPECT_NEAR(at->vx, ball->vx, 0.05f);
        EXPECT_NEAR(at->vy, ball->vy, 0.05f);
        float fastest = 0.0f;
        for (float t = 0.0f; t <= r->t; t += 0.02f) fastest = std::max(fastest, v3d::length(mate->getVelocity(t)));
        EXPECT_LE(fastest, mate->maxSpeed(true) + 0.1f);
    }
}

// With a ball that leaves the pitch the search names the nearest opponent
// whether he gets to it or not: one who does not get there in time makes no
// challenge and is not sent there; one who does challenges.
TEST_F(FreeBall, OnlyAContesterWhoGetsThereInTimeChallenges) {
    s.m->teamInPlay = TeamID::UNDEFINED;
    cPlayer* mate = s.player(TeamID::HOME, 8);
    cPlayer* opponent = s.player(TeamID::AWAY, 8);
    s.place(kicker, -30.0f, 0.0f);
    const int at = 20;
    for (const auto& [offLine, challenges] : {std::pair{1.0f, true}, std::pair{25.0f, false}}) {
        SCOPED_TRACE("the opponent " + std::to_string(offLine) + " m off the ball's line");
        s.stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
        Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 14.0f, 0.0f, 0.0f);
        s.m->ball->kick(f, true, true);
        SampleArray& samples = *s.m->ball->posList;
        for (int k = 0; k <= at; ++k) f->position(static_cast<float>(k) * meConst::gTimeStep, samples[static_cast<std::size_t>(k)]);
        v3d* P = samples[static_cast<std::size_t>(at)];
        s.place(mate, P->vx, 1.0f);
        s.place(opponent, P->vx, -offLine);
        Ref<v3d> opponentFrom = opponent->getPosition(0.0f);
        Ref<cInterceptPointGenResult> found = makeRef<cInterceptPointGenResult>();
        found->Populate(mate, opponent, at, at, makeRef<IndexList>(), s.m->ball->posList, v3d::clone(P), -10000.0f,
                        0.0f, v3d::clone(samples[static_cast<std::size_t>(at - 1)]), std::nullopt);
        InterceptFreeBallConfig config(f);
        config.challenge = true;
        Ref<cPlayResult> r = kicker->PerformFreeBallInterception(config, found);
        EXPECT_EQ(r->engineStateInfo->has("checkFoul"), challenges);
        EXPECT_EQ(r->engineStateInfo->has("TackleWinnerNum"), challenges);
        if (!challenges) {
            EXPECT_EQ(r->playerOnBall, mate->playerNum);
            EXPECT_LT(v3d::dist(opponent->getPosition(r->t), opponentFrom), 1.0f);
        }
    }
}

TEST_F(FreeBall, ADefendersOwnGoalBecomesARollAndNoGoalIsRecorded) {
    cPlayer* defender = s.player(TeamID::HOME, 4);
    cPlayer* mate = s.player(TeamID::HOME, 5);
    kicker = defender;
    s.place(defender, -30.0f, 20.0f);
    s.place(mate, -45.0f, 8.0f);
    Ref<cPlayResult> r = loose(-45.0f, 0.0f, 0.5f, -15.0f, 0.0f, 0.0f);
    EXPECT_TRUE(s.m->goalsScored.empty());
    EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_EQ(r->playerOnBall, mate->playerNum);
    // The ball now rolls from where it was struck across the goal mouth.
    Ref<v3d> vel = s.m->ball->getVelocity(0.05f);
    EXPECT_NEAR(vel->vx, 0.0f, 1e-4f);
    EXPECT_NEAR(vel->vy, 4.0f, 0.1f);
}

TEST_F(FreeBall, AShotInIsAGoalUnlessTheKeeperGetsToTheLine) {
    cPlayer* striker = s.player(TeamID::AWAY, 9);
    kicker = striker;
    s.m->teamInPlay = TeamID::AWAY;
    s.m->playerOnBall = striker->playerNum;
    s.place(striker, -30.0f, 0.0f);
    Ref<cPlayResult> goal = loose(-31.0f, 0.0f, 0.5f, -25.0f, 0.0f, 1.0f);
    EXPECT_EQ(goal->engineState, engineStates::GOAL);
    ASSERT_EQ(s.m->goalsScored.size(), 1u);
    EXPECT_EQ(s.m->goalsScored.front()->time, s.m->time);
    const cStateInfo& info = *goal->engineStateInfo;
    EXPECT_EQ(info.getString("type"), "deadBall");
    EXPECT_EQ(goal->teamInPlay, TeamID::AWAY);
    EXPECT_EQ(goal->action, actions::NONE);

    // A keeper standing near the line keeps it out.
    s.m->goalsScored.clear();
    cPlayer* keeper = s.player(TeamID::HOME, 1);
    s.place(keeper, -51.0f, 0.3f);
    Ref<cPlayResult> saved = loose(-31.0f, 0.0f, 0.5f, -25.0f, 0.0f, 1.0f);
    EXPECT_EQ(saved->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_EQ(saved->teamInPlay, TeamID::HOME);
    EXPECT_EQ(saved->playerOnBall, keeper->playerNum);
    EXPECT_TRUE(s.m->goalsScored.empty());
}

TEST_F(FreeBall, ThePostAndTheLinesGiveTheirDeadBalls) {
    struct Case {
        const char* name;
        float x, y, z, vx, vy, vz;
        std::int32_t state;
    };
    const Case cases[] = {
        {"off the post", 40.0f, 3.66f, 1.0f, 25.0f, 0.0f, 0.0f, engineStates::HITTING_POST},
        {"over the goal line", 40.0f, 15.0f, 0.0f, 25.0f, 0.0f, 0.0f, engineStates::OUT_OF_PLAY},
        {"over the touch line", 0.0f, 30.0f, 0.0f, 0.0f, 25.0f, 0.0f, engineStates::OUT_OF_PLAY},
    };
    cPlayer* mate = s.player(TeamID::HOME, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.place(mate, 0.0f, 0.0f);
        Ref<cPlayResult> r = loose(c.x, c.y, c.z, c.vx, c.vy, c.vz, mate);
        EXPECT_EQ(r->engineState, c.state);
        EXPECT_EQ(r->teamInPlay, TeamID::HOME);
        EXPECT_EQ(r->playerOnBall, kicker->playerNum);
        EXPECT_EQ(r->action, actions::NONE);
        EXPECT_GE(r->t, 0.01f);
        const cStateInfo& info = *r->engineStateInfo;
        EXPECT_EQ(info.getString("type"), "deadBall");
        EXPECT_TRUE(info.has("pPos") && info.has("pVel") && info.has("keeper") && info.has("players"));
        const bool frame = c.state == engineStates::HITTING_POST;
        EXPECT_EQ(std::holds_alternative<std::monostate>(*info.find("boundaryInfo")), frame);
        if (!frame) {
            // The player it was meant for heads for the crossing point.
            EXPECT_GT(v3d::length(mate->getVelocity(0.2f)), 0.5f);
        }
    }
    EXPECT_TRUE(s.m->goalsScored.empty());
}

TEST(DeadBallInfo, AGoalNamesTheScoringSidesPreviousTeamMate) {
    PitchScene s;
    s.m->engineState = engineStates::PLAYER_IN_CONTROL;
    s.m->teamInPlay = TeamID::AWAY;  // off a defender of the other side
    s.m->playerOnBall = 3;
    cPlayer* provider = s.player(TeamID::HOME, 10);
    s.home->previousTeammate = provider;
    cCollisionInfo goal;
    goal.hitBoundary = true;
    goal.boundaryInfo = {2, 1};
    goal.pPos = makeRef<v3d>(52.0f, 1.0f, 1.0f);
    goal.pVel = makeRef<v3d>(20.0f, 0.0f, 0.0f);
    Ref<cStateInfo> r = s.player(TeamID::HOME, 9)->createDeadBallEngineStateInfo(goal);
    EXPECT_EQ(r->getInt("engineState"), engineStates::GOAL);
    Ref<cStateInfo> info = r->getDictionary("engineStateInfo");
    const auto& players = std::get<std::vector<cPlayerID>>(*info->find("players"));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].playerNum, 3);
    EXPECT_EQ(players[0].team, TeamID::AWAY);
    EXPECT_EQ(players[1].playerNum, provider->playerNum);
    EXPECT_EQ(players[1].team, TeamID::HOME);
    EXPECT_EQ(std::get<Ref<v3d>>(*info->find("pVel")).get(), goal.pVel.get());  // shared
    EXPECT_NE(std::get<Ref<v3d>>(*info->find("pPos")).get(), goal.pPos.get());  // copied
    EXPECT_EQ(info->getInt("keeper"), s.away->getKeeperNum());
    ASSERT_EQ(s.m->goalsScored.size(), 1u);
    EXPECT_EQ(s.m->goalsScored.front()->time, s.m->time);

    // The frame struck while the keeper saves keeps that state's players.
    s.m->engineState = engineStates::KEEPER_MAKING_SAVE;
    s.m->engineStateInfo = makeRef<cStateInfo>();
    s.m->engineStateInfo->set("players", std::vector<cPlayerID>{cPlayerID(7, TeamID::HOME), cPlayerID(1, TeamID::AWAY)});
    cCollisionInfo post;
    post.pPos = makeRef<v3d>(52.0f, 3.66f, 1.0f);
    post.pVel = makeRef<v3d>(-5.0f, 0.0f, 0.0f);
    post.postIndex = 1;
    Ref<cStateInfo> p = s.player(TeamID::HOME, 9)->createDeadBallEngineStateInfo(post);
    EXPECT_EQ(p->getInt("engineState"), engineStates::HITTING_POST);
    Ref<cStateInfo> pi = p->getDictionary("engineStateInfo");
    EXPECT_EQ(std::get<std::vector<cPlayerID>>(*pi->find("players"))[0].playerNum, 7);
    EXPECT_EQ(pi->getInt("post"), 1);
}

// A contested loose ball draws for the challenge, the winner's animation
// and the loser's fall: the same draws after a rollback and on a second
// engine with the same seed.
TEST(FreeBallReplay, TheSameDrawsAfterARollbackAndOnASecondEngine) {
    struct Chase {
        int winner;
        TeamID team;
        float t;
        int steps;
        int seedAfter;
    };
    auto chase = [](PitchScene& s) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        s.m->teamInPlay = TeamID::UNDEFINED;
        cPlayer* kicker = s.player(TeamID::HOME, 6);
        s.place(kicker, -30.0f, 0.0f);
        s.place(s.player(TeamID::HOME, 8), 15.0f, 3.0f);
        s.place(s.player(TeamID::AWAY, 8), 15.0f, -3.0f);
        s.stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
        Ref<p3d> f = PitchScene::flight(0.0f, 0.0f, 0.0f, 12.0f, 0.0f, 0.0f);
        s.m->ball->kick(f, true, true);
        const int before = s.seed();
        InterceptFreeBallConfig config(f);
        Ref<cPlayResult> r = kicker->interceptFreeBallNew(config);
        return Chase{r->playerOnBall, r->teamInPlay, r->t, s.stepsSince(before), s.seed()};
    };
    Chase first{};
    {
        PitchScene s(19);
        s.m->teamInPlay = TeamID::UNDEFINED;
        s.saveForRollback();
        const int seed = s.seed();
        first = chase(s);
        EXPECT_EQ(first.steps, 3);
        s.rollBack();
        EXPECT_EQ(s.seed(), seed);
        const Chase again = chase(s);
        EXPECT_EQ(again.winner, first.winner);
        EXPECT_EQ(again.team, first.team);
        EXPECT_EQ(again.t, first.t);
        EXPECT_EQ(again.seedAfter, first.seedAfter);
    }
    PitchScene other(19);
    other.m->teamInPlay = TeamID::UNDEFINED;
    const Chase second = chase(other);
    EXPECT_EQ(second.winner, first.winner);
    EXPECT_EQ(second.team, first.team);
    EXPECT_EQ(second.seedAfter, first.seedAfter);
}
