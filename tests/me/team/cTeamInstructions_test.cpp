// Substitutions, swaps and formation changes playing out in a seeded match:
// the stop at a dead ball, the walk of the substitute and of the player he
// replaces, the hand-over to the other side's change, and the return to the
// interrupted state; the same seed gives the same sequence.
#include "support/StateDriver.h"

#include "me/flow/cStateInfo.h"
#include "me/geometry/cRun.h"
#include "me/pitch/cReferee.h"
#include "me/player/cPlayer.h"
#include "me/setup/cInjuries.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace ME;
using enginetest::StateDriver;

namespace {

// The player at the team position is to be replaced by the first player of
// the bench whom the squad accepts there; (off, on) as player numbers.
std::pair<int, int> requestSub(cMatch& m, TeamID side, int teamPosition) {
    const Ref<cTactics> now = m.getTeamTactics(side, true);
    const cTactics::LineUp& lineUp = *now->lineUp;
    int off = 0;
    for (std::size_t s = 0; s < lineUp.size(); ++s)
        if (lineUp[s] == teamPosition - 1) off = static_cast<int>(s) + 1;
    for (std::size_t s = 0; s < lineUp.size(); ++s) {
        if (lineUp[s] < cTactics::LINEUP_SIZE) continue;
        Ref<cTactics> t = m.getTeamTactics(side, true);
        std::swap((*t->lineUp)[static_cast<std::size_t>(off - 1)], (*t->lineUp)[s]);
        if (m.setTeamTactics(t, side).success) return {off, static_cast<int>(s) + 1};
    }
    ADD_FAILURE() << "no player of the bench may replace team position " << teamPosition;
    return {0, 0};
}

// A formation change alone.
void requestFormation(cMatch& m, TeamID side) {
    Ref<cTactics> t = m.getTeamTactics(side, true);
    t->lineUp = nullptr;
    t->inst->formationid = static_cast<std::uint8_t>(t->inst->formationid == 3 ? 4 : 3);
    ASSERT_TRUE(m.setTeamTactics(t, side).success);
}

// The match stops for the waiting changes at this state, as it does at a
// dead ball outside the first seconds of a half.
std::function<void(cMatch&)> stopForChanges() {
    return [](cMatch& m) {
        const bool halfStart = m.halfStart;
        m.halfStart = false;
        m.triggerInstructionState();
        m.halfStart = halfStart;
    };
}

// Up to the kick-off preparation; the next step is the first one it repeats.
StateDriver& toKickOffPrepare(StateDriver& d) {
    d.stepUntil(engineStates::KICK_OFF_PREPARE);
    return d;
}

}  // namespace

TEST(Instructions, ASubstitutionRunsItsStepsAndPlayResumesWhereItStopped) {
    StateDriver d(5);
    toKickOffPrepare(d);
    cSquad* squad = d.m->squad(TeamID::HOME);
    const auto [off, on] = requestSub(*d.m, TeamID::HOME, 9);

    const int interrupted = d.m->stateHistory.back()->nextEngineState;
    std::vector<StateDriver::Record> states{d.step(stopForChanges())};
    const Ref<cStateInfo> opened = d.m->engineStateInfo;
    for (int i = 0; i < 6; ++i) states.push_back(d.step());
    EXPECT_EQ(StateDriver::codes(states),
              (std::vector<int>{engineStates::TACTICS_PREPARE, engineStates::SUB_START, engineStates::SUB_END,
                                engineStates::INST_START, engineStates::INST_END, engineStates::TACTICS_END,
                                interrupted}));
    EXPECT_EQ(opened->getInt("preInstEs"), interrupted);

    // The substitute has come on and the replaced player has gone.
    EXPECT_TRUE(squad->isSubbedOff(off - 1));
    EXPECT_TRUE(d.m->team(TeamID::HOME)->players.contains(on));
    EXPECT_FALSE(d.m->team(TeamID::HOME)->players.contains(off));
    EXPECT_FALSE(squad->hasPendingInstructions());

    // The walk: the meeting at the entrance is when the later of the two
    // arrives there; the sequence waits at least 3 s, and the steps after it
    // take 3, 3, 0.25 and 0.5 s.
    const StateDriver::Record& subStart = states[1];
    EXPECT_GE(subStart.next - subStart.time, 3.0f);
    EXPECT_NEAR(states[2].next - states[2].time, 3.0f, 1e-4f);
    EXPECT_NEAR(states[3].next - states[3].time, 3.0f, 1e-4f);
    EXPECT_NEAR(states[4].next - states[4].time, 0.25f, 1e-4f);
    EXPECT_NEAR(states[5].next - states[5].time, 0.5f, 1e-4f);

    // The kick-off preparation goes on from where it stopped, to the kick.
    const std::vector<StateDriver::Record> rest = d.stepUntil(engineStates::KICK_OFF);
    EXPECT_EQ(rest.back().state, engineStates::KICK_OFF);
}

