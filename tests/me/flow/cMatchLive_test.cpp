// Live updates: statistics and goal attribution when the viewer reaches a
// state, once per state; tactics suggestions; the end-of-match event.
#include "me/flow/cMatch.h"
#include "me/flow/cPlayerID.h"

#include "me/flow/cSoccerEngine.h"
#include "me/pitch/cBall.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cTimescale.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <tuple>

#include <memory>
#include <string>
#include <vector>

using namespace ME;

namespace {

// Statistics on the engine clock itself, so that goals and timing events can
// be recorded without the match clock of the period rules.
class EngineClockStats : public cMatchStats {
protected:
    float matchClockTime(float t) const override { return t; }
    int matchPeriod() const override { return 0; }
    void countMatchGoal(TeamID, int) override {}
};

struct LiveMatch {
    QuietLog quiet;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    float clock = 10.0f;

    LiveMatch() {
        engine = enginetest::makeServer(5);
        m = engine->match.get();
        engine->matchStats = std::make_unique<EngineClockStats>();
        engine->matchStats->init(engine.get());
        m->matchStats = engine->matchStats.get();
        m->teams.at(TeamID::HOME)->setGoalDirection(1);
        m->teams.at(TeamID::AWAY)->setGoalDirection(-1);
        // The computer manager's late substitutions are not part of these cases.
        MatchDebugSettings::Instance().debugMulti = true;
    }
    ~LiveMatch() { MatchDebugSettings::Instance().debugMulti = false; }

    cTeamStats& stats(TeamID side) { return m->matchStats->team(side); }

    // Saves a state at the next clock time with the ball at ballX and runs
    // its live update; returns its history index.
    int live(int engineState, Ref<cStateInfo> info, float ballX = 0.0f) {
        const int index = save(engineState, std::move(info), ballX);
        m->doLiveUpdates(index);
        return index;
    }
    // Saves such a state without its live update.
    int save(int engineState, Ref<cStateInfo> info, float ballX = 0.0f) {
        clock += 3.0f;
        // The ball comes to rest there a second before the state starts.
        m->time = clock - 1.0f;
        m->ball->move(makeRef<v3d>(ballX, 0.0f, 0.0f));
        m->time = m->clockTime = clock;
        m->nextStateTime = clock + 3.0f;
        cMatch::simTime = clock;
        m->engineState = engineState;
        m->engineStateInfo = info;
        m->saveState();
        return static_cast<int>(m->stateHistory.size()) - 1;
    }
};

Ref<cStateInfo> goalInfo(cPlayerID p0, cPlayerID p1, int shotInfo) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("goal"));
    info->set("players", std::vector<cPlayerID>{p0, p1});
    info->set("shotInfo", static_cast<std::int32_t>(shotInfo));
    return info;
}

}  // namespace

TEST(MatchLiveUpdates, ACompletedPassCountsOnceHoweverOftenTheStateIsReached) {
    LiveMatch lm;
    cMatch& m = *lm.m;
    m.prevAction = actions::PASS;
    m.teamInPlay = m.prevTeamInPlay = TeamID::HOME;
    m.prevPlayerOnBall = 4;
    const int index = lm.live(engineStates::PLAYER_IN_CONTROL, nullptr);
    m.doLiveUpdates(index);
    EXPECT_EQ(lm.stats(TeamID::HOME).pass, 1);
    EXPECT_EQ(lm.stats(TeamID::HOME).cpass, 1);
    EXPECT_TRUE(m.stateHistory[static_cast<std::size_t>(index)]->liveUpdated);
    EXPECT_EQ(m.liveMatchStateCount, m.stateHistory[static_cast<std::size_t>(index)]->stateCount);
}

TEST(MatchLiveUpdates, APassThatChangesPossessionIsAnInterception) {
    LiveMatch lm;
    cMatch& m = *lm.m;
    m.prevAction = actions::PASS;
    m.prevTeamInPlay = TeamID::HOME;
    m.prevPlayerOnBall = 4;
    m.teamInPlay = TeamID::AWAY;
    m.playerOnBall = 6;
    lm.live(engineStates::PLAYER_IN_CONTROL, nullptr);
    EXPECT_EQ(lm.stats(TeamID::HOME).pass, 1);
    EXPECT_EQ(lm.stats(TeamID::HOME).cpass, 0);
    EXPECT_EQ(lm.stats(TeamID::AWAY).playerStats[6]->intercepts, 1);
}

