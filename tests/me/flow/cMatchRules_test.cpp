// State handling: the whistle at the end of a period, tactics stops at dead
// balls, and a seeded match run as far as the built team and player logic
// allows.
#include "me/flow/cMatch.h"
#include "me/flow/periodVar.h"

#include "me/flow/RealtimeCountdown.h"
#include "me/flow/cSoccerEngine.h"
#include "me/interaction/MatchInteractions.h"
#include "me/geometry/cRand.h"
#include "me/pitch/cBall.h"
#include "me/pitch/cReferee.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayResult.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"
#include "support/HalfTimeRelease.h"
#include "support/LogCapture.h"
#include "support/PauseTimeout.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace ME;

namespace {

class Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine = enginetest::makeServer(3);
        m = engine->match.get();
        // The app's services as the engine meets them: the tutorial flag and
        // an analytics sink.
        engine->hooks.launchingTutorial = [this] { return tutorial; };
        engine->hooks.analyticsEvent = [this](const std::string& name,
                                              const std::vector<EngineHooks::AnalyticsParameter>&,
                                              bool) { events.push_back(name); };
        H = m->periods[0][periodVar::CLOCK_END];
    }
    void TearDown() override {
        if (RealtimeCountdown* c = RealtimeCountdown::Instance()) c->StopCountdown(false);
    }

    // The match as it handles a state of that code starting at clock time t;
    // the loaded first state stands for the previous record.
    void handling(int state, float t, float ballX = 0.0f) {
        // The ball comes to rest there just before the state starts.
        m->time = cMatch::simTime = t - 0.5f;
        m->ball->move(makeRef<v3d>(ballX, 10.0f, 0.0f));
        m->engineState = state;
        m->time = m->clockTime = t;
        cMatch::simTime = t;
    }

    // Runs the state; the text of the failure that stopped it, if any.
    std::string runUntilStopped() {
        try {
            m->runState();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return std::string();
    }

    // An accepted instruction change for the side, waiting in its squad.
    void requestChange(TeamID side) {
        Ref<cTactics> t = m->getTeamTactics(side, true);
        t->lineUp = nullptr;
        t->inst->formationid = static_cast<std::uint8_t>(t->inst->formationid == 3 ? 4 : 3);
        ASSERT_TRUE(m->setTeamTactics(t, side).success);
    }

    QuietLog quiet;  // first, so that it outlives the engine
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    float H = 0.0f;
    bool tutorial = false;
    std::vector<std::string> events;  // names of the analytics events the engine sent
};

using StateKey = std::tuple<int, float, float, int, int, int, int, TeamID, int>;

}  // namespace

TEST_F(Rules, StatePredicates) {
    const std::tuple<int, bool, bool, bool, bool> table[] = {
        // state, out of play, end of half, substitution allowed, tutorial
        {engineStates::GOAL, true, false, false, false},
        {engineStates::OUT_OF_PLAY, true, false, false, false},
        {engineStates::KICKOFF_RETURN, true, false, false, false},
        {engineStates::MATCH_END, false, true, false, false},
        {engineStates::HALF_END_DEPART_END, false, true, false, false},
        {engineStates::THROW_IN_PREPARE, false, false, true, false},
        {engineStates::FREE_KICK_PREPARE, false, false, true, false},
        {engineStates::PLAYER_IN_CONTROL, false, false, false, false},
        {engineStates::TUTORIAL_END, false, false, false, true},
    };
    for (const auto& [state, out, end, sub, tut] : table) {
        m->engineState = state;
        EXPECT_EQ(m->ballOutOfPlay(), out) << state;
        EXPECT_EQ(m->endOfHalf(), end) << state;
        EXPECT_EQ(m->subAllowed(state), sub) << state;
        EXPECT_EQ(m->tutorialRunning(), tut) << state;
    }
    m->forceSub = true;
    EXPECT_TRUE(m->subAllowed(engineStates::PLAYER_IN_CONTROL));
    m->currentState->engineState = engineStates::GOAL_KICK_PREPARE;
    EXPECT_TRUE(m->DoesKeeperHaveBall());
    m->currentState->engineState = engineStates::PLAYER_IN_CONTROL;
    EXPECT_FALSE(m->DoesKeeperHaveBall());
}

