// The sides' part in their players' records: the frame's animation update,
// the rollback's cut of animation requests, and the form bonus after a goal.
#include "me/team/cTeam.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/flow/cState.h"
#include "me/geometry/cRand.h"
#include "me/player/cPlayer.h"
#include "support/LogCapture.h"
#include "support/RecordingAnimationScene.h"
#include "support/SimulatedStates.h"
#include "support/TeamTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ME;
using PA = PlayerAnimation;

namespace {

class SidesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = teamtest::fixtureWithSeed(777);
        engine = teamtest::serverEngine(*fixture);
        match = engine->match.get();
        home = match->team(TeamID::HOME);
        away = match->team(TeamID::AWAY);
    }
    void TearDown() override { cMatch::simTime = 0.0f; }

    std::vector<cPlayer*> onPitch(cTeam* side) const {
        std::vector<cPlayer*> out;
        for (const auto& [number, player] : side->players) out.push_back(player);
        return out;
    }

    QuietLog quiet;
    std::unique_ptr<SeFixtureInfo> fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* match = nullptr;
    cTeam* home = nullptr;
    cTeam* away = nullptr;
};

}  // namespace

TEST_F(SidesTest, TheFrameUpdatesHomeThenAwayInTeamPositionOrder) {
    animtest::RecordingAnimationScene scene;
    std::vector<std::string> expected;
    for (cTeam* side : {home, away}) {
        ASSERT_FALSE(side->teamPos.empty());
        for (const auto& [position, player] : side->teamPos) {
            player->animationScene = &scene;
            player->animationList.push_back(makeRef<cPlayerAnimation>(PA::FALL_OVER, 1.0f));
            // Appended: g++ 12 at -O3 reports a false overlap when temporary strings are added.
            expected.push_back(std::string(side == home ? "H" : "A")
                                   .append(std::to_string(player->playerNum))
                                   .append(" MakePlayerFallOver"));
        }
    }
    match->UpdateAllPlayerAnimations(2.0f);
    EXPECT_EQ(scene.oneShotCalls(), expected);
    match->UpdateAllPlayerAnimations(3.0f);  // dispatched once
    EXPECT_EQ(scene.oneShotCalls(), expected);
}

// A rollback cuts the history back; every request later than the last kept
// state's start is dropped, so the states simulated again add their own.
TEST_F(SidesTest, ARollbackDropsTheRequestsOfTheAbandonedFuture) {
    for (int i = 0; i < 4; ++i) statetest::simulateOne(*match);
    ASSERT_EQ(match->stateHistory.size(), 5u);
    const float rollTo = match->stateHistory[3]->time + 0.5f;  // keeps states 0 to 3
    const float lastKept = match->stateHistory[3]->time;
    cPlayer* keeper = home->teamPos.front().second;
    cPlayer* striker = away->players.front().second;
    auto request = [](cPlayer* p, float t, float madeAt) {
        Ref<cPlayerAnimation> a = makeRef<cPlayerAnimation>(PA::FOULED, t);
        a->madeAt = madeAt;
        p->animationList.push_back(a);
        return a;
    };
    for (cPlayer* p : {keeper, striker}) {
        p->animationList.clear();
        // Made while the kept states were simulated: they stay, also the one
        // that starts after them; the one sent with a state simulated again
        // is to be sent again.
        request(p, lastKept - 1.0f, lastKept - 1.0f)->sentToClients = true;
        p->animationList.back()->sentWith = lastKept - 1.0f;
        request(p, lastKept + 3.0f, lastKept)->sentToClients = true;
        p->animationList.back()->sentWith = rollTo + 1.0f;
        // Made in the abandoned future, whenever they start: they go.
        request(p, lastKept + 0.25f, rollTo);
        request(p, lastKept + 4.0f, rollTo + 1.0f);
    }
    match->rollback = true;
    match->RollBackStates(rollTo);
    ASSERT_EQ(match->historyLength, 4);
    for (cPlayer* p : {keeper, striker}) {
        ASSERT_EQ(p->animationList.size(), 2u) << p->playerNum;
        EXPECT_EQ(p->animationList[0]->time, lastKept - 1.0f);
        EXPECT_TRUE(p->animationList[0]->sentToClients);
        EXPECT_EQ(p->animationList[1]->time, lastKept + 3.0f);
        EXPECT_FALSE(p->animationList[1]->sentToClients);
    }

    // A clearing of future states drops every request after the last state kept.
    request(keeper, lastKept + 1.0f, lastKept);
    match->ClearFutureStates(match->stateHistory.back()->nextStateTime);
    ASSERT_EQ(keeper->animationList.size(), 1u);
    EXPECT_EQ(keeper->animationList[0]->time, lastKept - 1.0f);
}

