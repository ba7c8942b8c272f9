// The penalty shoot-out: its end rule, forced misses, taker ranks, the run-up
// start, the waiting places and the kick records the states hand on.
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/geometry/cNewRun.h"
#include "me/geometry/cRand.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"
#include "support/PitchScene.h"

#include "me/flow/cStateInfo.h"
#include "me/flow/engineStates.h"
#include "me/pitch/cBall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace ME;

namespace {

using Tally = cMatch::ShootoutTally;

// Plays scripted kicks (true = scored) through the end rule, the way the
// shoot-out states count them; the winner's order index, or -1 when the
// kicks ran out first. kicksTaken receives the number of kicks used.
int play(const std::vector<bool>& kicks, Tally& tally, int* kicksTaken = nullptr) {
    int taken = 0;
    for (bool scored : kicks) {
        ++taken;
        if (scored) ++tally.goals[static_cast<std::size_t>(tally.leg)];
        const int d = cMatch::decideShootout(tally);
        if (d >= 0) {
            if (kicksTaken) *kicksTaken = taken;
            return d;
        }
    }
    if (kicksTaken) *kicksTaken = taken;
    return -1;
}

class ShootoutMatch : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = std::make_unique<SeFixtureInfo>();
        fixture->fixtureInfo->seed = 17;
        engine = std::make_unique<cSoccerEngine>(5, *fixture, nullptr);
        match = engine->match.get();
        cMatch::simTime = match->time;
    }
    QuietLog quiet;  // first, so that it outlives the engine
    std::unique_ptr<SeFixtureInfo> fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* match = nullptr;
};

}  // namespace

TEST(ShootoutRules, NamedCases) {
    struct Case {
        const char* what;
        Tally before;
        int winner;
        int roundsAfter;
        int legAfter;
    };
    const Case cases[] = {
        {"3-0 after the third round: two rounds unplayed", {2, 1, {3, 0}}, 0, 3, 0},
        {"1-3 after order[0]'s fourth kick: order[1] need not kick", {3, 0, {1, 3}}, 1, 3, 1},
        {"3-0 after order[0]'s third kick: order[1] can still draw level", {2, 0, {3, 0}}, -1, 2, 1},
        {"5-4 after the fifth round", {4, 1, {5, 4}}, 0, 5, 0},
        {"4-4 after the fifth round", {4, 1, {4, 4}}, -1, 5, 0},
        {"sudden death, first kick scored", {5, 0, {5, 4}}, -1, 5, 1},
        {"sudden death, second kick missed", {5, 1, {5, 4}}, 0, 6, 0},
        {"sudden death, both scored", {5, 1, {5, 5}}, -1, 6, 0},
        {"sudden death, order[1] ahead", {7, 1, {7, 8}}, 1, 8, 0},
    };
    for (const Case& c : cases) {
        Tally t = c.before;
        EXPECT_EQ(cMatch::decideShootout(t), c.winner) << c.what;
        EXPECT_EQ(t.rounds, c.roundsAfter) << c.what;
        EXPECT_EQ(t.leg, c.legAfter) << c.what;
    }
}

// Over every way the first five rounds can go, the shoot-out is decided at
// exactly the first kick after which the trailing side cannot catch up with
// the kicks it has left in those rounds, and in favour of the leader.
TEST(ShootoutRules, FirstFiveRoundsEndWhenTheTrailerCannotCatchUp) {
    for (unsigned mask = 0; mask < (1u << 10); ++mask) {
        Tally t;
        int expectedWinner = -1;
        int expectedKick = -1;
        int g[2] = {0, 0};
        for (int k = 0; k < 10 && expectedWinner < 0; ++k) {
            const int r = k / 2;
            const int l = k % 2;
            if (mask & (1u << k)) ++g[l];
            const int left0 = 4 - r;
            const int left1 = 4 - r + (l == 0 ? 1 : 0);
            if (g[0] > g[1] + left1) expectedWinner = 0;
            if (g[1] > g[0] + left0) expectedWinner = 1;
            if (expectedWinner >= 0) expectedKick = k + 1;
        }
        std::vector<bool> kicks;
        for (int k = 0; k < 10; ++k) kicks.push_back((mask & (1u << k)) != 0);
        int taken = 0;
        const int winner = play(kicks, t, &taken);
        ASSERT_EQ(winner, expectedWinner) << "kicks " << mask;
        if (winner >= 0) {
            ASSERT_EQ(taken, expectedKick) << "kicks " << mask;
        } else {
            // Level after five rounds: on into sudden death.
            EXPECT_EQ(t.goals[0], t.goals[1]) << "kicks " << mask;
            EXPECT_EQ(t.rounds, 5);
            EXPECT_EQ(t.leg, 0);
        }
    }
}

