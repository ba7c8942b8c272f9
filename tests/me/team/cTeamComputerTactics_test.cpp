// The computer manager of the side the user does not manage: the tactic
// record it fills for the match-day side after goals, sendings-off and
// injuries, its late-substitution windows and draws (all from the match-day
// generator, none from the engine's), the players its late substitutions
// take off and bring on, and the two converters between the engine's tactics
// and the match-day records.
#include "me/flow/SeController.h"
#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/engineStates.h"
#include "me/geometry/RNG.h"
#include "me/geometry/cRand.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/NumberOfSubs.h"
#include "me/setup/TacticAction.h"
#include "me/setup/TacticInfo.h"
#include "me/setup/cMatchStats.h"
#include "me/setup/cSquad.h"
#include "me/setup/cTactics.h"
#include "me/team/cTeam.h"
#include "me/setup/cTimescale.h"
#include "support/HalfTimeRelease.h"
#include "support/LogCapture.h"
#include "support/PauseTimeout.h"
#include "support/TestEngines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace ME;

namespace {

class ComputerTactics : public ::testing::Test {
protected:
    void SetUp() override {
        savedLimit = NumberOfSubs::maxSubsForFixture;
        engine = enginetest::makeServer(21);
        NumberOfSubs::maxSubsForFixture = 3;
        m = engine->match.get();
        side = m->oppositionTeam();
        team = m->team(side);
        MatchdayData::Random.SetSeed(1234);
        SeController::seTacticInfo = TacticInfo();
    }
    void TearDown() override { NumberOfSubs::maxSubsForFixture = savedLimit; }

    // Match-day draws taken since the generator stood at seedBefore.
    static int matchdayDrawsSince(int seedBefore) {
        RNG probe(seedBefore);
        for (int n = 0; n < 1000; ++n) {
            if (probe.GetSeed() == MatchdayData::Random.GetSeed()) return n;
            probe.GetRand(0.0, 1.0);
        }
        return -1;
    }

    QuietLog quiet;
    int savedLimit = 0;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* m = nullptr;
    TeamID side = TeamID::AWAY;
    cTeam* team = nullptr;
};

}  // namespace

TEST_F(ComputerTactics, LateSubstitutionsDrawWindowsOnceThenOneDecisionPerCall) {
    const int engineSeed = engine->rand->getSeed();
    int before = MatchdayData::Random.GetSeed();
    team->DoLateMatchSubs(side);
    EXPECT_EQ(matchdayDrawsSince(before), 3 + 1);  // one offset per allowed substitute, then the decision
    ASSERT_EQ(team->randomIntervals.size(), 3u);
    for (double o : team->randomIntervals) {
        EXPECT_GE(o, -2.0);
        EXPECT_LT(o, 2.0);
    }
    before = MatchdayData::Random.GetSeed();
    team->DoLateMatchSubs(side);
    EXPECT_EQ(matchdayDrawsSince(before), 1);
    EXPECT_EQ(engine->rand->getSeed(), engineSeed);  // the simulation's generator is not touched

    // A side that has used all its substitutions draws nothing.
    for (int i = 0; i < 3; ++i) m->matchStats->registerSub(side, 12 + i, 2 + i, 600.0f);
    before = MatchdayData::Random.GetSeed();
    team->lastSubCheckTime = -1000.0f;
    team->DoLateMatchSubs(side);
    EXPECT_EQ(matchdayDrawsSince(before), 0);
    EXPECT_EQ(SeController::seTacticInfo.numsubsmade, 3);
    EXPECT_FALSE(m->squad(side)->hasPendingInstructions());  // nobody is asked to come off
    EXPECT_TRUE(team->subbedOff.empty());
}