TEST(Instructions, TheMeetingAtTheEntranceAndTheStoppageAreRecorded) {
    StateDriver d(5);
    toKickOffPrepare(d);
    const auto [off, on] = requestSub(*d.m, TeamID::HOME, 9);
    d.step(stopForChanges());
    const float before = d.m->referee->getStoppageMinutes(1000.0f, d.m->currentPeriod);
    d.step();  // SUB_START
    ASSERT_EQ(d.m->engineState, engineStates::SUB_START);
    const cStateInfo& info = *d.m->engineStateInfo;
    const float meetMin = info.getFloat("meetTimeMin");
    const float meetMax = info.getFloat("meetTimeMax");
    EXPECT_GT(meetMin, 0.0f);
    EXPECT_FLOAT_EQ(meetMin, meetMax);  // one pair
    // The substitute's walk: bench to entrance, a wait there, then on.
    cPlayer* in = d.m->team(TeamID::HOME)->playerCache.get(on);
    cPlayer* out = d.m->team(TeamID::HOME)->playerCache.get(off);
    EXPECT_GE(in->run->stop, meetMin);
    EXPECT_TRUE(in->showNameOverride);
    EXPECT_TRUE(out->showNameOverride);
    EXPECT_FLOAT_EQ(d.m->nextStateTime - d.m->time, std::max({3.0f, in->run->stop, meetMax}));
    // Forty seconds of stoppage come with a substitution.
    EXPECT_GT(d.m->referee->getStoppageMinutes(1000.0f, d.m->currentPeriod), before);
}

TEST(Instructions, AFormationChangeAloneHasNoMeetingAndGoesStraightToItsSteps) {
    StateDriver d(9);
    toKickOffPrepare(d);
    requestFormation(*d.m, TeamID::AWAY);
    const int wanted = d.m->squad(TeamID::AWAY)->pendingChanges->inst->formationid;
    const int interrupted = d.m->stateHistory.back()->nextEngineState;
    std::vector<StateDriver::Record> states{d.step(stopForChanges())};
    for (int i = 0; i < 4; ++i) states.push_back(d.step());
    EXPECT_EQ(StateDriver::codes(states),
              (std::vector<int>{engineStates::TACTICS_PREPARE, engineStates::INST_START, engineStates::INST_END,
                                engineStates::TACTICS_END, interrupted}));
    EXPECT_EQ(d.m->team(TeamID::AWAY)->formationID, wanted);
}

TEST(Instructions, TheOtherSidesChangeGetsItsOwnSequenceBeforePlayResumes) {
    StateDriver d(5);
    toKickOffPrepare(d);
    const int off = requestSub(*d.m, TeamID::HOME, 9).first;
    const int awayOff = requestSub(*d.m, TeamID::AWAY, 7).first;
    const int interrupted = d.m->stateHistory.back()->nextEngineState;
    std::vector<StateDriver::Record> states{d.step(stopForChanges())};
    for (int i = 0; i < 11; ++i) states.push_back(d.step());
    const std::vector<int> one = {engineStates::SUB_START, engineStates::SUB_END, engineStates::INST_START,
                                  engineStates::INST_END, engineStates::TACTICS_END};
    std::vector<int> expected{engineStates::TACTICS_PREPARE};
    expected.insert(expected.end(), one.begin(), one.end());
    expected.insert(expected.end(), one.begin(), one.end());
    expected.push_back(interrupted);
    EXPECT_EQ(StateDriver::codes(states), expected);
    EXPECT_TRUE(d.m->squad(TeamID::HOME)->isSubbedOff(off - 1));
    EXPECT_TRUE(d.m->squad(TeamID::AWAY)->isSubbedOff(awayOff - 1));
}

TEST(Instructions, AComputerSidesChangeThatNoLongerFitsIsDroppedAndPlayResumes) {
    StateDriver d(5);
    toKickOffPrepare(d);
    requestSub(*d.m, TeamID::HOME, 9);
    const int interrupted = d.m->stateHistory.back()->nextEngineState;
    d.step(stopForChanges());
    ASSERT_EQ(d.m->engineStateInfo->getTeam("team"), TeamID::HOME);
    // While the home side changes, the away side asks to take off a player
    // who is then sent off: its change fails its test at the hand-over.
    cSquad* away = d.m->squad(TeamID::AWAY);
    away->isAI = true;
    const int awayOff = requestSub(*d.m, TeamID::AWAY, 7).first;
    away->sendOff(awayOff - 1, d.m->time);
    std::vector<StateDriver::Record> states;
    for (int i = 0; i < 6; ++i) states.push_back(d.step());
    EXPECT_EQ(StateDriver::codes(states),
              (std::vector<int>{engineStates::SUB_START, engineStates::SUB_END, engineStates::INST_START,
                                engineStates::INST_END, engineStates::TACTICS_END, interrupted}));
    EXPECT_FALSE(away->hasPendingInstructions());
}

