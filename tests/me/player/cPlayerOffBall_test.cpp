// Decisions off the ball: who considers which run, the gates that stop a
// run before its dice, the scores of the runs that complete, the winner
// pick with its concentration noise, and the marking need.
#include "support/ShapeScene.h"

#include "me/flow/engineStates.h"
#include "me/setup/cDecisionConstants.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ME;
using scene::kStateTime;
using scene::ShapeScene;
using TacticalPos = MatchdayTacticsData::TacticalPos;
using PlayerRoles = MatchdayTacticsData::PlayerRoles;
using Att = eAttackingDecisions;

namespace {

// HOME attacks +x and has the ball in open play; everybody is parked.
struct OffBallScene {
    explicit OffBallScene(int seed = 11) : s(seed, 1.0f) {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        s.m->teamInPlay = TeamID::HOME;
        s.m->nextTeamInPlay = TeamID::HOME;
        s.m->currentlyPlayerWithBall = false;
        s.m->playerWithBall = nullptr;
    }
    // The player about to decide, with a fresh set of the kind.
    cPlayer* decider(TeamID side, int teamPosition, bool attacking) {
        cPlayer* p = s.player(side, teamPosition);
        p->playerDecisions = attacking ? p->attackingPlayerDecisions : p->defendingPlayerDecisions;
        p->playerDecisions->Reset();
        return p;
    }
    void holder(cPlayer* p) {
        s.m->playerOnBall = p->playerNum;
        s.m->playerWithBall = p;
        s.m->currentlyPlayerWithBall = true;
    }
    // Snapshots of the sides are reused within half a second; a staged
    // change needs new ones.
    void forgetSnapshots() {
        for (const auto& g : s.m->gatheredData) g->time = cMatch::DATA_GATHER_IS_EMPTY;
    }
    static eDecisionState stateOf(cPlayer* p, Att option) {
        return p->playerDecisions->results.at(static_cast<std::size_t>(option))->State();
    }
    static cDecisionResult& result(cPlayer* p, Att option) {
        return *p->playerDecisions->results.at(static_cast<std::size_t>(option));
    }
    ShapeScene s;
};

}  // namespace

TEST(OffBall, ADefenderFollowsHisFormationAndAsksAgainNextTime) {
    OffBallScene o;
    cPlayer* p = o.decider(TeamID::AWAY, 4, false);
    p->makeNewDecision = true;
    const int before = o.s.seed();
    p->SelectOffBallDecision(0.5f);
    // Only the formation's duration is drawn; a score of 0 never wins.
    EXPECT_EQ(o.s.stepsSince(before), 1);
    cDecisionResult& follow = *p->playerDecisions->results.at(0);
    EXPECT_EQ(follow.State(), eDecisionState::COMPLETED);
    EXPECT_EQ(follow.scoreData.score, 0.0f);
    EXPECT_GE(follow.duration, 2.0f);
    EXPECT_LT(follow.duration, 3.0f);
    EXPECT_EQ(p->bestDecisionResult, cDecisionConstants::EMPTY_RESULT);
    EXPECT_EQ(p->playerDecisions->bestDecisionIndex, -1);
    EXPECT_EQ(p->playerDecisions->decisionDuration, 0.0f);
    EXPECT_EQ(p->playerDecisions->decisionTime, kStateTime);
    EXPECT_TRUE(p->playerDecisions->decisionMade);
    EXPECT_FALSE(p->makeNewDecision);
}

TEST(OffBall, ThePlayerOnTheBallMakesNoOffBallDecision) {
    OffBallScene o;
    cPlayer* p = o.decider(TeamID::HOME, 9, true);
    o.holder(p);
    const int before = o.s.seed();
    p->SelectOffBallDecision(0.5f);
    EXPECT_EQ(o.s.stepsSince(before), 0);
    EXPECT_FALSE(p->playerDecisions->decisionMade);
}

