// The side's moods and per-state chores: patience by score, plan,
// mentality and tempo (the patience table), its recovery, structure and
// energy over the counted positions, the dribble count, run stretching,
// decision sets and reaction times, travels, and the work-done update.
#include "support/PitchScene.h"
#include "support/QuickArrays.h"

#include "me/flow/engineStates.h"
#include "me/player/cActions.h"
#include "me/player/cPlan.h"
#include "me/player/cPlayerDecisions.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cMatchSetup.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ME;
using scene::PitchScene;

namespace {

using TP = MatchdayTacticsData::TacticalPos;

struct MoodScene {
    MoodScene() {
        s.m->engineState = engineStates::PLAYER_IN_CONTROL;
        s.stageBall(makeRef<v3d>(0.0f, 0.0f, 0.0f));
        scene::fillQuickArray(s.home);
        scene::fillQuickArray(s.away);
    }
    ~MoodScene() { MatchdayData::isMultiplayerMatch = false; }
    Ref<cPlan> passPlan(float targetX) {
        Ref<cPlan> plan = makeRef<cPlan>(subPlan::PASS);
        plan->actions.push_back(makeRef<cActionPass>(s.player(TeamID::HOME, 9), makeRef<v3d>(targetX, 0.0f, 0.0f),
                                                     s.m->matchSetup->kick.pass, cPlayer::Foot::RIGHT, true,
                                                     PlayerAnimation::NONE, false, 0));
        return plan;
    }
    PitchScene s;
};

}  // namespace