TEST(ShootoutRules, SuddenDeathIsDecidedOnlyAfterBothKicksOfARound) {
    Tally t;
    // 4-4 after five rounds.
    ASSERT_EQ(play({true, true, true, true, false, false, true, true, true, true}, t), -1);
    EXPECT_EQ(t.rounds, 5);
    // Round six: both score; undecided.
    EXPECT_EQ(play({true, true}, t), -1);
    EXPECT_EQ(t.rounds, 6);
    EXPECT_EQ(t.goals, (std::array<int, 2>{5, 5}));
    // Round seven: order[0] scores, which decides nothing yet; order[1] misses.
    int taken = 0;
    EXPECT_EQ(play({true, false}, t, &taken), 0);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(t.rounds, 7);
}

TEST(ShootoutRules, ForcedMissesEndTheShootoutAfterMaxShots) {
    for (int maxShots : {5, 6}) {
        for (int toss : {0, 1}) {
            // Every kick scores unless it is a forced miss.
            Tally t;
            int winner = -1;
            while (winner < 0 && t.rounds < 50) {
                const bool forced = cMatch::shootoutForcedMiss(t.rounds, maxShots, t.leg, toss);
                if (forced) {
                    EXPECT_GT(t.rounds, maxShots);
                    EXPECT_EQ(t.leg, toss);
                }
                winner = play({!forced}, t);
            }
            EXPECT_EQ(winner, 1 - toss) << "maxShots " << maxShots << " toss " << toss;
            // Ended in the first round numbered maxShots + 1 (0-based).
            EXPECT_EQ(t.rounds, maxShots + 2) << "maxShots " << maxShots << " toss " << toss;
        }
    }
    EXPECT_FALSE(cMatch::shootoutForcedMiss(5, 5, 1, 1));
    EXPECT_TRUE(cMatch::shootoutForcedMiss(6, 5, 1, 1));
    EXPECT_FALSE(cMatch::shootoutForcedMiss(6, 5, 0, 1));
    EXPECT_FALSE(cMatch::shootoutForcedMiss(6, 6, 1, 1));
}

TEST(ShootoutRules, TakersStartAgainAfterTheSmallerSidesPlayers) {
    // Eleven against ten: ranks go round ten players.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1};
    for (int count = 0; count < 12; ++count) EXPECT_EQ(cMatch::shootoutTakerRank(count, 10), expected[count]);
    EXPECT_EQ(cMatch::shootoutTakerRank(21, 11), 10);
    EXPECT_EQ(cMatch::shootoutTakerRank(3, 0), 3);  // nobody counted: the count itself
}

TEST(ShootoutRules, RunningStates) {
    cMatch m;
    for (int s : {1, 57, 599, 608, 700}) {
        m.engineState = s;
        EXPECT_FALSE(m.shootoutRunning()) << s;
    }
    for (int s = 600; s <= 607; ++s) {
        m.engineState = s;
        EXPECT_TRUE(m.shootoutRunning()) << s;
    }
}