TEST_F(Rules, GoodTimeToBlowTheWhistle) {
    cState& previous = *m->currentState;
    const float atCentre = 0.0f;
    float t = H;
    auto ask = [&](int state, float ballX) {
        handling(state, t += 1.0f, ballX);
        return m->goodTimeToBlowWhistle();
    };
    previous.prevEngineState = 0;
    previous.engineState = engineStates::PLAYER_IN_CONTROL;
    previous.nextEngineState = engineStates::PLAYER_IN_CONTROL;
    m->prevTeamInPlay = m->teamInPlay = TeamID::HOME;
    EXPECT_FALSE(ask(engineStates::PLAYER_IN_CONTROL, atCentre));  // open play goes on
    EXPECT_TRUE(ask(engineStates::OUT_OF_PLAY, atCentre));
    EXPECT_FALSE(ask(engineStates::OUT_OF_PLAY, 45.0f));  // never with the ball in a penalty area

    previous.engineState = engineStates::KEEPER_KICK_PREPARE;
    EXPECT_TRUE(ask(engineStates::PLAYER_IN_CONTROL, atCentre));
    previous.engineState = engineStates::PLAYER_IN_CONTROL;

    m->RealtimePeriodPassed = true;
    EXPECT_TRUE(ask(engineStates::PLAYER_IN_CONTROL, 45.0f));
    previous.nextEngineState = engineStates::GOAL;  // but never before a goal
    EXPECT_FALSE(ask(engineStates::PLAYER_IN_CONTROL, atCentre));
    previous.nextEngineState = engineStates::PLAYER_IN_CONTROL;
    m->RealtimePeriodPassed = false;

    // The ball won by the side that defends, deep in its own half.
    const float ownHalf = -30.0f * static_cast<float>(m->team(TeamID::AWAY)->goalDirection);
    m->prevTeamInPlay = TeamID::HOME;
    m->teamInPlay = TeamID::AWAY;
    EXPECT_TRUE(ask(engineStates::PLAYER_IN_CONTROL, ownHalf));
    EXPECT_FALSE(ask(engineStates::PLAYER_IN_CONTROL, -ownHalf));
    EXPECT_FALSE(ask(engineStates::PLAYER_IN_CONTROL, ownHalf / 2.0f));  // 15 m out: too near the centre

    previous.prevEngineState = engineStates::KICK_OFF;  // right after a kick-off of the first half
    EXPECT_TRUE(ask(engineStates::PLAYER_IN_CONTROL, 45.0f));
}

// The side that wins the ball may defend either end in either half (the
// ends are not fixed by the period): the rule looks at the goal it defends.
TEST_F(Rules, TheBallWonDeepInTheWinnersHalfCountsAtWhicheverEndHeDefends) {
    cState& previous = *m->currentState;
    previous.prevEngineState = 0;
    previous.engineState = engineStates::PLAYER_IN_CONTROL;
    previous.nextEngineState = engineStates::PLAYER_IN_CONTROL;
    float t = H;
    for (const int period : {0, 1})
        for (const int homeDirection : {1, -1}) {
            SCOPED_TRACE(::testing::Message() << "period " << period << ", home attacks " << homeDirection);
            m->currentPeriod = period;
            m->team(TeamID::HOME)->setGoalDirection(homeDirection);
            m->team(TeamID::AWAY)->setGoalDirection(-homeDirection);
            for (const TeamID winner : {TeamID::HOME, TeamID::AWAY}) {
                m->prevTeamInPlay = winner == TeamID::HOME ? TeamID::AWAY : TeamID::HOME;
                m->teamInPlay = winner;
                const float ownHalf = -30.0f * static_cast<float>(m->team(winner)->goalDirection);
                handling(engineStates::PLAYER_IN_CONTROL, t += 1.0f, ownHalf);
                EXPECT_TRUE(m->HasBallSwitchedToDefendingTeamInTheirHalf());
                handling(engineStates::PLAYER_IN_CONTROL, t += 1.0f, -ownHalf);
                EXPECT_FALSE(m->HasBallSwitchedToDefendingTeamInTheirHalf());
            }
        }
}