// Patience 0.5 before each update, 6 s of play, the opponent's structure
// and the own energy at 1 unless given.
TEST(TeamMoods, ThePatienceTable) {
    struct Case {
        const char* name;
        int goalsFor, goalsAgainst;
        subPlan intent;
        float passTargetX;  // for a pass plan, from the ball at 0
        int mentality, tempo;
        float oppStructure, energy;
        float expected;
    } cases[] = {
        {"level, no plan: the base drain", 0, 0, subPlan::DRIBBLE, 0, 3, 2, 1, 1, 0.5f - 6.0f / 360.0f},
        {"one down drains like level", 0, 1, subPlan::DRIBBLE, 0, 3, 2, 1, 1, 0.5f - 6.0f / 360.0f},
        {"four up drains slower", 4, 0, subPlan::DRIBBLE, 0, 3, 2, 1, 1, 0.5f - 6.0f / 540.0f},
        {"four down drains faster", 0, 4, subPlan::DRIBBLE, 0, 3, 2, 1, 1, 0.5f - 6.0f / 270.0f},
        {"holding the ball", 0, 0, subPlan::HOLD_BALL, 0, 3, 2, 1, 1, 0.5f - 6.0f / 360.0f - 0.02f},
        {"a shot", 0, 0, subPlan::SHOOT, 0, 3, 2, 1, 1, 0.5f + 0.5f - 6.0f / 360.0f},
        {"a long ball", 0, 0, subPlan::LONG_BALL, 0, 3, 2, 1, 1, 0.5f + 0.1f - 6.0f / 360.0f},
        {"a ball into space", 0, 0, subPlan::SPACE_BALL, 0, 3, 2, 1, 1, 0.5f + 0.1f - 6.0f / 360.0f},
        {"a pass 11 m forward gains the most", 0, 0, subPlan::PASS, 11, 3, 2, 1, 1, 0.5f + 0.024f - 6.0f / 360.0f},
        {"a pass 30 m forward gains no more", 0, 0, subPlan::PASS, 30, 3, 2, 1, 1, 0.5f + 0.024f - 6.0f / 360.0f},
        {"a pass 5 m forward changes nothing", 0, 0, subPlan::PASS, 5, 3, 2, 1, 1, 0.5f - 6.0f / 360.0f},
        {"a pass 15 m back drains the most", 0, 0, subPlan::PASS, -15, 3, 2, 1, 1, 0.5f - 0.08f - 6.0f / 360.0f},
        {"a pass 40 m back drains no more", 0, 0, subPlan::PASS, -40, 3, 2, 1, 1, 0.5f - 0.08f - 6.0f / 360.0f},
        {"mentality 1, slow tempo", 0, 0, subPlan::LONG_BALL, 0, 1, 1, 1, 1,
         0.5f + 0.1f * 1.05f - 6.0f / 360.0f * 0.95f * 0.95f},
        {"mentality 5, fast tempo", 0, 0, subPlan::LONG_BALL, 0, 5, 3, 1, 1,
         0.5f + 0.1f * 0.95f - 6.0f / 360.0f * 1.05f * 1.05f},
        {"mentality 2 and 4", 0, 0, subPlan::DRIBBLE, 0, 2, 2, 1, 1, 0.5f - 6.0f / 360.0f * 0.975f},
        // A loose opponent and a tired side: s = 1 - 0.14 + 0.14 x 0.5, n = 0.08.
        {"a loose opponent, a tired side", 0, 0, subPlan::DRIBBLE, 0, 3, 2, 0.5f, 0.5f,
         (0.5f - 6.0f / 360.0f) * 0.93f + 0.08f * 0.5f},
        // Eight up: e = 0.05, s = 1 - 0.007 + 0.007 x 0.5, n = 0.023.
        {"eight up: hardly any effect", 8, 0, subPlan::DRIBBLE, 0, 3, 2, 0.5f, 0.5f,
         (0.5f - 6.0f / 540.0f) * (1.0f - 0.007f * 0.5f) + 0.023f * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoodScene sc;
        cTeam* home = sc.s.home;
        sc.s.score(c.goalsFor, c.goalsAgainst);
        PitchScene::tactics(home).mentality.value = static_cast<float>(c.mentality);
        PitchScene::tactics(home).tempoid.value = static_cast<float>(c.tempo);
        sc.s.away->structure = c.oppStructure;
        home->energy = c.energy;
        home->patience = 0.5f;
        Ref<cPlan> plan = c.intent == subPlan::PASS ? sc.passPlan(c.passTargetX) : makeRef<cPlan>(c.intent);
        home->UpdatePatience(plan, 6.0f);
        EXPECT_NEAR(home->patience, std::clamp(c.expected, 0.0f, 1.0f), 1e-5f);
    }
    // Mentality 4 mirrors 2.
    MoodScene sc;
    PitchScene::tactics(sc.s.home).mentality.value = 4.0f;
    sc.s.home->patience = 0.5f;
    sc.s.home->UpdatePatience(makeRef<cPlan>(subPlan::DRIBBLE), 6.0f);
    EXPECT_NEAR(sc.s.home->patience, 0.5f - 6.0f / 360.0f * 1.025f, 1e-5f);
}

TEST(TeamMoods, PatienceLimitsRecoveryAndMultiplayer) {
    MoodScene sc;
    cTeam* home = sc.s.home;
    home->patience = 0.9f;
    home->UpdatePatience(makeRef<cPlan>(subPlan::SHOOT), 1.0f);
    EXPECT_EQ(home->patience, 1.0f);
    home->patience = 0.01f;
    home->UpdatePatience(sc.passPlan(-20.0f), 6.0f);
    EXPECT_EQ(home->patience, 0.0f);
    // Two minutes to recover fully.
    home->patience = 0.2f;
    home->RegenPatience(60.0f);
    EXPECT_NEAR(home->patience, 0.7f, 1e-6f);
    home->RegenPatience(120.0f);
    EXPECT_EQ(home->patience, 1.0f);

    MatchdayData::isMultiplayerMatch = true;
    home->patience = 0.9f;
    home->UpdatePatience(makeRef<cPlan>(subPlan::SHOOT), 6.0f);
    EXPECT_EQ(home->patience, 0.25f);
}

TEST(TeamMoods, StructureAndEnergyOverTheCountedPlayers) {
    MoodScene sc;
    cTeam* home = sc.s.home;
    // Only DC, DLR, DM and DMLR count for structure; only outfield players for energy.
    for (int k = 0; k < 11; ++k) {
        cPlayer* p = home->quickTeamPos[static_cast<std::size_t>(k)];
        p->currentTacticalPos = k == 0 ? TP::GK : TP::FC;
        p->energy = 1.0f;
        v3d::copy(p->startPosition, p->formationPitchPos);
    }
    cPlayer* a = home->quickTeamPos[1];
    cPlayer* b = home->quickTeamPos[2];
    cPlayer* c = home->quickTeamPos[3];
    a->currentTacticalPos = TP::DC;
    b->currentTacticalPos = TP::DLR;
    c->currentTacticalPos = TP::DM;
    // 4 m off: in place; 15 m: out of it; 9.5 m: half.
    a->formationPitchPos = v3d::add(a->startPosition, makeRef<v3d>(4.0f, 0.0f, 0.0f), true);
    b->formationPitchPos = v3d::add(b->startPosition, makeRef<v3d>(0.0f, 15.0f, 0.0f), true);
    c->formationPitchPos = v3d::add(c->startPosition, makeRef<v3d>(9.5f, 0.0f, 0.0f), true);
    home->quickTeamPos[4]->formationPitchPos = makeRef<v3d>(500.0f, 0.0f, 0.0f);  // a forward: not counted
    home->UpdateStructure(1.0f);
    EXPECT_NEAR(home->structure, (1.0f + 0.0f + 0.5f) / 3.0f, 1e-5f);

    home->quickTeamPos[0]->energy = 0.0f;  // the keeper: not counted
    a->energy = 0.2f;                     // at the floor: 0
    b->energy = 0.475f;                   // half way
    home->UpdateEnergy(1.0f);
    EXPECT_NEAR(home->energy, (0.0f + 0.5f + 8.0f) / 10.0f, 1e-5f);

    // A side with none of the counted players keeps its moods.
    for (int k = 1; k < 11; ++k) home->quickTeamPos[static_cast<std::size_t>(k)] = nullptr;
    home->structure = 0.3f;
    home->energy = 0.4f;
    home->UpdateStructure(1.0f);
    home->UpdateEnergy(1.0f);
    EXPECT_EQ(home->structure, 0.3f);
    EXPECT_EQ(home->energy, 0.4f);
}

TEST(TeamChores, DribbleCountRunStretchingAndTravels) {
    MoodScene sc;
    cTeam* home = sc.s.home;
    sc.s.m->action = actions::DRIBBLE;
    home->setDribbleCount();
    home->setDribbleCount();
    EXPECT_EQ(home->slideDribbleCount, 2);
    sc.s.m->action = actions::PASS;
    home->setDribbleCount();
    EXPECT_EQ(home->slideDribbleCount, 0);

    // A formation run ending before the time taken is stretched to it; others are left.
    cPlayer* onRun = sc.s.player(TeamID::HOME, 7);
    cPlayer* free = sc.s.player(TeamID::HOME, 8);
    for (cPlayer* p : {onRun, free}) {
        p->run = makeRef<cRun>(makeRef<v3d>(0.0f, 0.0f, 0.0f), makeRef<v3d>(2.0f, 0.0f, 0.0f), 2.0f);
        p->runFromFormation = p == onRun;
    }
    home->adjustRunSpeeds(4.0f);
    EXPECT_FLOAT_EQ(onRun->run->stop, 4.0f);
    EXPECT_FLOAT_EQ(onRun->run->sections[0]->vel->vx, 1.0f);
    EXPECT_FLOAT_EQ(free->run->stop, 2.0f);

    // Outside open play every pending travel is dropped.
    onRun->travel = makeRef<cTravel>(sc.s.m->time, makeRef<v3d>(30.0f, 0.0f, 0.0f), 5.0f);
    sc.s.m->engineState = engineStates::THROW_IN;
    home->updateTravel(1.0f);
    EXPECT_FALSE(onRun->travel);
    // In play, a traveller who has arrived drops his.
    sc.s.m->engineState = engineStates::PLAYER_IN_CONTROL;
    onRun->travel = makeRef<cTravel>(sc.s.m->time, v3d::clone(onRun->getPosition(0.0f)), 5.0f);
    home->updateTravel(1.0f);
    EXPECT_FALSE(onRun->travel);

    home->setRunUsed();
    EXPECT_TRUE(onRun->run->used);
}

TEST(TeamChores, DecisionSetsAndReactionTimes) {
    MoodScene sc;
    cTeam* home = sc.s.home;
    cPlayer* keeps = home->quickTeamPos[6];
    cPlayer* asks = home->quickTeamPos[7];
    for (cPlayer* p : {keeps, asks}) {
        p->makeNewDecision = false;
        p->playerDecisions = p->attackingPlayerDecisions;
        p->prevDecisionSet = eDecisionSet::ATTACKING;
        p->playerDecisions->decisionTime = sc.s.m->time;
    }
    keeps->attackingPlayerDecisions->decisionDuration = 5.0f;
    asks->attackingPlayerDecisions->decisionDuration = 0.0f;
    sc.s.m->nextStateTime = sc.s.m->time + 1.0f;
    keeps->attackingPlayerDecisions->bestDecisionIndex = 3;
    home->GenerateDecisionSets(true);
    EXPECT_FALSE(keeps->makeNewDecision);
    EXPECT_EQ(keeps->attackingPlayerDecisions->bestDecisionIndex, 3);  // not reset
    EXPECT_TRUE(asks->makeNewDecision);
    EXPECT_EQ(asks->playerDecisions.get(), asks->attackingPlayerDecisions.get());

    // Defending now: everybody switches to his defending set.
    home->GenerateDecisionSets(false);
    EXPECT_TRUE(keeps->makeNewDecision);
    EXPECT_EQ(keeps->playerDecisions.get(), keeps->defendingPlayerDecisions.get());
    EXPECT_EQ(keeps->prevDecisionSet, eDecisionSet::DEFENDING);

    keeps->formationReactionTime = 0.0f;
    asks->formationReactionTime = 0.7f;
    home->GenerateReactionTimes();
    EXPECT_FLOAT_EQ(keeps->formationReactionTime, keeps->GetReactionTime());
    EXPECT_FLOAT_EQ(asks->formationReactionTime, 0.7f);
}

// The side's chores run through: work done, reaction factors and the turn
// update, which rebuilds every player's rotation over the state.
TEST(TeamChores, TurnUpdateRebuildsEveryRotation) {
    MoodScene sc;
    EXPECT_NO_THROW(sc.s.home->updateWorkdone(1.0f));
    EXPECT_NO_THROW(sc.s.home->GenerateAdditionalFactors());
    for (const auto& [pos, p] : sc.s.home->teamPos) p->rot->flag = 0;
    sc.s.home->updateRotation(1.0f);
    for (const auto& [pos, p] : sc.s.home->teamPos) {
        EXPECT_FLOAT_EQ(p->rot->stop, 1.0f) << pos;
        EXPECT_EQ(p->rot->flag, 1) << pos;
    }
}
