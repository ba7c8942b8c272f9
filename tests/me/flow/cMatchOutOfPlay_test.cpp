// The match's own handlers: goals, the ball over a line, loose balls.
// Where a handler needs team or player logic that is not part of the engine
// yet, it stops with an error naming it; the decisions taken before that
// point are checked here.
#include "me/flow/cMatch.h"
#include "me/flow/cPlayerID.h"

#include "me/flow/cSoccerEngine.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;

namespace {

class OutOfPlay : public ::testing::Test {
protected:
    void SetUp() override {
        engine = enginetest::makeServer(5);
        m = engine->match.get();
        m->team(TeamID::HOME)->setGoalDirection(1);
        m->team(TeamID::AWAY)->setGoalDirection(-1);
    }
    // The state to handle, with the ball resting at x just before it.
    void state(int code, TeamID inPlay, float ballX, Ref<cStateInfo> info) {
        m->time = cMatch::simTime = 19.5f;
        m->ball->move(makeRef<v3d>(ballX, 5.0f, 0.0f));
        m->time = m->clockTime = cMatch::simTime = 20.0f;
        m->engineState = code;
        m->teamInPlay = inPlay;
        m->playerOnBall = 4;
        m->engineStateInfo = info;
    }

    static Ref<cStateInfo> deadBall(int kind, int line) {
        Ref<cStateInfo> info = makeRef<cStateInfo>();
        info->set("type", std::string("deadBall"));
        info->set("pPos", makeRef<v3d>(line == 1 ? 52.5f : -52.5f, kind == 1 ? 39.5f : 20.0f, 0.0f));
        info->set("pVel", makeRef<v3d>(3.0f, 0.0f, 0.0f));
        info->set("boundaryInfo", std::vector<std::int32_t>{kind, line});
        return info;
    }

    static Ref<cStateInfo> goal(cPlayerID scorer, cPlayerID before) {
        Ref<cStateInfo> info = makeRef<cStateInfo>();
        info->set("type", std::string("goal"));
        info->set("players", std::vector<cPlayerID>{scorer, before});
        return info;
    }

    // The failure that stopped the handler; empty when it returned.
    static std::string stopOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return std::string();
    }

    QuietLog quiet;  // first, so that it outlives the engine
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
};

}  // namespace

TEST_F(OutOfPlay, ABallNotGoneDeadIsPlayedOn) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string(""));
    state(engineStates::OUT_OF_PLAY, TeamID::AWAY, 0.0f, info);
    Ref<cPlayResult> r = m->processOutOfPlay();
    EXPECT_EQ(r->engineState, engineStates::PLAYER_IN_CONTROL);
    EXPECT_FLOAT_EQ(r->t, 0.1f);
    EXPECT_EQ(r->teamInPlay, TeamID::UNDEFINED);
    EXPECT_EQ(r->playerOnBall, m->team(TeamID::AWAY)->getKeeperNum());
    EXPECT_EQ(r->engineStateInfo->getString("type"), "");

    // A dead ball over no known line likewise.
    Ref<cStateInfo> odd = deadBall(2, 0);
    state(engineStates::OUT_OF_PLAY, TeamID::AWAY, 0.0f, odd);
    EXPECT_EQ(m->processOutOfPlay()->engineState, engineStates::PLAYER_IN_CONTROL);
}