TEST_F(Rules, TheFirstHalfEndsWhenTimeIsUpAndTheBallIsOut) {
    Ref<cStateInfo> info = makeRef<cStateInfo>();
    info->set("type", std::string("x"));
    handling(engineStates::OUT_OF_PLAY, H + 0.5f);
    m->engineStateInfo = info;
    const std::string stop = runUntilStopped();
    // The players' walk to a standstill goes through; whatever stops the
    // state later is not the sides' standstill.
    EXPECT_EQ(stop.find("standstill"), std::string::npos) << stop;
    EXPECT_EQ(m->engineState, engineStates::FIRST_HALF_END);
    EXPECT_EQ(m->nextEngineState, engineStates::HALF_END_DEPART);
    EXPECT_EQ(m->nextEngineStateInfo.get(), info.get());
    EXPECT_TRUE(m->engineStateInfo && m->engineStateInfo->empty());
    EXPECT_EQ(m->periods[0][periodVar::END_MARK], H + 0.5f);
    EXPECT_EQ(RealtimeCountdown::Instance(), nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "matchServerHalfTime");

    // A re-simulated whistle of the same period is not reported again.
    m->periods[0][periodVar::END_MARK] = 0.0f;
    handling(engineStates::OUT_OF_PLAY, H + 0.5f);
    runUntilStopped();
    EXPECT_EQ(events.size(), 1u);
}

// A half may end while the player on the ball is in the middle of a plan (a
// turn with the pass still to come). The plan ends with the whistle, kept as
// the previous one: otherwise the first player on the ball after the next
// kick-off would play it, turning towards where the last holder stood before
// the break with the ball sent there at several times a kick's speed.
TEST_F(Rules, TheWhistleEndsThePlanOfThePlayerOnTheBall) {
    for (const int state : {engineStates::OUT_OF_PLAY, engineStates::PLAYER_IN_CONTROL}) {
        Ref<cPlan> unfinished = makeRef<cPlan>(subPlan::PASS);
        unfinished->actions.push_back(makeRef<cActionTurn>(makeRef<cFootTurnRes>()));
        unfinished->actions.push_back(makeRef<cActionPass>(nullptr, makeRef<v3d>(-8.0f, 20.0f, 0.0f), cRange(10.0f, 20.0f),
                                                           PlayerFoot::RIGHT, true, PlayerAnimation::PASS_STRAIGHT,
                                                           true, 0));
        m->periods[0][periodVar::END_MARK] = 0.0f;
        m->RealtimePeriodPassed = true;
        m->plan = unfinished;
        m->planIndex = 1;
        handling(state, H + 0.5f);
        runUntilStopped();
        EXPECT_EQ(m->engineState, engineStates::FIRST_HALF_END) << state;
        EXPECT_EQ(m->plan.get(), nullptr) << state;
        EXPECT_EQ(m->planPrev.get(), unfinished.get()) << state;
    }
}

// With no hook installed the engine runs the same: the whistle goes, the
// period ends, and the event goes nowhere.
TEST_F(Rules, WithoutHooksThePeriodEndsTheSame) {
    engine->hooks = EngineHooks{};
    handling(engineStates::OUT_OF_PLAY, H + 0.5f);
    const std::string stop = runUntilStopped();
    EXPECT_EQ(stop.find("standstill"), std::string::npos) << stop;
    EXPECT_EQ(m->engineState, engineStates::FIRST_HALF_END);
    EXPECT_EQ(m->nextEngineState, engineStates::HALF_END_DEPART);
    EXPECT_EQ(m->periods[0][periodVar::END_MARK], H + 0.5f);
    EXPECT_TRUE(events.empty());
}

TEST_F(Rules, NoWhistleDuringStoppageOrInTheTutorial) {
    m->referee->recordStoppage(1.0f, 90.0f, 0);  // two added minutes
    handling(engineStates::OUT_OF_PLAY, H + 1.0f);
    std::string stop = runUntilStopped();
    EXPECT_EQ(m->engineState, engineStates::OUT_OF_PLAY) << stop;
    EXPECT_EQ(m->periods[0][periodVar::END_MARK], 0.0f);
    EXPECT_EQ(RealtimeCountdown::Instance(), nullptr);

    tutorial = true;
    handling(engineStates::OUT_OF_PLAY, H + 10.0f);
    stop = runUntilStopped();
    EXPECT_EQ(m->engineState, engineStates::OUT_OF_PLAY) << stop;
    EXPECT_EQ(m->periods[0][periodVar::END_MARK], 0.0f);

    // Once time is up the grace countdown runs while no good moment comes.
    tutorial = false;
    handling(engineStates::PLAYER_IN_CONTROL, H + 10.0f);
    m->playerOnBall = 0;
    runUntilStopped();
    EXPECT_NE(RealtimeCountdown::Instance(), nullptr);
    EXPECT_EQ(m->periods[0][periodVar::END_MARK], 0.0f);
}