TEST(Instructions, AChangeTakingOffThePlayerOnTheBallWaitsForALaterStop) {
    // The home side's change alone, then with the away side's as the second.
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both ? "the other side's change first" : "one change");
        StateDriver d(5);
        toKickOffPrepare(d);
        const int homeOff = both ? requestSub(*d.m, TeamID::HOME, 9).first : 0;
        const int off = requestSub(*d.m, TeamID::AWAY, 7).first;
        const int interrupted = d.m->stateHistory.back()->nextEngineState;
        // He is on the ball when play stops.
        std::vector<StateDriver::Record> states{d.step([&](cMatch& m) {
            m.teamInPlay = m.nextTeamInPlay = TeamID::AWAY;
            m.playerOnBall = m.nextPlayerOnBall = off;
            stopForChanges()(m);
        })};
        for (int i = 0; both && i < 6; ++i) states.push_back(d.step());
        std::vector<int> expected;
        if (both)
            expected = {engineStates::TACTICS_PREPARE, engineStates::SUB_START, engineStates::SUB_END,
                        engineStates::INST_START,      engineStates::INST_END,  engineStates::TACTICS_END};
        expected.push_back(interrupted);
        EXPECT_EQ(StateDriver::codes(states), expected);
        if (both) {
            EXPECT_TRUE(d.m->squad(TeamID::HOME)->isSubbedOff(homeOff - 1));
        }
        EXPECT_TRUE(d.m->squad(TeamID::AWAY)->hasPendingInstructions());
        EXPECT_TRUE(d.m->team(TeamID::AWAY)->players.contains(off));

        // At the next stop someone else has the ball: the change is made.
        d.step([&](cMatch& m) {
            m.playerOnBall = m.nextPlayerOnBall = 0;
            stopForChanges()(m);
        });
        EXPECT_EQ(d.m->engineState, engineStates::TACTICS_PREPARE);
        EXPECT_EQ(d.m->engineStateInfo->getTeam("team"), TeamID::AWAY);
    }
}

TEST(Instructions, TheSameSeedGivesTheSameSequence) {
    std::vector<StateDriver::Record> first;
    {
        StateDriver a(13);
        toKickOffPrepare(a);
        requestSub(*a.m, TeamID::AWAY, 10);
        // 
        first.push_back(a.step(stopForChanges()));
        for (int i = 0; i < 7; ++i) first.push_back(a.step());
    }
    StateDriver b(13);
    toKickOffPrepare(b);
    requestSub(*b.m, TeamID::AWAY, 10);
    std::vector<StateDriver::Record> second{b.step(stopForChanges())};
    for (int i = 0; i < 7; ++i) second.push_back(b.step());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i] == second[i]) << "state " << i;
}

TEST(Instructions, TheStatisticsAreToldOfEveryStepForBothSides) {
    StateDriver d(5);
    int checks = 0;
    d.engine->hooks.substitutionCheck = [&checks] { ++checks; };
    toKickOffPrepare(d);
    requestSub(*d.m, TeamID::HOME, 9);
    d.step(stopForChanges());
    checks = 0;
    for (int i = 0; i < 5; ++i) d.step();  // SUB_START to TACTICS_END
    EXPECT_EQ(checks, 10);
}

TEST(Instructions, ASubstituteForAPlayerCarriedOffWaitsASecondAndMeetsNobody) {
    StateDriver d(5);
    toKickOffPrepare(d);
    const auto [off, on] = requestSub(*d.m, TeamID::HOME, 9);
    // He was carried off before the stop: an injury that ends his match.
    int ending = -1;
    for (const auto& [id, kind] : d.engine->injuries->data)
        if (cInjuries::isMatchEnding(kind)) {
            ending = id;
            break;
        }
    ASSERT_GE(ending, 0);
    d.m->squad(TeamID::HOME)->injure(off - 1, d.m->time - 1.0f, ending, 10.0f);
    d.step(stopForChanges());
    d.step();
    ASSERT_EQ(d.m->engineState, engineStates::SUB_START);
    cPlayer* in = d.m->team(TeamID::HOME)->playerCache.get(on);
    const Ref<cRun> approach = cRun::subApproachPitch(d.m->team(TeamID::HOME)->goalDirection, true, 0);
    const cStateInfo& info = *d.m->engineStateInfo;
    EXPECT_FLOAT_EQ(info.getFloat("meetTimeMin"), approach->stop);
    EXPECT_FLOAT_EQ(info.getFloat("meetTimeMax"), approach->stop);
    // At the entrance from the end of his approach for one second.
    Ref<v3d> atEntrance = in->run->position(approach->stop);
    Ref<v3d> stillThere = in->run->position(approach->stop + 0.99f);
    EXPECT_NEAR(atEntrance->vx, stillThere->vx, 1e-4f);
    EXPECT_NEAR(atEntrance->vy, stillThere->vy, 1e-4f);
    EXPECT_GT(in->run->stop, approach->stop + 1.0f);
    EXPECT_FALSE(in->showNameOverride);
}
