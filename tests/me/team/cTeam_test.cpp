#include "support/TeamTestSupport.h"

#include "me/flow/SeController.h"
#include "me/flow/engineStates.h"
#include "me/player/cPlayResult.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cSquad.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ME;
using namespace teamtest;

namespace {

std::vector<int> keysOf(const cTeam::PlayerMap& map) {
    std::vector<int> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

struct CodeName {
    int code;
    const char* name;
};

#define ME_TEST_CODE(name, code) CodeName{code, #name},
const CodeName kAllCodes[] = {ME_ENGINE_STATE_CODES(ME_TEST_CODE)};
#undef ME_TEST_CODE

class TeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = fixtureWithSeed(4242);
        engine = serverEngine(*fixture);
        match = engine->match.get();
        home = match->team(TeamID::HOME);
        away = match->team(TeamID::AWAY);
    }

    std::unique_ptr<SeFixtureInfo> fixture;
    std::unique_ptr<cSoccerEngine> engine;
    cMatch* match = nullptr;
    cTeam* home = nullptr;
    cTeam* away = nullptr;
};

}  // namespace

TEST_F(TeamTest, ServerRootBuildsBothSidesAndTheirPlayers) {
    EXPECT_EQ(cSoccerEngine::instance, engine.get());
    EXPECT_EQ(match->matchMode, cMatch::Mode::Server);
    ASSERT_NE(match->seController, nullptr);  // the detached default controller
    EXPECT_EQ(match->seController, engine->detachedController.get());
    ASSERT_EQ(engine->places->subEntrance.size(), 5u);
    EXPECT_FLOAT_EQ(engine->places->subEntrance[4]->vx, 6.5f);
    EXPECT_EQ(engine->injuries->soccerEngine, engine.get());

    EXPECT_EQ(home->OtherTeam(), away);
    EXPECT_EQ(away->OtherTeam(), home);
    EXPECT_EQ(home->index, 0);
    EXPECT_EQ(away->index, 1);
    EXPECT_EQ(home->goalDirection, -away->goalDirection);
    EXPECT_EQ(home->dirIndex, home->goalDirection > 0 ? 0 : 1);
    for (cTeam* t : {home, away}) {
        // Entry 0 of the fixture's players array is not a player; entries
        // beyond the squad's 16 slots are made but never play.
        EXPECT_EQ(fixture->fixtureInfo->home->players.size(), 19u);
        EXPECT_EQ(t->playerCache.size(), 18u);
        EXPECT_EQ(keysOf(t->players), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        EXPECT_EQ(keysOf(t->teamPos), keysOf(t->players));
        for (const auto& [num, p] : t->playerCache) {
            EXPECT_EQ(p->playerNum, num);
            EXPECT_EQ(p->team, t);
        }
        EXPECT_EQ(t->formationMetres.size(), 11u);
        EXPECT_EQ(t->inst.get(), t->squad->currentInst.get());
    }
}

TEST_F(TeamTest, ClientRootBuildsTheSameMatchFromTheControllersRecord) {
    const int kickOff = static_cast<int>(match->teamInPlay);
    const int dir = home->goalDirection;
    const int seedAfter = engine->rand->getSeed();
    engine.reset();

    SeController controller(fixture.get());
    cSoccerEngine client(7, &controller);
    EXPECT_NE(client.match->matchMode, cMatch::Mode::Server);
    EXPECT_EQ(static_cast<int>(client.match->teamInPlay), kickOff);
    EXPECT_EQ(client.match->team(TeamID::HOME)->goalDirection, dir);
    // Every draw of the construction came from the one generator, in the same order.
    EXPECT_EQ(client.rand->getSeed(), seedAfter);
    EXPECT_EQ(client.match->team(TeamID::AWAY)->players.size(), 11u);
}

TEST_F(TeamTest, SameFixtureSeedGivesTheSameStartAndAttributes) {
    auto other = serverEngine(*fixture, 123456);  // the constructor's seed is replaced by the fixture's
    cMatch* m2 = other->match.get();
    EXPECT_EQ(m2->teamInPlay, match->teamInPlay);
    EXPECT_EQ(m2->team(TeamID::HOME)->goalDirection, home->goalDirection);
    EXPECT_EQ(m2->team(TeamID::HOME)->debugSubTime, home->debugSubTime);
    EXPECT_EQ(m2->team(TeamID::AWAY)->debugSubTime, away->debugSubTime);
    EXPECT_EQ(other->rand->getSeed(), engine->rand->getSeed());
    for (int n = 1; n <= 11; ++n) {
        cPlayer* a = match->team(TeamID::AWAY)->playerCache.get(n);
        cPlayer* b = m2->team(TeamID::AWAY)->playerCache.get(n);
        EXPECT_EQ(a->attributes->pace.value, b->attributes->pace.value);
        EXPECT_EQ(a->freshness, b->freshness);
    }
}

TEST_F(TeamTest, SaveLoadSaveGivesTheSameState) {
    for (cTeam* t : {home, away}) {
        t->patience = 0.4f;
        t->runMaker = t->players.get(7);
        t->playerIsMakingRun = true;
        Ref<cTeamState> first = t->saveState(nullptr);
        std::vector<int> saved;
        for (const auto& ps : first->players) saved.push_back(ps->playerNum);
        EXPECT_EQ(saved, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

        // Disturb everything the state restores.
        t->patience = t->structure = t->energy = 0.1f;
        t->runMaker = nullptr;
        t->playerIsMakingRun = false;
        t->charge = 5;
        t->changeEnds();
        t->players.clear();
        t->teamPos.clear();

        t->loadState(first);
        EXPECT_EQ(keysOf(t->players), saved);
        EXPECT_EQ(t->dirIndex, t->goalDirection > 0 ? 0 : 1);
        Ref<cTeamState> second = t->saveState(nullptr);
        expectSameTeamState(*first, *second);
        EXPECT_EQ(second->runMaker, t->players.get(7));
    }
}

TEST_F(TeamTest, LoadRebuildsTeamPositionsFromTheRestoredPlayers) {
    Ref<cTeamState> state = home->saveState(nullptr);
    state->players[1]->teamPos = 11;  // player 2
    state->players[10]->teamPos = 2;  // player 11
    home->loadState(state);
    EXPECT_EQ(home->teamPos.get(2)->playerNum, 11);
    EXPECT_EQ(home->teamPos.get(11)->playerNum, 2);
    // Inserted in player-number order, not by team position.
    EXPECT_EQ(keysOf(home->teamPos), (std::vector<int>{1, 11, 3, 4, 5, 6, 7, 8, 9, 10, 2}));
    EXPECT_THROW(home->loadState(nullptr), std::invalid_argument);
}

TEST_F(TeamTest, PrepareNextStateTakesTheOnPitchPlayersFromTheSquad) {
    cSquad* squad = home->squad;
    // Slots 1 and 2 trade places: player 2 plays position 3 and player 3 position 2.
    std::swap((*squad->currentLineUp)[1], (*squad->currentLineUp)[2]);
    home->playedSafeCount = 1.0f;
    home->holdUpCount = -3.0f;
    home->formationToX = 12.0f;
    home->formationFromX = 3.0f;
    const int charging = home->keeperCharging;

    home->prepareNextState(0.5f);
    EXPECT_EQ(keysOf(home->players), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(keysOf(home->teamPos), (std::vector<int>{1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(home->teamPos.get(3)->playerNum, 2);
    EXPECT_EQ(home->players.get(2)->teamPos, 3);
    EXPECT_FLOAT_EQ(home->playedSafeCount, 0.9f);
    EXPECT_EQ(home->holdUpCount, 0.0f);
    EXPECT_EQ(home->prevFormationToX, 12.0f);
    EXPECT_EQ(home->prevFormationFromX, 3.0f);
    EXPECT_EQ(home->formationToX, -1.0f);
    EXPECT_EQ(home->formationBallX, -1.0f);
    EXPECT_EQ(home->keeperCharging, charging - 1);
    ASSERT_TRUE(home->currentStateTactics);
    EXPECT_FALSE(home->currentStateTactics->pending);
    EXPECT_EQ(home->currentStateTactics->lineUp->size(), 16u);
}

// The side carries two counts from state to state that decisions read: how
// long the keeper's charge still counts (a shot of the other side) and how
// much it has played safe (the back pass's score). A rollback loads the state
// it goes back to; the counts must come back as that state left them, not as
// the abandoned future lowered or raised them.
TEST_F(TeamTest, TheKeepersChargeAndThePlayedSafeCountComeBackWithTheState) {
    home->keeperCharging = 4;
    home->playedSafeCount = 2.0f;
    Ref<cTeamState> saved = home->saveState(nullptr);
    for (int k = 0; k < 5; ++k) home->prepareNextState(0.5f);
    home->playedSafeCount += 1.0f;  // a back pass of the abandoned future
    ASSERT_EQ(home->keeperCharging, -1);

    home->loadState(saved);
    EXPECT_EQ(home->keeperCharging, 4);
    EXPECT_EQ(home->playedSafeCount, 2.0f);
    home->prepareNextState(0.5f);
    EXPECT_EQ(home->keeperCharging, 3);
    EXPECT_FLOAT_EQ(home->playedSafeCount, 1.8f);
}

// The run of dribbling states carries over too (the other side's sliding
// tackle reads it): a rollback gives it back as the state left it, not as
// the abandoned future's last action set it.
TEST_F(TeamTest, TheRunOfDribblingStatesComesBackWithTheState) {
    match->action = actions::DRIBBLE;
    home->setDribbleCount();
    home->setDribbleCount();
    Ref<cTeamState> saved = home->saveState(nullptr);
    match->action = actions::PASS;  // the abandoned future passes
    home->setDribbleCount();
    ASSERT_EQ(home->slideDribbleCount, 0);

    home->loadState(saved);
    EXPECT_EQ(home->slideDribbleCount, 2);
    match->action = actions::DRIBBLE;
    home->setDribbleCount();
    EXPECT_EQ(home->slideDribbleCount, 3);
}

// Whom the side last aimed a pass at is worked out only while it attacks and
// read in later states too (who stays onside, who takes the pass as his): a
// rollback gives back the receiver and the very place the state left, not
// the abandoned future's.
TEST_F(TeamTest, ThePassTheSideLastAimedComesBackWithTheState) {
    cPlayer* receiver = home->players.get(9);
    Ref<v3d> place = makeRef<v3d>(12.0f, -4.0f, 0.0f);
    home->targettedPassReciever = receiver;
    home->targettedPassPos = place;
    home->hasTargettedPass = true;
    Ref<cTeamState> saved = home->saveState(nullptr);
    home->targettedPassReciever = home->players.get(2);  // the abandoned future aims elsewhere
    home->targettedPassPos = makeRef<v3d>(-30.0f, 0.0f, 0.0f);

    home->loadState(saved);
    EXPECT_EQ(home->targettedPassReciever, receiver);
    EXPECT_EQ(home->targettedPassPos.get(), place.get());
    EXPECT_TRUE(home->hasTargettedPass);

    home->hasTargettedPass = false;
    home->targettedPassReciever = nullptr;
    home->targettedPassPos = nullptr;
    saved = home->saveState(nullptr);
    home->targettedPassReciever = receiver;
    home->targettedPassPos = place;
    home->hasTargettedPass = true;
    home->loadState(saved);
    EXPECT_FALSE(home->hasTargettedPass);
    EXPECT_EQ(home->targettedPassReciever, nullptr);
    EXPECT_FALSE(home->targettedPassPos);
}

TEST_F(TeamTest, ASentOffPlayerWalksOffInTheStateHeLeavesAndIsGoneAfter) {
    home->squad->sendOff(4, 0.0f);  // player 5
    ASSERT_FALSE(home->squad->isAvailable(4));
    match->nextEngineState = engineStates::RED_CARD;
    match->nextEngineStateInfo = makeRef<cStateInfo>();
    match->nextEngineStateInfo->setTeam("team", TeamID::HOME);
    match->nextEngineStateInfo->set("playerNum", std::int32_t{5});

    home->prepareNextState(0.5f);
    ASSERT_NE(home->players.get(5), nullptr);
    EXPECT_EQ(home->teamPos.get(5)->playerNum, 5);
    // The other side is not concerned.
    away->prepareNextState(0.5f);
    EXPECT_EQ(away->players.size(), 11u);

    match->nextEngineState = engineStates::SENDING_OFF;
    match->nextEngineStateInfo->setTeam("team", TeamID::AWAY);
    home->prepareNextState(0.5f);
    EXPECT_EQ(home->players.get(5), nullptr);
    EXPECT_FALSE(home->teamPos.contains(5));
    EXPECT_EQ(home->players.size(), 10u);
}

TEST_F(TeamTest, StillAvailableLeavingPlayerIsPreparedOnce) {
    cPlayer* five = home->playerCache.get(5);
    match->nextEngineState = engineStates::INJURY_WITHDRAWAL;
    match->nextEngineStateInfo = makeRef<cStateInfo>();
    match->nextEngineStateInfo->setTeam("team", TeamID::HOME);
    match->nextEngineStateInfo->set("playerNum", std::int32_t{5});
    five->currRotationData.method = cPerson::RotationMethod::BALL;
    home->prepareNextState(0.5f);
    EXPECT_EQ(home->players.size(), 11u);
    EXPECT_EQ(home->teamPos.get(5), five);
    // A second preparation would have moved the fresh record into the previous one.
    EXPECT_EQ(five->prevRotationData.method, cPerson::RotationMethod::BALL);
    // A leaving player's state without its keys is an engine fault.
    match->nextEngineStateInfo = makeRef<cStateInfo>();
    EXPECT_THROW(home->prepareNextState(0.5f), std::out_of_range);
}

TEST_F(TeamTest, FreshnessIsNotRecomputedWithinAMinute) {
    match->time = 59.0f;
    home->prepareNextState(0.5f);
    EXPECT_EQ(home->lastFreshnessUpdate, 0.0f);
}

TEST_F(TeamTest, RunStateSwitchesFormationBeforeTheHandler) {
    const int other = home->formationID == 1 ? 2 : 1;
    home->squad->currentInst->formationid = static_cast<std::uint8_t>(other);
    match->engineState = engineStates::FOUL;
    home->runState();
    EXPECT_EQ(home->formationID, other);
}

TEST_F(TeamTest, FormationInPercentAndMetres) {
    home->setFormation(0);
    ASSERT_EQ(home->formation.size(), 11u);
    // The keeper's cell is the middle column of row 0.
    EXPECT_EQ(home->formation[0].x, 0.0f);
    EXPECT_EQ(home->formation[0].y, 50.0f);
    float maxX = 0.0f;
    for (const v2d& p : home->formation) maxX = std::max(maxX, p.x);
    EXPECT_EQ(maxX, 100.0f);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_FLOAT_EQ(home->formationMetres[i].x, home->formation[i].x / 100.0f * 104.0f);
        EXPECT_FLOAT_EQ(home->formationMetres[i].y, home->formation[i].y / 100.0f * 78.0f);
    }
    EXPECT_FALSE(cTeam::convertCoord(v2d(1, 1), "metres", "percent").has_value());
}

TEST_F(TeamTest, SetMatchStateCopiesThePlayResult) {
    match->time = 20.0f;
    Ref<cPlayResult> r = makeRef<cPlayResult>();
    r->t = 1.5f;
    r->engineState = engineStates::THROW_IN_PREPARE;
    r->engineStateInfo = makeRef<cStateInfo>();
    r->teamInPlay = TeamID::AWAY;
    r->action = actions::PASS;
    r->playerOnBall = 9;
    home->setMatchState(r);
    EXPECT_EQ(match->nextEngineState, engineStates::THROW_IN_PREPARE);
    EXPECT_EQ(match->nextEngineStateInfo.get(), r->engineStateInfo.get());
    EXPECT_FLOAT_EQ(match->nextStateTime, 21.5f);
    EXPECT_EQ(match->nextTeamInPlay, TeamID::AWAY);
    EXPECT_EQ(match->action, actions::PASS);
    EXPECT_EQ(match->nextPlayerOnBall, 9);
}

TEST_F(TeamTest, EveryStateCodeReachesItsHandler) {
    // The card, injury and instruction states read who and what from their
    // information: without it the handler of the side concerned fails.
    const std::set<int> needInformation = {301, 302, 305, 306, 307, 303, 401, 402, 403, 404, 405,
                                           407, 408, 500, 502, 503, 504, 505, 506, 507, 508, 509};
    // Corners, free kicks and penalties: only the side in play acts.
    const std::set<int> setPieces = {9, 104, 10, 205, 11, 106};
    // Throw-ins, goal kicks and keeper kicks: only the side in play writes the next state.
    const std::set<int> restarts = {7, 102, 8, 103, 12, 60};
    // The kick-off's first two states and the walk to the kick-off formation
    // lead on to the next one; the kick itself reads its information.
    const std::map<int, int> kickOffSteps = {{101, 111}, {111, 6}, {252, 101}};
    const std::set<int> openPlay = {1, 13, 62};
    match->teamInPlay = TeamID::HOME;
    match->playerOnBall = 10;
    match->engineStateInfo = nullptr;
    match->prevEngineStateInfo = nullptr;
    for (const CodeName& c : kAllCodes) {
        SCOPED_TRACE(c.name);
        match->engineState = c.code;
        match->nextEngineState = -7;
        match->nextStateTime = -7.0f;
        if (needInformation.count(c.code)) {
            EXPECT_THROW(home->runState(), std::out_of_range);
        } else if (c.code == engineStates::TACTICS_CHANCE) {
            // Without a named restart the tactics stop leads to a kick-off.
            match->time = 3.0f;
            home->runState();
            EXPECT_EQ(match->nextEngineState, engineStates::KICK_OFF_PREPARE);
            EXPECT_FLOAT_EQ(match->nextStateTime, 3.5f);
            match->time = 0.0f;
        } else if (setPieces.count(c.code)) {
            EXPECT_NO_THROW(away->runState());
            EXPECT_EQ(match->nextEngineState, -7);
        } else if (restarts.count(c.code)) {
            match->engineStateInfo = nullptr;
            away->runState();
            EXPECT_EQ(match->nextEngineState, -7);
            EXPECT_NO_THROW(home->runState());
            EXPECT_NE(match->nextEngineState, -7);
            EXPECT_GE(match->nextStateTime, match->time);
        } else if (kickOffSteps.count(c.code)) {
            away->runState();
            EXPECT_EQ(match->nextEngineState, -7);
            home->runState();
            EXPECT_EQ(match->nextEngineState, kickOffSteps.at(c.code));
            EXPECT_EQ(match->nextTeamInPlay, TeamID::HOME);
            EXPECT_GE(match->nextStateTime, match->time);
        } else if (c.code == engineStates::KICK_OFF) {
            match->engineStateInfo = nullptr;
            EXPECT_THROW(home->runState(), std::out_of_range);
        } else if (openPlay.count(c.code)) {
            // The on-ball player's action is reached for the side in play
            // only; without a plan open play writes no next state, and the
            // keeper's save is his own.
            if (c.code == engineStates::KEEPER_MAKING_SAVE) {
                EXPECT_THROW(home->runState(), std::logic_error);
            } else {
                EXPECT_NO_THROW(home->runState());
                EXPECT_EQ(match->nextEngineState, -7);
            }
            EXPECT_NO_THROW(away->runState());
        } else if (c.code == engineStates::KICKOFF_LINEUP_SHAKE) {
            match->time = 3.0f;
            away->runState();
            EXPECT_EQ(match->nextEngineState, -7);
            home->runState();
            EXPECT_EQ(match->nextEngineState, engineStates::KICKOFF_LINEUP_TO_FORMATION);
            EXPECT_FLOAT_EQ(match->nextStateTime, 15.0f);
            EXPECT_EQ(match->nextTeamInPlay, TeamID::HOME);
            EXPECT_EQ(match->nextPlayerOnBall, 10);
            match->time = 0.0f;
        } else if (c.code == engineStates::MATCH_FIRST_STATE) {
            match->time = 3.0f;
            away->runState();
            EXPECT_EQ(match->nextEngineState, -7);
            home->runState();
            EXPECT_EQ(match->nextEngineState, engineStates::KICKOFF_LINEUP_SHAKE);
            EXPECT_FLOAT_EQ(match->nextStateTime, 5.5f);
            EXPECT_EQ(match->nextTeamInPlay, TeamID::HOME);
            EXPECT_EQ(match->nextPlayerOnBall, 10);
            match->time = 0.0f;
        } else {
            // Nothing for the sides: no next state is written and no side changes.
            Ref<cTeamState> before = home->saveState(nullptr);
            EXPECT_NO_THROW(home->runState());
            EXPECT_NO_THROW(away->runState());
            EXPECT_EQ(match->nextEngineState, -7);
            EXPECT_EQ(match->nextStateTime, -7.0f);
            expectSameTeamState(*before, *home->saveState(nullptr));
        }
    }
}

TEST_F(TeamTest, OpenPlayNeedsTheOnBallPlayerOnThePitch) {
    match->engineState = engineStates::PLAYER_IN_CONTROL;
    match->teamInPlay = TeamID::AWAY;
    match->playerOnBall = 15;  // on the bench
    try {
        away->processPlayerInControl();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("not on this side's pitch"), std::string::npos);
    }
    // On the pitch but with no plan to play: no player result, and the next
    // state stays as it was.
    match->playerOnBall = 4;
    match->plan = nullptr;
    match->nextEngineState = -7;
    EXPECT_NO_THROW(away->processPlayerInControl());
    EXPECT_EQ(match->nextEngineState, -7);
}

TEST(TeamConstruction, DefaultsOfABareSide) {
    cTeam t(TeamID::AWAY, nullptr);
    EXPECT_EQ(t.index, 1);
    EXPECT_EQ(t.goalDirection, 1);
    EXPECT_EQ(t.dirIndex, 0);
    EXPECT_EQ(t.offsideError, 4.0f);
    EXPECT_EQ(t.lastOffsideLine, 52.0f);
    EXPECT_EQ(t.offsideTrapLine, -52.0f);
    EXPECT_EQ(t.charge, -1);
    EXPECT_EQ(t.count, -1);
    EXPECT_EQ(t.lastSubCheckTime, -1.0f);
    EXPECT_EQ(t.debugLineup[15], 16);
    EXPECT_EQ(t.debugLineup[16], 15);
    ASSERT_EQ(t.celebrationPoints.size(), 6u);
    EXPECT_EQ(t.celebrationPoints[3]->vx, 27.0f);
    EXPECT_EQ(t.celebrationPoints[3]->vy, -36.5f);
    EXPECT_EQ(t.longBallDist[9], 1.5f);
    EXPECT_EQ(t.pullDist[3], 0.75f);
    EXPECT_EQ(t.currentSpaceBallTargets[4]->vx, 1.0f);
    EXPECT_FALSE(t.currentSpaceBallTargets[0]);
    t.changeEnds();
    EXPECT_EQ(t.goalDirection, -1);
    EXPECT_EQ(t.dirIndex, 1);
    EXPECT_THROW(t.initState(1), std::logic_error);  // no fixture record
}