TEST_F(Rules, TheNextStateStartsBetweenAHundredthAndAHundredSecondsLater) {
    handling(engineStates::GOAL_CELEBRATION, 20.0f);  // its handler gives no wait
    runUntilStopped();
    EXPECT_FLOAT_EQ(m->nextStateTime, 20.01f);

    handling(engineStates::TACTICS_PREPARE, 30.0f);  // the sides leave the next state as it is
    m->nextStateTime = 700.0f;
    runUntilStopped();
    EXPECT_FLOAT_EQ(m->nextStateTime, 130.0f);
}

TEST_F(Rules, TacticsStopsOnlyAtDeadBallsWithinTime) {
    m->halfStart = false;
    requestChange(TeamID::AWAY);
    handling(engineStates::KICK_OFF_PREPARE, H - 10.0f);
    std::string stop = runUntilStopped();
    EXPECT_EQ(m->engineState, engineStates::TACTICS_PREPARE) << stop;

    // Time up, stoppage still running: no stop; the kick-off goes on.
    m->engineStateInfo = nullptr;
    m->currentState->prevEngineState = 0;
    requestChange(TeamID::AWAY);
    m->referee->recordStoppage(1.0f, 90.0f, 0);
    handling(engineStates::KICK_OFF_PREPARE, H + 1.0f);
    stop = runUntilStopped();
    EXPECT_EQ(m->engineState, engineStates::KICK_OFF_PREPARE) << stop;
    EXPECT_TRUE(m->squad(TeamID::AWAY)->hasPendingInstructions());
}

TEST_F(Rules, ATacticsStopPicksASideWithoutMovingTheDraws) {
    requestChange(TeamID::HOME);
    requestChange(TeamID::AWAY);
    m->halfStart = false;
    handling(engineStates::THROW_IN_PREPARE, 20.0f);
    const Ref<cStateInfo> before = makeRef<cStateInfo>();
    before->set("type", std::string("deadBall"));
    m->engineStateInfo = before;
    const int seed = engine->rand->seed;
    m->triggerInstructionState();
    EXPECT_EQ(engine->rand->seed, seed);

    EXPECT_EQ(m->engineState, engineStates::TACTICS_PREPARE);
    const cStateInfo& info = *m->engineStateInfo;
    EXPECT_EQ(info.getString("type"), "inst");
    const TeamID side = info.getTeam("team");
    EXPECT_EQ(info.getTeam("doneTeam"), side);
    EXPECT_EQ(info.getInt("preInstEs"), engineStates::THROW_IN_PREPARE);
    EXPECT_EQ(info.getDictionary("preInstEsi").get(), before.get());
    EXPECT_EQ(info.getInt("instChanges"), m->squad(side)->pendingChanges->inst->formationid);
    EXPECT_EQ(m->nextEngineState, engineStates::INST_START);
    EXPECT_EQ(m->nextEngineStateInfo.get(), m->engineStateInfo.get());
    EXPECT_FLOAT_EQ(m->nextStateTime, 22.0f);
    for (TeamID s : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [num, p] : m->team(s)->players) EXPECT_TRUE(p->moved) << num;

    // The same match state picks the same side.
    auto again = enginetest::makeServer(3);
    cMatch* m2 = again->match.get();
    std::swap(m, m2);
    requestChange(TeamID::HOME);
    requestChange(TeamID::AWAY);
    m->halfStart = false;
    handling(engineStates::THROW_IN_PREPARE, 20.0f);
    m->triggerInstructionState();
    EXPECT_EQ(m->engineStateInfo->getTeam("team"), side);
    std::swap(m, m2);
}

TEST_F(Rules, AtAHalfStartOnlyTheManagedSidesChangeCounts) {
    const TeamID other = m->oppositionTeam();
    requestChange(other);
    m->halfStart = true;
    handling(engineStates::KICK_OFF_PREPARE, 20.0f);
    m->triggerInstructionState();
    EXPECT_EQ(m->engineState, engineStates::KICK_OFF_PREPARE);  // no stop for the other side's change

    // The managed side's change is applied at once, without a stop.
    requestChange(m->managedTeam);
    cSquad* managed = m->squad(m->managedTeam);
    const int wanted = managed->pendingChanges->inst->formationid;
    m->triggerInstructionState();
    EXPECT_EQ(m->engineState, engineStates::KICK_OFF_PREPARE);
    EXPECT_FALSE(managed->hasPendingInstructions());
    managed->update(20.0f);
    EXPECT_EQ(managed->currentInst->formationid, wanted);
}