TEST(MatchLiveUpdates, ABlockedShotIsNotOnTarget) {
    LiveMatch lm;
    cMatch& m = *lm.m;
    m.prevAction = actions::SHOOT;
    m.prevTeamInPlay = TeamID::AWAY;
    m.prevPlayerOnBall = 9;
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("save"));
    info->set("shotBlocked", true);
    info->set("shotOnTarget", true);
    lm.live(engineStates::PLAYER_IN_CONTROL, info);
    EXPECT_EQ(lm.stats(TeamID::AWAY).shot, 1);
    EXPECT_EQ(lm.stats(TeamID::AWAY).shotBlocked, 1);
    EXPECT_EQ(lm.stats(TeamID::AWAY).shotot, 0);
}

// Home attacks +x: a ball at x = 40 is a goal credited to HOME, at -40 to
// AWAY. The attribution asked of the match before the live update (as the
// display asks it, the engine playing ahead) is the one the live update then
// records, and read back from the state afterwards the same again.
TEST(MatchLiveUpdates, GoalAttribution) {
    struct Case {
        cPlayerID p0, p1;
        float ballX;
        TeamID credited;
        cPlayerID scorer, assist;
        int goalType;
    };
    const TeamID H = TeamID::HOME, A = TeamID::AWAY, U = TeamID::UNDEFINED;
    const Case cases[] = {
        // the last touch by the credited side: as read
        {{9, H}, {7, H}, 40.0f, H, {9, H}, {7, H}, 0},
        {{9, A}, {7, A}, -40.0f, A, {9, A}, {7, A}, 0},
        // the conceding keeper touched it last: the attacker scores, unassisted
        {{1, A}, {9, H}, 40.0f, H, {9, H}, {0, U}, 0},
        // the keeper after a defender: an own goal by the defender
        {{1, A}, {5, A}, 40.0f, H, {5, A}, {0, U}, 4},
        // a defender deflected the attacker's shot into his own goal
        {{4, A}, {9, H}, 40.0f, H, {4, A}, {9, H}, 4},
        {{4, H}, {9, A}, -40.0f, A, {4, H}, {9, A}, 4},
        // both touches by the conceding side: an own goal
        {{4, A}, {5, A}, 40.0f, H, {4, A}, {5, A}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p0.playerNum << "/" << c.p1.playerNum << " ball " << c.ballX);
        LiveMatch lm;
        const int index = lm.save(engineStates::GOAL, goalInfo(c.p0, c.p1, 0), c.ballX);
        const cState& state = *lm.m->stateHistory[static_cast<std::size_t>(index)];
        const GoalAttribution ahead = lm.m->goalAttribution(state);
        lm.m->doLiveUpdates(index);
        const cStateInfo& info = *state.engineStateInfo;
        const auto& players = std::get<std::vector<cPlayerID>>(*info.find("players"));
        EXPECT_EQ(players[0].playerNum, c.scorer.playerNum);
        EXPECT_EQ(players[0].team, c.scorer.team);
        EXPECT_EQ(players[1].playerNum, c.assist.playerNum);
        EXPECT_EQ(players[1].team, c.assist.team);
        EXPECT_EQ(info.getInt("goalType"), c.goalType);
        EXPECT_EQ(lm.stats(c.credited).score, 1);
        for (const GoalAttribution& a : {ahead, lm.m->goalAttribution(state)}) {
            EXPECT_EQ(a.credited, c.credited);
            EXPECT_EQ(a.scorer.playerNum, c.scorer.playerNum);
            EXPECT_EQ(a.scorer.team, c.scorer.team);
            EXPECT_EQ(a.assist.playerNum, c.assist.playerNum);
            EXPECT_EQ(a.assist.team, c.assist.team);
            EXPECT_EQ(a.goalType, c.goalType);
        }
    }
}

TEST(MatchLiveUpdates, HalfTimeSuggestsTheTacticsChangeOfThePeriod) {
    // The suggestion follows the match clock; with a 90-minute match a
    // simulation second is a clock second, so these times read as the clock.
    struct Duration90 {
        float saved = cTimescale::MATCH_DURATION;
        Duration90() { cTimescale::MATCH_DURATION = 90.0f; }
        ~Duration90() { cTimescale::MATCH_DURATION = saved; }
    } duration90;
    const std::pair<float, meConst::Tactics::eRequestType> cases[] = {
        {300.0f, meConst::Tactics::eRequestType::HalfTime},
        {5400.5f, meConst::Tactics::eRequestType::ExtraTime},
        {6200.0f, meConst::Tactics::eRequestType::ExtraHalfTime},
    };
    for (const auto& [at, expected] : cases) {
        LiveMatch lm;
        lm.m->halfTimeRun = false;
        lm.clock = at - 3.0f;
        lm.live(engineStates::HALF_END_DEPART_END, nullptr);
        EXPECT_EQ(lm.m->tacticsChangeSuggested, expected) << at;
        EXPECT_TRUE(lm.m->isTacticsChangeSuggested());
        lm.m->clearSuggestedTacticsChange();
        EXPECT_FALSE(lm.m->isTacticsChangeSuggested());
    }
}