TEST_F(ShootoutMatch, RunUpStartBehindTheSpotOnTheKickingFootsSide) {
    cPlayer* p = match->team(TeamID::HOME)->players.get(9);
    ASSERT_NE(p, nullptr);
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        int goalDir;
        float spotX;
        cPlayer::Foot foot;
    };
    for (const Case& c : {Case{1, 41.0f, cPlayer::Foot::RIGHT}, Case{1, 41.0f, cPlayer::Foot::LEFT},
                          Case{-1, -41.0f, cPlayer::Foot::RIGHT}, Case{1, 41.0f, cPlayer::Foot::BOTH},
                          Case{-1, -41.0f, cPlayer::Foot::BOTH}}) {
        for (int rep = 0; rep < 20; ++rep) {
            p->preferredFoot = c.foot;
            cRand replica = *engine->rand;
            const float length = replica.minMax(2.5f, 5.0f);
            const float angle = replica.minMax(pi / 8.0f, pi / 4.0f);
            cPlayer::Foot foot = c.foot;
            if (foot == cPlayer::Foot::BOTH)
                foot = replica.list(std::vector<cPlayer::Foot>{cPlayer::Foot::RIGHT, cPlayer::Foot::LEFT});

            Ref<v3d> spot = makeRef<v3d>(c.spotX, 0.0f, 0.0f);
            Ref<v3d> start = match->getKickerPos(spot, c.goalDir, p, 5.0f);
            EXPECT_EQ(engine->rand->getSeed(), replica.getSeed()) << "draws: length, angle, then a foot when drawn";
            EXPECT_EQ(p->spotKickFoot, foot);
            EXPECT_FLOAT_EQ(spot->vx, c.spotX);  // the spot is not moved

            const float dx = start->vx - spot->vx;
            const float dy = start->vy - spot->vy;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), length, 1e-4f);
            EXPECT_GE(length, 2.5f);
            EXPECT_LE(length, 5.0f);
            // Behind the ball, away from the goal, turned off the line by the angle.
            EXPECT_LT(dx * static_cast<float>(c.goalDir), 0.0f);
            EXPECT_NEAR(std::atan2(std::fabs(dy), std::fabs(dx)), angle, 1e-4f);
            // A right foot runs up from the right of the line to the goal.
            const float side = dy * static_cast<float>(c.goalDir);
            if (foot == cPlayer::Foot::RIGHT) EXPECT_LT(side, 0.0f);
            else EXPECT_GT(side, 0.0f);
        }
    }
}

TEST_F(ShootoutMatch, WaitingPlacesByTeamPositionMirroredForTheGoalDirection) {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [num, p] : match->team(side)->players) p->moved = false;
    cTeam* home = match->team(TeamID::HOME);
    cPlayer* keeper = home->teamPos.get(1);
    ASSERT_NE(keeper, nullptr);

    auto placeOf = [](const std::vector<std::pair<int, Ref<v3d>>>& places, int num) -> v3d* {
        for (const auto& [n, pos] : places)
            if (n == num) return pos;
        return nullptr;
    };

    auto homePlaces = match->getShootoutPositions(1, TeamID::HOME);
    ASSERT_EQ(homePlaces.size(), home->players.size());
    v3d* k = placeOf(homePlaces, keeper->playerNum);
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->vx, 53.0f);
    EXPECT_FLOAT_EQ(k->vy, 18.0f);
    // In the side's player order.
    std::size_t i = 0;
    for (const auto& [num, p] : home->players) EXPECT_EQ(homePlaces[i++].first, num);

    cPlayer* ten = match->team(TeamID::AWAY)->teamPos.get(10);
    ASSERT_NE(ten, nullptr);
    auto awayPlaces = match->getShootoutPositions(-1, TeamID::AWAY);
    v3d* a = placeOf(awayPlaces, ten->playerNum);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->vx, 4.5f);  // (-4.5, -6.5) mirrored
    EXPECT_FLOAT_EQ(a->vy, 6.5f);
    EXPECT_FLOAT_EQ(a->vz, 0.0f);

    // Players already given a run in this step keep it.
    keeper->moved = true;
    homePlaces = match->getShootoutPositions(1, TeamID::HOME);
    EXPECT_EQ(homePlaces.size(), home->players.size() - 1);
    EXPECT_EQ(placeOf(homePlaces, keeper->playerNum), nullptr);
}