// A seeded match runs from its first state until it reaches something not
// built yet, and stops there with an error naming the state; the same seed
// gives the same states and the same stop every time.
// The second half's kick-off goes to the side that did not kick off the
// first, so the number on the ball at the break is the other side's: the
// kick-off state names nobody on the ball (its taker is picked by the
// kick-off), and so never a player of that number who was sent off or hurt.
TEST_F(Rules, TheKickOffAfterTheBreakNamesNobodyOfTheOtherSideOnTheBall) {
    for (const TeamID first : {TeamID::HOME, TeamID::AWAY}) {
        m->engineState = engineStates::HALF_END_DEPART_END;
        m->halfTimeRun = true;
        m->kickoffTeam = first;
        m->teamInPlay = first;  // the side whose player held the ball last
        m->playerOnBall = 7;
        Ref<cPlayResult> r = m->processEndOfHalf();
        EXPECT_EQ(r->engineState, engineStates::KICK_OFF_PREPARE);
        EXPECT_EQ(r->teamInPlay, first == TeamID::HOME ? TeamID::AWAY : TeamID::HOME);
        EXPECT_EQ(r->playerOnBall, 0);
        // A state that keeps the team in play keeps its player on the ball.
        m->engineState = engineStates::MATCH_END;
        EXPECT_EQ(m->processEndOfHalf()->playerOnBall, 7);
    }
}

// Number 0 names nobody on the ball, as in the line-up and the kick-off
// preparations after it and after the break: nothing to look up and nothing
// to log. A named player who is not on the pitch is an error line.
TEST_F(Rules, OnlyANamedPlayerMissingFromThePitchIsAnErrorOnTheBall) {
    const std::tuple<int, int, bool> table[] = {
        // state, player on the ball, error line
        {engineStates::KICKOFF_LINEUP_SHAKE, 0, false},
        {engineStates::KICKOFF_LINEUP_TO_FORMATION, 0, false},
        {engineStates::KICK_OFF_PREPARE, 0, false},
        {engineStates::KICK_OFF_PREPARE, 7, false},
        {engineStates::KICK_OFF_PREPARE, 14, true},  // on the bench
    };
    for (const auto& [state, onBall, error] : table) {
        SCOPED_TRACE(std::to_string(state) + " player " + std::to_string(onBall));
        LogLines log;
        handling(state, 17.0f);
        m->teamInPlay = TeamID::AWAY;
        m->playerOnBall = onBall;
        runUntilStopped();
        EXPECT_EQ(log.mentions("ON BALL IN ERROR"), error);
        EXPECT_FALSE(log.mentions("warning")) << (log.lines.empty() ? "" : log.lines.front());
    }
}

TEST_F(Rules, ASeededMatchAdvancesIdenticallyUntilItStopsLoudly) {
    auto run = [](int seed) {
        auto e = enginetest::makeServer(seed);
        cMatch& match = *e->match;
        match.update(0.5f, 0.02f);  // the pre-match highlight
        std::string stop;
        // As the server's runner does, a pause that holds the generated match
        // for a few frames is timed out.
        enginetest::PauseTimeout timeout{6, false};
        for (float t = 1.0f; t < 400.0f && stop.empty(); t += 1.0f) {
            try {
                match.update(t, 0.02f);
                enginetest::releaseHalfTime(match);
            } catch (const std::logic_error& err) {
                stop = err.what();
            }
            timeout.frame(match);
        }
        std::vector<StateKey> states;
        for (const Ref<cState>& s : match.stateHistory)
            states.emplace_back(s->stateCount, s->time, s->nextStateTime, s->engineState, s->nextEngineState, s->seed,
                                s->playerOnBall, s->teamInPlay, s->nextPlayerOnBall);
        return std::make_pair(states, stop);
    };
    const auto first = run(3);
    const auto second = run(3);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    if (first.second.empty()) return;  // it ran through the window
    EXPECT_NE(first.second.find("not built yet"), std::string::npos) << first.second;
    EXPECT_TRUE(first.second.find("state ") != std::string::npos || first.second.find("::") != std::string::npos)
        << first.second;
    RecordProperty("stop", first.second);
}
