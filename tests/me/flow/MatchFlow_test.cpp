// A match from its first state: the line-up and the kick-off, states chained
// and saved as the match chains them, give the same states on every engine
// built from the same seed and again after a rollback; and a whole match
// driven frame by frame does the same up to where it stops.
#include "me/flow/cMatch.h"

#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/flow/engineStates.h"
#include "me/interaction/InteractionPause.h"
#include "me/interaction/MatchInteractions.h"
#include "me/pitch/cBall.h"
#include "me/player/cPlayer.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"

#include "support/HalfTimeRelease.h"
#include "support/PauseTimeout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace ME;

namespace {

struct StateRecord {
    int state;
    float time, next;
    TeamID team;
    int onBall;
    int seed;
    float ballX, ballY;
    std::vector<float> ends;  // every player's position at the state's end

    bool operator==(const StateRecord&) const = default;
};

StateRecord recordOf(cMatch& m, const cState& s) {
    StateRecord r{s.engineState, s.time, s.nextStateTime, s.nextTeamInPlay, s.nextPlayerOnBall, s.seed, 0, 0, {}};
    Ref<v3d> ball = m.ball->getPosition(s.nextStateTime - m.time);
    r.ballX = ball->vx;
    r.ballY = ball->vy;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (const auto& [pos, p] : m.team(side)->teamPos) {
            Ref<v3d> at = p->newRun->position(s.nextStateTime);
            r.ends.push_back(at->vx);
            r.ends.push_back(at->vy);
        }
    return r;
}

class Flow {
public:
    explicit Flow(int seed) {
        fixture.fixtureInfo->seed = seed;
        engine = std::make_unique<cSoccerEngine>(seed, fixture, nullptr);
        m = engine->match.get();
    }

    // One state as the match generates it, with the sides' handlers alone
    // running it; the next state stays pending.
    StateRecord step() {
        if (m->currentState != m->stateHistory.back()) m->loadState(m->stateHistory.back());
        cMatch::simTime = m->time;
        m->prepareNextState();
        cMatch::simTime = m->time;
        m->team(TeamID::HOME)->runState();
        m->team(TeamID::AWAY)->runState();
        m->nextStateTime = std::max(m->nextStateTime, m->time + 0.01f);
        Ref<cState> s = m->saveState();
        m->runToNewRun(m->time, m->nextStateTime);
        return recordOf(*m, *s);
    }

    // From the first state up to the kick-off pass.
    std::vector<StateRecord> upToTheKick() {
        std::vector<StateRecord> states;
        do {
            states.push_back(step());
        } while (states.back().state != engineStates::KICK_OFF);
        return states;
    }

    SeFixtureInfo fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
};

}  // namespace

TEST(MatchFlow, TheLineupAndKickOffRunInOrder) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    Flow f(7);
    EXPECT_EQ(f.m->stateHistory.front()->engineState, engineStates::MATCH_FIRST_STATE);
    const std::vector<StateRecord> states = f.upToTheKick();
    std::vector<int> codes;
    for (const StateRecord& s : states) codes.push_back(s.state);
    EXPECT_EQ(codes, (std::vector<int>{engineStates::KICKOFF_LINEUP_SHAKE, engineStates::KICKOFF_LINEUP_TO_FORMATION,
                                       engineStates::KICK_OFF_PREPARE, engineStates::KICK_OFF_DECISION,
                                       engineStates::KICK_OFF}));
    // The walk-out lasts 12 s; the kick-off decision 3 s after a second's wait.
    EXPECT_FLOAT_EQ(states[0].next - states[0].time, 12.0f);
    EXPECT_FLOAT_EQ(states[2].next - states[2].time, 1.0f);
    EXPECT_FLOAT_EQ(states[3].next - states[3].time, 3.0f);
    // The kick-off pass leaves the kick-off side in possession or loses it.
    EXPECT_TRUE(f.m->nextEngineState == engineStates::PLAYER_IN_CONTROL ||
                f.m->nextEngineState == engineStates::INTERCEPT);
    EXPECT_FALSE(f.m->halfStart);
    Debug::SetSink({});
}

TEST(MatchFlow, TheSameSeedGivesTheSameStatesAndARollbackReplaysThem) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    for (int seed : {1, 7, 41}) {
        SCOPED_TRACE(seed);
        std::vector<StateRecord> first;
        {
            Flow a(seed);
            first = a.upToTheKick();
        }
        Flow b(seed);
        const std::vector<StateRecord> second = b.upToTheKick();
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i] == second[i]) << "state " << i;

        // Back to the kick-off decision and on again.
        const StateRecord& decision = second[3];
        ASSERT_EQ(decision.state, engineStates::KICK_OFF_DECISION);
        b.m->RollBackStates(decision.time);
        std::vector<StateRecord> again = {second.begin(), second.begin() + 3};
        for (const StateRecord& s : b.upToTheKick()) again.push_back(s);
        ASSERT_EQ(again.size(), second.size());
        for (std::size_t i = 3; i < again.size(); ++i) EXPECT_TRUE(again[i] == second[i]) << "state " << i;
    }
    Debug::SetSink({});
}

namespace {

struct Played {
    std::vector<std::tuple<int, float, int, int>> states;  // code, time, team, player on the ball
    std::string stop;
};

// The match driven as the offline runner drives it, until it stops: the
// viewer moves on half a second a frame, and a pause that holds the
// generated match for more than six seconds of frames is timed out.
Played play(int seed) {
    SeFixtureInfo fixture;
    fixture.fixtureInfo->seed = seed;
    auto engine = std::make_unique<cSoccerEngine>(seed, fixture, nullptr);
    cMatch& m = *engine->match;
    Played out;
    try {
        enginetest::PauseTimeout timeout{12, false};
        for (float t = 0.0f; t < 600.0f; t += 0.5f) {
            m.update(t, 0.5f);
            enginetest::releaseHalfTime(m);
            timeout.frame(m);
        }
        out.stop = "the match ran for ten minutes";
    } catch (const std::logic_error& e) {
        out.stop = e.what();
    }
    for (const Ref<cState>& s : m.stateHistory)
        out.states.emplace_back(s->engineState, s->time, static_cast<int>(s->teamInPlay), s->playerOnBall);
    return out;
}

}  // namespace

TEST(MatchFlow, AWholeMatchPlaysTheSameStatesUpToWhereItStops) {
    Debug::SetSink([](Debug::Level, std::string_view) {});
    for (int seed : {3, 7}) {
        SCOPED_TRACE(seed);
        const Played a = play(seed);
        const Played b = play(seed);
        ASSERT_FALSE(a.states.empty());
        EXPECT_EQ(std::get<0>(a.states.front()), engineStates::MATCH_FIRST_STATE);
        EXPECT_EQ(a.states, b.states);
        EXPECT_EQ(a.stop, b.stop);
        // Wherever it stops, the failure says what is missing.
        if (a.stop != "the match ran for ten minutes") {
            EXPECT_NE(a.stop.find("not built"), std::string::npos) << a.stop;
        }
    }
    Debug::SetSink({});
}