TEST_F(OutOfPlay, ThrowInGoesToTheOtherSideOrToTheDeveloperSpotTeam) {
    state(engineStates::OUT_OF_PLAY, TeamID::HOME, 40.0f, deadBall(1, 1));
    // The shape is asked for around the crossing point with the other side
    // to throw, and the runs are stretched to the wait.
    std::string stop = stopOf([&] { m->processOutOfPlay(); });
    EXPECT_EQ(stop, "");
    EXPECT_EQ(m->debugThrows, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(m->currentSetPiece, eFormationSetPiece::THROW_IN);
    EXPECT_TRUE(m->formationParams.isSet);
    EXPECT_EQ(m->formationParams.scenario, FormationScenario::OutOfPlay);
    EXPECT_EQ(m->formationParams.team, m->team(TeamID::HOME));
    EXPECT_EQ(m->formationParams.teamInPlay, TeamID::AWAY);
    EXPECT_FLOAT_EQ(m->formationParams.ballPos->vx, 52.5f);
    EXPECT_FLOAT_EQ(m->formationParams.ballPos->vy, 39.5f);

    m->debugSpotHomeAway = TeamID::HOME;
    state(engineStates::OUT_OF_PLAY, TeamID::HOME, 40.0f, deadBall(1, 1));
    stopOf([&] { m->processOutOfPlay(); });
    EXPECT_EQ(m->debugThrows, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(m->debugSpotHomeAway, TeamID::UNDEFINED);  // once only
}

TEST_F(OutOfPlay, GoalLineGivesAGoalKickOrACorner) {
    // HOME attacks +x (line 1): putting it out there is a goal kick for AWAY,
    // over its own line (0) a corner for AWAY.
    ASSERT_EQ(m->whoseGoal(1), TeamID::HOME);
    state(engineStates::OUT_OF_PLAY, TeamID::HOME, 40.0f, deadBall(0, 1));
    Ref<cPlayResult> r = m->processOutOfPlay();
    EXPECT_EQ(r->engineState, engineStates::GOAL_KICK_PREPARE);
    EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
    // A goal kick shapes both sides around the centre spot.
    EXPECT_EQ(m->formationParams.scenario, FormationScenario::OutOfPlay);
    EXPECT_EQ(m->formationParams.team, m->team(TeamID::HOME));
    EXPECT_EQ(m->formationParams.teamInPlay, TeamID::AWAY);
    EXPECT_FLOAT_EQ(m->formationParams.time, r->t);
    EXPECT_FLOAT_EQ(v3d::length(m->formationParams.ballPos), 0.0f);

    m->formationParams.Reset();
    state(engineStates::OUT_OF_PLAY, TeamID::HOME, -40.0f, deadBall(0, 0));
    r = m->processOutOfPlay();
    EXPECT_EQ(r->engineState, engineStates::CORNER_PREPARE);
    EXPECT_EQ(r->teamInPlay, TeamID::AWAY);
    // A corner shapes them around the penalty spot the corner side attacks.
    EXPECT_EQ(m->formationParams.team, m->team(TeamID::AWAY));
    EXPECT_FLOAT_EQ(m->formationParams.ballPos->vx, -41.0f);
    EXPECT_FLOAT_EQ(m->formationParams.ballPos->vy, 0.0f);

    // The developer spot team takes the restart: the other side counts as in play.
    m->debugSpotHomeAway = TeamID::HOME;
    state(engineStates::OUT_OF_PLAY, TeamID::HOME, 40.0f, deadBall(0, 1));
    r = m->processOutOfPlay();
    EXPECT_EQ(r->engineState, engineStates::CORNER_PREPARE);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
    EXPECT_EQ(m->teamInPlay, TeamID::AWAY);
    EXPECT_FLOAT_EQ(m->formationParams.ballPos->vx, 41.0f);
}

TEST_F(OutOfPlay, WhoCelebratesAGoal) {
    struct Case {
        cPlayerID scorer;
        int homeScore, awayScore;
        bool celebrate;
    };
    // The ball is in the +x goal: HOME scores.
    const Case cases[] = {
        {cPlayerID(9, TeamID::HOME), 0, 2, true},
        {cPlayerID(9, TeamID::HOME), 0, 3, false},  // three behind
        {cPlayerID(5, TeamID::AWAY), 0, 0, false},  // own goal
    };
    for (const Case& c : cases) {
        m->matchStats->team(TeamID::HOME).score = static_cast<std::uint8_t>(c.homeScore);
        m->matchStats->team(TeamID::AWAY).score = static_cast<std::uint8_t>(c.awayScore);
        Ref<cStateInfo> info = goal(c.scorer, cPlayerID(4, TeamID::HOME));
        state(engineStates::GOAL, TeamID::HOME, 53.0f, info);
        Ref<cPlayResult> r;
        const std::string stop = stopOf([&] { r = m->processOutOfPlay(); });
        EXPECT_EQ(stop, "");
        ASSERT_TRUE(r);
        if (!c.celebrate) {
            // Without a celebration the sides walk back and the ball is fetched after 3 s.
            EXPECT_TRUE(r->engineState == engineStates::END_GOAL_CELEBRATION ||
                        r->engineState == engineStates::KICKOFF_RETURN);
            EXPECT_GE(r->t, 3.0f);
            EXPECT_EQ(r->teamInPlay, TeamID::HOME);
        }
        EXPECT_EQ(info->getBool("celebrate"), c.celebrate) << c.scorer.playerNum << " " << c.awayScore;
        EXPECT_EQ(info->getTeam("team"), TeamID::HOME);
    }
}

// At the end of the celebration the conceding side's taker is given the
// ball while the scoring side stays the team in play: nobody of the team in
// play is named on the ball, least of all the scorer's team-mate who wears
// the taker's number.
TEST_F(OutOfPlay, TheEndOfACelebrationNamesNobodyOfTheScorersOnTheBall) {
    state(engineStates::END_GOAL_CELEBRATION, TeamID::HOME, 0.0f, makeRef<cStateInfo>());
    Ref<cPlayResult> r;
    const std::string stop = stopOf([&] { r = m->processOutOfPlay(); });
    EXPECT_EQ(stop, "");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->engineState, engineStates::KICKOFF_RETURN);
    EXPECT_EQ(r->teamInPlay, TeamID::HOME);
    EXPECT_EQ(r->playerOnBall, 0);
}

TEST_F(OutOfPlay, LooseBallsGoToWhoeverReachesThemFirst) {
    Ref<cStateInfo> post = makeRef<cStateInfo>();
    post->set("type", std::string("post"));
    post->set("pVel", makeRef<v3d>(-40.0f, 0.0f, 0.0f));
    const struct {
        int state;
        std::function<Ref<cPlayResult>()> run;
    } cases[] = {
        {engineStates::FREE_BALL, [&] { return m->processFreeBall(); }},
        {engineStates::SLIDING_TACKLE, [&] { return m->processSlidingTackle(); }},
        {engineStates::HITTING_POST, [&] { return m->processHittingPost(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        state(c.state, TeamID::HOME, 51.0f, post);
        m->prevTeamInPlay = TeamID::HOME;
        m->prevPlayerOnBall = 9;
        m->formationParams.Reset();
        Ref<cPlayResult> r = c.run();
        ASSERT_TRUE(r);
        EXPECT_GT(r->t, 0.0f);
        // The ball off the post asks for the open-play shape around the post;
        // the other two move both sides towards the ball at once.
        EXPECT_EQ(m->formationParams.isSet, c.state == engineStates::HITTING_POST);
        if (c.state == engineStates::HITTING_POST) {
            EXPECT_EQ(m->formationParams.scenario, FormationScenario::HittingPost);
            EXPECT_EQ(m->formationParams.team, m->team(TeamID::HOME));
            EXPECT_FLOAT_EQ(m->formationParams.ballPos->vx, 51.0f);
        }
    }
    // The post's rebound sets the hitting-post shape for the kicker's side.
    EXPECT_EQ(m->formationParams.scenario, FormationScenario::HittingPost);
    EXPECT_EQ(m->formationParams.team, m->team(TeamID::HOME));

    // A free ball sends both sides into their dead-ball shape for where the ball will be.
    state(engineStates::FREE_BALL, TeamID::HOME, 51.0f, post);
    const std::string stop = stopOf([&] { m->processFreeBall(); });
    EXPECT_TRUE(stop.empty()) << stop;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [pos, p] : m->team(side)->teamPos) EXPECT_TRUE(p->formationPosChanged) << pos;
}