// The kick records and the order are written in a form the state messages
// carry, so a client reads the same kicks the server recorded.
TEST(ShootoutKicks, RecordsSurviveTheStateMessage) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("shootout"));
    info->set("order", std::vector<std::int32_t>{1, 0});
    Ref<cStateInfo> kicks = makeRef<cStateInfo>();
    const cTimeAndShot sent[] = {{812.25f, true, TeamID::AWAY}, {830.5f, false, TeamID::HOME}};
    for (const cTimeAndShot& k : sent) {
        Ref<cStateInfo> r = makeRef<cStateInfo>();
        r->set("time", k.time);
        r->set("goal", k.goal);
        r->setTeam("teamID", k.teamID);
        kicks->set(std::to_string(kicks->size()), r);
    }
    info->set("timeAndShot", kicks);

    cMatch writer;
    writer.beginSquish();
    writer.squishDictionary(info);
    cMatch reader;
    reader.beginUnsquish(writer.squishList);
    Ref<cStateInfo> back = reader.unsquishDictionary();
    ASSERT_TRUE(back);

    const std::vector<cTimeAndShot> got = cMatch::getTimeAndShot(back);
    ASSERT_EQ(got.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(got[i].time, sent[i].time);
        EXPECT_EQ(got[i].goal, sent[i].goal);
        EXPECT_EQ(got[i].teamID, sent[i].teamID);
    }
    EXPECT_EQ(cMatch::getShootoutOrder(back), (std::array<TeamID, 2>{TeamID::AWAY, TeamID::HOME}));

    // Before the first kick the list is empty, which arrives as a missing value.
    info->set("timeAndShot", makeRef<cStateInfo>());
    writer.beginSquish();
    writer.squishDictionary(info);
    reader.beginUnsquish(writer.squishList);
    EXPECT_TRUE(cMatch::getTimeAndShot(reader.unsquishDictionary()).empty());
    EXPECT_TRUE(cMatch::getTimeAndShot(nullptr).empty());

    // Malformed records are refused, not guessed at.
    Ref<cStateInfo> bad = makeRef<cStateInfo>();
    bad->set("timeAndShot", 3);
    EXPECT_THROW(cMatch::getTimeAndShot(bad), std::invalid_argument);
    bad->set("order", std::vector<std::int32_t>{0, 7});
    EXPECT_THROW(cMatch::getShootoutOrder(bad), std::invalid_argument);
}

namespace {

struct FakeBoard : cMatch::IPenaltyBoard {
    bool shown = false;
    int inits = 0, closes = 0;
    int homeScore = -1, awayScore = -1;
    std::string homeName, awayName;
    bool init() const override { return shown; }
    void Vexo22_InitPenaltyParent(int h, int a, const std::string& hn, const std::string& an, int, int) override {
        ++inits;
        shown = true;
        homeScore = h;
        awayScore = a;
        homeName = hn;
        awayName = an;
    }
    void SetPenTaken(TeamID, bool, int) override {}
    void Close() override { ++closes; }
};

}  // namespace