TEST(LateSubstitutions, ASideTrailingLateTakesItsLeastFitOutfieldersOffForSubstitutes) {
    QuietLog quiet;
    const float savedLength = cTimescale::MATCH_DURATION;
    const int savedLimit = NumberOfSubs::maxSubsForFixture;
    // At the full length play stops for a restart as often as it does.
    cTimescale::SetMatchDuration(90.0f);
    {
        auto engine = enginetest::makeServer(5);
        cMatch& m = *engine->match;
        const TeamID side = m.oppositionTeam();
        cTeam& team = *m.team(side);
        cSquad& squad = *m.squad(side);
        enginetest::PauseTimeout timeout;
        float t = 0.0f;
        auto frame = [&] {
            m.update(t, 0.5f);
            enginetest::releaseHalfTime(m);
            timeout.frame(m);
            t += 0.5f;
        };
        while (t < 40.0f) frame();

        // Two goals down with every window open and the last check long ago.
        m.matchStats->team(cSoccerEngine::otherTeam(side)).score += 2;
        team.randomIntervals.assign(static_cast<std::size_t>(NumberOfSubs::maxSubsForFixture), -60.0);
        team.lastSubCheckTime = -1000.0f;
        const std::vector<int> lineUp(squad.currentLineUp->begin(), squad.currentLineUp->end());
        const int engineSeed = engine->rand->getSeed();
        team.DoLateMatchSubs(side);
        EXPECT_EQ(engine->rand->getSeed(), engineSeed);
        EXPECT_EQ(team.lastSubCheckTime, cMatch::simTime);
        ASSERT_TRUE(squad.hasPendingInstructions());
        ASSERT_GE(team.subbedOff.size(), 1u);
        ASSERT_LE(team.subbedOff.size(), 2u);

        // The least fit outfield players on the pitch, ties by shirt order.
        const TacticInfo& info = SeController::seTacticInfo;
        std::vector<int> outfield;
        for (int s = 0; s < static_cast<int>(lineUp.size()); ++s)
            if (lineUp[static_cast<std::size_t>(s)] > 0 && lineUp[static_cast<std::size_t>(s)] < squad.numStart)
                outfield.push_back(s);
        std::stable_sort(outfield.begin(), outfield.end(), [&](int a, int b) {
            return info.fitness[static_cast<std::size_t>(a)] < info.fitness[static_cast<std::size_t>(b)];
        });
        for (std::size_t i = 0; i < team.subbedOff.size(); ++i) EXPECT_EQ(team.subbedOff[i], outfield[i] + 1) << i;

        // The next check waits its gap: no second request.
        const std::size_t asked = team.subbedOff.size();
        team.DoLateMatchSubs(side);
        EXPECT_EQ(team.subbedOff.size(), asked);

        // The match makes the change at its next stop.
        const cTeamStats& stats = m.matchStats->team(side);
        while (stats.sub.size() < asked && t < 1200.0f) frame();
        ASSERT_EQ(stats.sub.size(), asked);
        const std::vector<int> onPitch = squad.getPlayersOnPitch();
        auto plays = [&](int number) { return std::find(onPitch.begin(), onPitch.end(), number - 1) != onPitch.end(); };
        std::vector<int> off;
        for (std::size_t i = 0; i < asked; ++i) {
            SCOPED_TRACE(i);
            off.push_back(stats.sub[i].playerOff);
            EXPECT_FALSE(plays(stats.sub[i].playerOff));
            EXPECT_TRUE(plays(stats.sub[i].playerOn));
            EXPECT_GT(stats.sub[i].playerOn, squad.numStart);  // a substitute from the bench
        }
        std::vector<int> askedOff = team.subbedOff;
        std::sort(off.begin(), off.end());
        std::sort(askedOff.begin(), askedOff.end());
        EXPECT_EQ(off, askedOff);
        EXPECT_FALSE(squad.hasPendingInstructions());
    }
    cTimescale::MATCH_DURATION = savedLength;
    NumberOfSubs::maxSubsForFixture = savedLimit;
}

TEST_F(ComputerTactics, SubstitutionWindowsOpenByTheMatchClock) {
    struct Case {
        int limit;
        std::vector<double> offsets;
        float minute;
        bool open;
    };
    const Case cases[] = {
        {3, {0.5, -1.5, 1.0}, 60.0f, false},  // 60.5, 68.5 and 81 are all later
        {3, {0.5, -1.5, 1.0}, 60.9f, false},  // whole minutes count
        {3, {0.5, -1.5, 1.0}, 61.0f, true},
        {3, {1.9, 1.9, 1.9}, 61.0f, false},
        {3, {1.9, 1.9, 1.9}, 62.0f, true},
        {5, {1.9, 1.9, -1.5}, 48.0f, false},  // five substitutes: the third offset + 50 opens first
        {5, {1.9, 1.9, -1.5}, 49.0f, true},
        {4, {-2.0, -2.0, -2.0}, 89.0f, false},  // any other limit never opens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.limit << " subs, minute " << c.minute);
        NumberOfSubs::maxSubsForFixture = c.limit;
        cTeam& t = *team;
        t.RunOnce.reset();
        t.count = -1;
        t.randomIntervals = c.offsets;
        EXPECT_EQ(t.CanWeMakeASub(c.minute * 60.0f), c.open);
    }
    // Once read, the flags are all set and the count is the limit.
    NumberOfSubs::maxSubsForFixture = 3;
    team->RunOnce.reset();
    EXPECT_EQ(team->runOnce(), std::vector<bool>(3, true));
    EXPECT_EQ(team->count, 3);
}