TEST(OffBall, ATargetedPassWinsAndConcentrationTakesTheNoiseAway) {
    for (float concentration : {1.0f, 0.5f}) {
        SCOPED_TRACE(concentration);
        OffBallScene o;
        cPlayer* p = o.decider(TeamID::HOME, 3, true);
        p->currentTacticalPos = TacticalPos::DC;
        p->attributes->concentration.value = concentration;
        o.s.place(p, -20.0f, 5.0f);
        o.s.home->hasTargettedPass = true;
        o.s.home->targettedPassReciever = p;
        o.s.home->targettedPassPos = makeRef<v3d>(-10.0f, 8.0f, 0.0f);
        const int before = o.s.seed();
        p->SelectOffBallDecision(0.5f);
        // The formation's duration and the support dice (which then finds no
        // holder), plus one winner draw unless concentration is full.
        EXPECT_EQ(o.s.stepsSince(before), concentration == 1.0f ? 2 : 3);
        // A centre-back never shows for a pass or looks for space, but does weigh support.
        EXPECT_EQ(OffBallScene::stateOf(p, Att::SHOW_FOR_PASS), eDecisionState::IGNORED);
        EXPECT_EQ(OffBallScene::stateOf(p, Att::LOOK_FOR_SPACE), eDecisionState::IGNORED);
        EXPECT_EQ(OffBallScene::stateOf(p, Att::SUPPORT_PLAYER_ON_BALL), eDecisionState::REJECTED);
        EXPECT_EQ(OffBallScene::stateOf(p, Att::OVERLAPPING_RUN), eDecisionState::IGNORED);
        ASSERT_EQ(p->bestDecisionResult, &OffBallScene::result(p, Att::RECEIVE_PASS));
        EXPECT_EQ(p->bestDecisionResult->scoreData.score, 100.0f);
        EXPECT_EQ(p->playerDecisions->decisionDuration, 0.0f);
        EXPECT_EQ(p->bestDecisionResult->positionData.runTarget.x, -10.0f);
        EXPECT_EQ(p->bestDecisionResult->positionData.runTarget.y, 8.0f);
        EXPECT_EQ(p->currentFormationData.formationAction, formationActions::MAKE_RUN);
        EXPECT_EQ(p->playerDecisions->bestDecisionIndex, static_cast<std::int32_t>(Att::RECEIVE_PASS));
    }
}

TEST(OffBall, OutsideOpenPlayOnlyTheFormationCounts) {
    OffBallScene o;
    o.s.m->engineState = engineStates::INTERCEPT;
    cPlayer* p = o.decider(TeamID::HOME, 9, true);
    const int before = o.s.seed();
    p->SelectOffBallDecision(0.5f);
    EXPECT_EQ(o.s.stepsSince(before), 1);
    EXPECT_EQ(p->bestDecisionResult, cDecisionConstants::EMPTY_RESULT);
    EXPECT_EQ(OffBallScene::stateOf(p, Att::RECEIVE_PASS), eDecisionState::IGNORED);
}

TEST(OffBall, KeepersAndForwardsNeverSupportThePlayerOnTheBall) {
    for (TacticalPos pos : {TacticalPos::GK, TacticalPos::FC, TacticalPos::FLR}) {
        OffBallScene o;
        cPlayer* p = o.decider(TeamID::HOME, 7, true);
        p->currentTacticalPos = pos;
        const int before = o.s.seed();
        p->GetSupportScore(0.5f);
        EXPECT_EQ(o.s.stepsSince(before), 0);
        EXPECT_EQ(OffBallScene::stateOf(p, Att::SUPPORT_PLAYER_ON_BALL), eDecisionState::IGNORED);
    }
}

TEST(OffBall, AMidfielderDeepInHisOwnHalfMakesNoMidfieldRun) {
    OffBallScene o;
    cPlayer* p = o.decider(TeamID::HOME, 7, true);
    p->currentTacticalPos = TacticalPos::MC;
    o.s.place(p, -26.0f, 0.0f);  // 26 m from his own goal line
    const int before = o.s.seed();
    p->GetMidfieldRunScore(0.5f);
    EXPECT_EQ(o.s.stepsSince(before), 0);
    EXPECT_EQ(OffBallScene::stateOf(p, Att::FORWARD_RUN_MIDFIELD), eDecisionState::REJECTED);
    // A centre-back is not asked at all.
    cPlayer* back = o.decider(TeamID::HOME, 3, true);
    back->currentTacticalPos = TacticalPos::DC;
    back->GetMidfieldRunScore(0.5f);
    EXPECT_EQ(OffBallScene::stateOf(back, Att::FORWARD_RUN_MIDFIELD), eDecisionState::IGNORED);
}