TEST_F(SidesTest, AShortHistoryCutsNoRequests) {
    statetest::simulateOne(*match);  // two states: too few to prune by
    cPlayer* p = home->players.front().second;
    p->animationList.push_back(makeRef<cPlayerAnimation>(PA::FOULED, 1000.0f));
    home->RemoveEndAnimations();
    p->RemoveOldAnimations();
    EXPECT_EQ(p->animationList.size(), 1u);

    statetest::simulateOne(*match);
    statetest::simulateOne(*match);
    p->animationList.insert(p->animationList.begin(), makeRef<cPlayerAnimation>(PA::FOULED, -1.0f));
    p->RemoveOldAnimations();  // earlier than the second state
    ASSERT_EQ(p->animationList.size(), 1u);
    EXPECT_EQ(p->animationList[0]->time, 1000.0f);
    home->RemoveEndAnimations();
    EXPECT_TRUE(p->animationList.empty());
}

// One draw per player on the pitch, whether or not his bonus applies.
TEST_F(SidesTest, FormBonusesDrawOncePerPlayerOnThePitch) {
    cMatch::simTime = 50.0f;
    const int seed = engine->rand->getSeed();
    cRand replica(seed);
    std::vector<float> draws;
    for (std::size_t i = 0; i < home->players.size(); ++i) draws.push_back(replica.Float());
    home->teamFormAddons(0.7f, 0.5f);
    EXPECT_EQ(engine->rand->getSeed(), replica.getSeed());
    std::size_t i = 0;
    for (cPlayer* p : onPitch(home)) {
        auto s = p->form->formList.sections.back().cast<cFormSection>();
        EXPECT_FLOAT_EQ(s->addons, 0.7f > draws[i] ? 0.5f : 0.0f) << p->playerNum;
        ++i;
    }
    // A chance of 0 changes nobody and still draws for everyone.
    const int before = engine->rand->getSeed();
    away->teamFormAddons(0.0f, -0.5f);
    EXPECT_NE(engine->rand->getSeed(), before);
    for (cPlayer* p : onPitch(away)) EXPECT_EQ(p->form->formList.sections.size(), 1u);
}