TEST_F(ComputerTactics, ThePendingChangeLeavesTheRecordAloneUnlessACardOrInjuryDropsIt) {
    Ref<cTactics> t = m->getTeamTactics(side, true);
    t->lineUp = nullptr;
    t->inst->formationid = static_cast<std::uint8_t>(t->inst->formationid == 3 ? 4 : 3);
    ASSERT_TRUE(m->setTeamTactics(t, side).success);
    SeController::seTacticInfo.formationid = -99;

    team->manageAITactics(side, engineStates::END_GOAL_CELEBRATION);
    EXPECT_EQ(SeController::seTacticInfo.formationid, -99);
    EXPECT_TRUE(m->squad(side)->hasPendingInstructions());

    // A sending-off drops the change; the record then shows the tactics in force.
    m->matchStats->registerSub(side, 12, 7, 1800.0f);
    m->matchStats->registerCard(side, 4, "rc", 1500.0f);
    m->matchStats->registerCard(cSoccerEngine::otherTeam(side), 9, "rc", 2000.0f);
    const int engineSeed = engine->rand->getSeed();
    team->manageAITactics(side, engineStates::SENDING_OFF);
    EXPECT_EQ(engine->rand->getSeed(), engineSeed);
    EXPECT_FALSE(m->squad(side)->hasPendingInstructions());
    const TacticInfo& info = SeController::seTacticInfo;
    EXPECT_EQ(info.formationid, m->squad(side)->currentInst->formationid);
    EXPECT_EQ(info.numsubsmade, 1);
    EXPECT_EQ(info.subsmade[0].plyoff, 7);
    EXPECT_EQ(info.numreds, 1);
    EXPECT_EQ(info.redinfo[0].plyoff, 3);
    // The statistics keep the match clock; the record its whole minutes.
    EXPECT_EQ(info.redinfo[0].time, static_cast<int>(std::floor(m->matchStats->team(side).rcInfo[4] / 60.0f)));
    EXPECT_EQ(info.numreds_opp, 1);
    EXPECT_EQ(info.numinj, 0);
}

TEST_F(ComputerTactics, TheTacticRecordListsSquadIndicesInSlotOrderAndTheActionGoesBack) {
    Ref<cTactics> tactics = m->getTeamTactics(side, true);
    // Two players change places: the record lists them the other way round.
    std::swap((*tactics->lineUp)[3], (*tactics->lineUp)[12]);
    TacticInfo info;
    EXPECT_EQ(team->fillTacticObjectFromSETactics(nullptr, tactics), nullptr);
    ASSERT_EQ(team->fillTacticObjectFromSETactics(&info, tactics), &info);
    for (int k = 0; k < team->totalPlayers; ++k)
        EXPECT_EQ(info.plyix[static_cast<std::size_t>((*tactics->lineUp)[static_cast<std::size_t>(k)])], k) << k;
    EXPECT_EQ(info.plyix[12], 3);
    EXPECT_EQ(info.plyix[3], 12);
    EXPECT_EQ(info.formationid, tactics->inst->formationid);
    EXPECT_EQ(info.mentality, tactics->inst->mentality.value);

    // The same choices as an action give the same line-up and options back.
    TacticAction action;
    action.plyix.assign(info.plyix.begin(), info.plyix.end());
    action.formationid = info.formationid;
    action.mentality = info.mentality;
    action.tempoid = info.tempoid;
    action.deadballtakerright = 7;
    Ref<cTactics> back = makeRef<cTactics>(0.0f, tactics->inst.get(), nullptr, false);
    ASSERT_EQ(team->fillSETacticsFromTacticObject(back, &action), back.get());
    for (int k = 0; k < team->totalPlayers; ++k)
        EXPECT_EQ((*back->lineUp)[static_cast<std::size_t>(info.plyix[static_cast<std::size_t>(k)])], k) << k;
    EXPECT_EQ((*back->lineUp)[3], 12);
    EXPECT_EQ(back->inst->deadballtakerright.value, 7);
}