TEST(MatchLiveUpdates, TheEndOfTheMatchIsLoggedOnce) {
    LiveMatch lm;
    struct Event {
        std::string name;
        std::vector<EngineHooks::AnalyticsParameter> params;
        bool attribution;
    };
    std::vector<Event> events;
    lm.engine->hooks.analyticsEvent = [&](const std::string& name,
                                          const std::vector<EngineHooks::AnalyticsParameter>& params,
                                          bool attribution) { events.push_back({name, params, attribution}); };
    std::vector<int> handedOver;
    lm.engine->hooks.uiEventsForState = [&](cState* state) { handedOver.push_back(state->stateCount); };
    const int index = lm.live(engineStates::MATCH_END_DEPART, nullptr);
    lm.m->doLiveUpdates(index);
    EXPECT_EQ(lm.m->finished, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "matchStoppedGen");
    ASSERT_EQ(events[0].params.size(), 1u);
    EXPECT_EQ(events[0].params[0].name, "value");
    EXPECT_EQ(events[0].params[0].value, (std::variant<std::string, std::int64_t, double>(std::int64_t{1})));
    EXPECT_FALSE(events[0].attribution);
    // The overlay's hook is handed the live state once per update.
    ASSERT_FALSE(handedOver.empty());
    EXPECT_EQ(handedOver.back(), lm.m->stateHistory[static_cast<std::size_t>(index)]->stateCount);
}

TEST(MatchLiveUpdates, PossessionIsDoubledInTheHalfTheSideAttacks) {
    LiveMatch lm;
    cMatch& m = *lm.m;
    m.teamInPlay = TeamID::HOME;
    lm.live(engineStates::PLAYER_IN_CONTROL, nullptr, -20.0f);  // own half: 3 s
    EXPECT_FLOAT_EQ(lm.stats(TeamID::HOME).realPoss, 3.0f);
    lm.live(engineStates::PLAYER_IN_CONTROL, nullptr, 20.0f);  // attacking half: 6 s
    EXPECT_FLOAT_EQ(lm.stats(TeamID::HOME).realPoss, 9.0f);
}

// Reaching a shoot-out kick marks it on the board and, when scored, stores
// the shoot-out score in the order of the kicks.
TEST(MatchLiveUpdates, AShootoutKickIsMarkedAndAGoalCounted) {
    struct Board : cMatch::IPenaltyBoard {
        std::vector<std::tuple<TeamID, bool, int>> kicks;
        bool init() const override { return true; }
        void Vexo22_InitPenaltyParent(int, int, const std::string&, const std::string&, int, int) override {}
        void SetPenTaken(TeamID side, bool scored, int taker) override { kicks.emplace_back(side, scored, taker); }
        void Close() override {}
    } board;
    LiveMatch lm;
    lm.m->penaltyBoard = &board;
    auto kick = [](float time, bool goal, TeamID side) {
        Ref<cStateInfo> k = makeRef<cStateInfo>();
        k->set("time", time);
        k->set("goal", goal);
        k->setTeam("teamID", side);
        return k;
    };
    Ref<cStateInfo> kicks = makeRef<cStateInfo>();
    kicks->set("0", kick(4.0f, false, TeamID::HOME));
    kicks->set("1", kick(7.5f, true, TeamID::AWAY));
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("shootout"));
    info->set("timeAndShot", kicks);
    info->set("order", std::vector<std::int32_t>{static_cast<std::int32_t>(TeamID::AWAY),
                                                  static_cast<std::int32_t>(TeamID::HOME)});
    lm.m->prevStateTime = 7.5f;  // the kick of the state before this one
    lm.m->playerOnBall = 9;
    lm.m->shootoutGoals = {1, 0};
    lm.live(engineStates::SHOOTOUT_IN_PLAY, info);

    ASSERT_EQ(board.kicks.size(), 1u);
    EXPECT_EQ(board.kicks[0], std::make_tuple(TeamID::AWAY, true, 9));
    EXPECT_EQ(lm.stats(TeamID::AWAY).shootout, 1);
    EXPECT_EQ(lm.stats(TeamID::HOME).shootout, 0);
}