// The sides' dead-ball routines and the players' kicks are not in this build:
// the shoot-out stops at the first one it needs, naming it, after the board
// has been set up once.
TEST_F(ShootoutMatch, ItsFirstStepRanksTheTakersAndFetchesTheBall) {
    FakeBoard board;
    match->penaltyBoard = &board;
    engine->matchStats->team(TeamID::HOME).score = 2;
    engine->matchStats->team(TeamID::AWAY).score = 2;
    match->engineState = engineStates::SHOOTOUT_PREPARE;
    const int seed = engine->rand->getSeed();
    match->processShootout();
    EXPECT_EQ(match->nextEngineState, engineStates::SHOOTOUT_BALL_RETURN);
    ASSERT_TRUE(match->nextEngineStateInfo);
    const int taker = match->nextEngineStateInfo->getInt("takerNum");
    const bool bestOfASide = taker == match->team(TeamID::HOME)->getBestPenaltyTaker(0) ||
                             taker == match->team(TeamID::AWAY)->getBestPenaltyTaker(0);
    EXPECT_TRUE(bestOfASide) << taker;
    EXPECT_TRUE(match->shootoutComing);
    EXPECT_EQ(board.inits, 1);
    EXPECT_EQ(board.homeScore, 2);
    EXPECT_EQ(board.homeName, match->fixtureInfo->home->name);
    EXPECT_EQ(board.awayName, match->fixtureInfo->away->name);
    EXPECT_NE(engine->rand->getSeed(), seed);  // direction and order were drawn first

    // A later step needs the information the previous step handed on.
    match->engineState = engineStates::SHOOTOUT_RUN_UP;
    match->engineStateInfo = nullptr;
    EXPECT_THROW(match->processShootout(), std::logic_error);
    EXPECT_EQ(board.inits, 1);  // set up once only
}

namespace {

// A shoot-out whose first kick is being prepared: the ball is coming back
// to the spot. The taker and the spot of the kick.
struct BallReturn {
    BallReturn() {
        s.m->engineState = engineStates::SHOOTOUT_PREPARE;
        s.m->processShootout();
        info = s.m->nextEngineStateInfo;
        kicking = s.m->team(s.m->nextTeamInPlay);
        taker = kicking->players.get(info->getInt("takerNum"));
        spot = kicking->getPenaltyBallAndKickerPos(taker, info->getInt("goalDir"))[1];
        s.m->engineState = engineStates::SHOOTOUT_BALL_RETURN;
        s.m->engineStateInfo = info;
        s.m->teamInPlay = kicking->homeAway;
    }
    // The ball held on the spot by this player, the man on the ball.
    void heldOnTheSpotBy(cPlayer* p) {
        s.place(p, spot->vx, spot->vy);
        s.m->playerOnBall = p->playerNum;
        s.stageBall(spot);
        s.m->ball->setPlayer(p);
    }
    scene::PitchScene s;
    Ref<cStateInfo> info;
    cTeam* kicking = nullptr;
    cPlayer* taker = nullptr;
    Ref<v3d> spot;
};

}  // namespace

TEST(ShootoutBallReturn, TheTakerHoldingTheBallOnTheSpotPutsItDownWhereAnyoneElseWaits) {
    {
        // Waiting for him would wait for ever: he puts the ball down and walks back.
        BallReturn r;
        r.heldOnTheSpotBy(r.taker);
        r.s.m->processShootout();
        EXPECT_EQ(r.s.m->nextEngineState, engineStates::SHOOTOUT_RUN_DOWN);
        EXPECT_EQ(r.s.m->ball->player, nullptr);
    }
    {
        // The other side's keeper holding it there: the ball waits.
        BallReturn r;
        cPlayer* keeper = r.s.m->team(cSoccerEngine::otherTeam(r.kicking->homeAway))->teamPos.get(1);
        r.heldOnTheSpotBy(keeper);
        r.s.m->processShootout();
        EXPECT_EQ(r.s.m->nextEngineState, engineStates::SHOOTOUT_BALL_RETURN);
        EXPECT_NEAR(r.s.m->nextStateTime - r.s.m->time, 0.01f, 1e-5f);
    }
}

TEST(ShootoutBallReturn, EachStepWorksOnACopyOfTheInformationItWasGiven) {
    // The information of a saved state is shared with it: a step that wrote
    // into it would change the state a rollback goes back to.
    BallReturn r;
    r.heldOnTheSpotBy(r.taker);
    const std::size_t keys = r.info->size();
    const bool hadState = r.info->has("prevState");
    r.s.m->processShootout();
    ASSERT_TRUE(r.s.m->nextEngineStateInfo);
    EXPECT_NE(r.s.m->nextEngineStateInfo.get(), r.info.get());
    EXPECT_EQ(r.info->size(), keys);
    EXPECT_EQ(r.info->has("prevState"), hadState);
}