TEST(OffBall, RunsIntoTheBoxNeedTheRoleForThem) {
    // A wide ball near the goal line HOME attacks, the midfielder onside behind it.
    const struct {
        PlayerRoles role;
        eDecisionState state;
    } cases[] = {{PlayerRoles::BOX_TO_BOX, eDecisionState::COMPLETED},
                 {PlayerRoles::BALL_WINNING_MID, eDecisionState::REJECTED}};
    for (const auto& c : cases) {
        OffBallScene o;
        o.s.stageBall(makeRef<v3d>(40.0f, 25.0f, 0.0f));
        o.s.place(o.s.player(TeamID::AWAY, 4), 45.0f, 0.0f);
        cPlayer* p = o.decider(TeamID::HOME, 7, true);
        p->currentTacticalPos = TacticalPos::AM;
        p->currentTacticalRole = c.role;
        o.s.place(p, 30.0f, 5.0f);
        const int before = o.s.seed();
        p->GetRunIntoBoxScore();
        EXPECT_EQ(o.s.stepsSince(before), 0);
        cDecisionResult& r = OffBallScene::result(p, Att::RUN_INTO_BOX);
        EXPECT_EQ(r.State(), c.state);
        if (c.state == eDecisionState::COMPLETED) {
            EXPECT_EQ(r.scoreData.score, 70.0f);
            EXPECT_EQ(r.duration, 0.0f);
            // Into the box, held between 34.5 and 45.5 m up the pitch.
            EXPECT_GE(r.positionData.runTarget.x, 34.5f);
            EXPECT_LE(r.positionData.runTarget.x, 45.5f);
            EXPECT_LT(std::fabs(r.positionData.runTarget.y), 22.0f);
        }
    }
    // With the ball in the middle of the pitch there is nothing to run onto.
    OffBallScene o;
    o.s.stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
    cPlayer* p = o.decider(TeamID::HOME, 7, true);
    p->currentTacticalPos = TacticalPos::AM;
    p->currentTacticalRole = PlayerRoles::BOX_TO_BOX;
    o.s.place(p, -5.0f, 5.0f);
    p->GetRunIntoBoxScore();
    EXPECT_EQ(OffBallScene::stateOf(p, Att::RUN_INTO_BOX), eDecisionState::REJECTED);
}

TEST(OffBall, ShowingForAPassNeedsSomebodyClose) {
    // Seeds whose first draw passes the movement dice of a mobile player.
    for (int seed : {11, 12, 13, 14, 15}) {
        OffBallScene o(seed);
        if (o.s.peekFloat() < 0.1f) continue;
        cPlayer* holder = o.s.player(TeamID::HOME, 6);
        cPlayer* p = o.decider(TeamID::HOME, 7, true);
        p->currentTacticalPos = TacticalPos::MC;
        p->attributes->movement.value = 1.0f;
        o.s.place(holder, -10.0f, 0.0f);
        o.s.place(p, 10.0f, 0.0f);
        p->formationPitchPos = makeRef<v3d>(11.0f, 0.0f, 0.0f);
        o.holder(holder);
        // Nobody within 5 m: considered, but no run.
        p->GetShowForPassScore(0.5f);
        EXPECT_EQ(OffBallScene::stateOf(p, Att::SHOW_FOR_PASS), eDecisionState::CONSIDERED);
        return;
    }
    FAIL() << "no seed passed the movement dice";
}

TEST(OffBall, WithEveryRunRejectedTheDecisionIsEmpty) {
    OffBallScene o;
    cPlayer* p = o.decider(TeamID::HOME, 9, true);
    p->energy = 0.1f;  // no forward runs
    p->SelectOffBallDecision(0.5f);
    EXPECT_EQ(p->bestDecisionResult, cDecisionConstants::EMPTY_RESULT);
    EXPECT_EQ(p->playerDecisions->decisionDuration, 0.0f);
    EXPECT_NE(p->currentFormationData.formationAction, formationActions::MAKE_RUN);
}

TEST(OffBall, MarkingNeedFollowsThreat) {
    OffBallScene o;
    cPlayer* p = o.s.player(TeamID::HOME, 9);
    const struct {
        float threat;
        cPlayer::MarkingType need;
    } cases[] = {{0.9f, cPlayer::MarkingType::TIGHT},  {0.61f, cPlayer::MarkingType::TIGHT},
                 {0.6f, cPlayer::MarkingType::LOOSE},  {0.11f, cPlayer::MarkingType::LOOSE},
                 {0.1f, cPlayer::MarkingType::NONE},   {-1.0f, cPlayer::MarkingType::NONE}};
    for (const auto& c : cases) {
        p->threat = c.threat;
        p->DetermineMarkingPriority(0.0f);
        EXPECT_EQ(p->markingRequirement, c.need) << c.threat;
    }
}