// A player's decision record is his own and later decisions change it in
// place; loading a state gives it back what the state saved of it, so that a
// state simulated again after a rollback does not read the abandoned
// future's decision.
TEST_F(SidesTest, LoadingAStateGivesTheDecisionBackWhatTheStateSavedOfIt) {
    statetest::simulateOne(*match);
    cPlayer* p = home->players.begin()->second;
    ASSERT_TRUE(p->attackingPlayerDecisions);
    p->playerDecisions = p->attackingPlayerDecisions;
    p->playerDecisions->decisionTime = match->time;
    p->playerDecisions->decisionDuration = 2.5f;
    p->playerDecisions->decisionMade = true;
    p->playerDecisions->bestDecisionIndex = 3;
    p->playerDecisions->results.at(3)->positionData = cDecisionPositions{v2d(12.5f, -7.0f), false};
    p->playerDecisions->results.at(3)->duration = 2.5f;
    p->playerDecisions->results.at(3)->SetAsCompleted(40.0f, nullptr);
    p->playerDecisions->results.at(5)->Reject("no");
    p->prevDecisionSet = eDecisionSet::ATTACKING;
    Ref<cPlayerState> saved = p->saveState(nullptr);
    ASSERT_EQ(saved->playerDecisions.get(), p->attackingPlayerDecisions.get());

    // The abandoned future decides anew, in the same record, and the option
    // that had won sends its run elsewhere.
    p->playerDecisions->Reset();
    p->playerDecisions->decisionTime = match->time + 4.0f;
    p->playerDecisions->results.at(3)->positionData = cDecisionPositions{v2d(-3.0f, 20.0f), true};
    p->playerDecisions->results.at(5)->SetAsCompleted(70.0f, nullptr);
    p->prevDecisionSet = eDecisionSet::DEFENDING;
    p->loadState(saved);
    EXPECT_EQ(p->playerDecisions.get(), p->attackingPlayerDecisions.get());
    EXPECT_EQ(p->playerDecisions->decisionTime, match->time);
    EXPECT_EQ(p->playerDecisions->decisionDuration, 2.5f);
    EXPECT_TRUE(p->playerDecisions->decisionMade);
    EXPECT_EQ(p->playerDecisions->bestDecisionIndex, 3);
    EXPECT_EQ(p->prevDecisionSet, eDecisionSet::ATTACKING);
    // A decision that holds is chosen again from the options as they came
    // out, and the shape code sends him where the winner said.
    const cDecisionResult& won = *p->playerDecisions->results.at(3);
    EXPECT_EQ(won.State(), eDecisionState::COMPLETED);
    EXPECT_EQ(won.scoreData.score, 40.0f);
    EXPECT_EQ(won.duration, 2.5f);
    EXPECT_EQ(p->playerDecisions->results.at(5)->State(), eDecisionState::REJECTED);
    EXPECT_EQ(p->playerDecisions->totalCompletedResults, 1);
    EXPECT_EQ(p->playerDecisions->GetHighestScoringResult(0.0f), &won);
    const cDecisionPositions& run = p->playerDecisions->results.at(3)->positionData;
    EXPECT_EQ(run.runTarget.x, 12.5f);
    EXPECT_EQ(run.runTarget.y, -7.0f);
    EXPECT_FALSE(run.pitchSpace);
}

// A player's formation job carries over from state to state and his marking
// options only grow; loading a state gives him back the job it saved and no
// option the abandoned future added.
TEST_F(SidesTest, LoadingAStateGivesThePlayerBackHisFormationJob) {
    statetest::simulateOne(*match);
    cPlayer* p = home->players.begin()->second;
    cPlayer* mark = away->players.begin()->second;
    cPlayer::FormationOffsetData& job = p->currentFormationData;
    job.formationAction = formationActions::MARKING;
    job.formationActionTargetPlayer = mark;
    job.markingDistanceScore = 3.5f;
    job.markingPriority = MatchdayTacticsData::PosPriority::HIGH;
    job.markingOptions.emplace_back(mark, 1.0f, 2.0f, 3.0f, MatchdayTacticsData::PosPriority::HIGH);
    Ref<cPlayerState> saved = p->saveState(nullptr);

    // The abandoned future sends him to press and finds him more to mark.
    job.formationAction = formationActions::PRESSURE_POB;
    job.formationActionTargetPlayer = nullptr;
    job.markingDistanceScore = 9.0f;
    job.markingPriority = MatchdayTacticsData::PosPriority::NONE;
    job.secondaryMarker = true;
    job.markingOptions.emplace_back(mark, 4.0f, 5.0f, 6.0f, MatchdayTacticsData::PosPriority::NONE);
    p->loadState(saved);
    EXPECT_EQ(job.formationAction, formationActions::MARKING);
    EXPECT_EQ(job.formationActionTargetPlayer, mark);
    EXPECT_EQ(job.markingDistanceScore, 3.5f);
    EXPECT_EQ(job.markingPriority, MatchdayTacticsData::PosPriority::HIGH);
    EXPECT_FALSE(job.secondaryMarker);
    ASSERT_EQ(job.markingOptions.size(), 1u);
    EXPECT_EQ(job.markingOptions.front().distanceToRun, 1.0f);
}
