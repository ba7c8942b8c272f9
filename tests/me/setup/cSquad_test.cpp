#include "me/setup/cSquad.h"

#include "me/flow/cMatch.h"
#include "me/flow/cSoccerEngine.h"
#include "me/player/cPlayer.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using ME::cInstructions;
using ME::cSquad;
using ME::cTactics;
using ME::makeRef;
using ME::Ref;
using ME::SeFixtureInfo;
using ME::TeamID;
using LineUp = cTactics::LineUp;

// The built-in home test team: 18 players, entry 1 (slot 0) a goalkeeper,
// short names "O. Hale" (the keeper), "L. Brandt" ... "P. Maas".
struct SquadFixture : ::testing::Test {
    SeFixtureInfo fixture;
    Ref<SeFixtureInfo::SeFixtureInfoTeamData> team = fixture.fixtureInfo->home;
    std::unique_ptr<cSquad> squad;

    void SetUp() override { build(); }

    void build() {
        squad = std::make_unique<cSquad>(TeamID::HOME, team.get(), nullptr);
        squad->init(nullptr);
        squad->update(0.0f);
    }

    // The current line-up with the positions of the given slot pairs swapped.
    Ref<LineUp> swapped(std::initializer_list<std::pair<int, int>> pairs) const {
        Ref<LineUp> lineUp = makeRef<LineUp>(*squad->currentLineUp);
        for (auto [a, b] : pairs) std::swap((*lineUp)[a], (*lineUp)[b]);
        return lineUp;
    }

    Ref<cTactics> request(LineUp* lineUp, cInstructions* inst = nullptr) const {
        Ref<cTactics> tactics = makeRef<cTactics>();
        tactics->lineUp = lineUp;
        tactics->inst = inst;
        return tactics;
    }

    // Requests the change and applies it at t, as the side does at a restart:
    // taken up and applied in the state of that time.
    cSquad::cChanges apply(LineUp* lineUp, float t) {
        cSquad::cChanges requested = squad->requestChanges(request(lineUp), t, false);
        EXPECT_TRUE(requested.success) << requested.swapResult.reason;
        const float clock = ME::cSimClock::simTime;
        ME::cSimClock::simTime = t;
        cSquad::cChanges applied = squad->doPendingInstructions(t);
        ME::cSimClock::simTime = clock;
        squad->update(t);
        return applied;
    }
};

TEST_F(SquadFixture, InitGivesTheIdentityLineUpAndOneEntry) {
    ASSERT_EQ(squad->timeline.size(), 1u);
    EXPECT_EQ(cTactics::LineupToDisp(squad->timeline[0]->lineUp.get()), "0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|");
    // After a move the squad stands on the entry's own records.
    EXPECT_EQ(squad->currentLineUp.get(), squad->timeline[0]->lineUp.get());
    EXPECT_EQ(squad->currentInst.get(), squad->timeline[0]->inst.get());
    for (int s = 0; s < 16; ++s) EXPECT_TRUE(squad->playerExists(s));
    EXPECT_EQ(squad->getPlayersOnPitch(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(squad->subsPermitted, 5);
    EXPECT_TRUE(squad->isAI);
    EXPECT_FALSE(squad->hasPendingInstructions());
}

TEST_F(SquadFixture, InitRecordsAnInjuryThePlayerStartsWith) {
    team->players[3]->injType = 117;  // severity 4: ends his match
    team->players[4]->injType = 100;  // severity 1
    team->players[5]->injType = 999;  // not a known injury
    build();
    EXPECT_TRUE(squad->isOffInjured(2));
    EXPECT_FALSE(squad->isAvailable(2));
    EXPECT_FALSE(squad->isOffInjured(3));
    ASSERT_EQ(squad->starting[3]->injuries.size(), 1u);
    EXPECT_EQ(squad->starting[3]->injuries[0].inj, 100);
    EXPECT_TRUE(squad->starting[4]->injuries.empty());
}

TEST_F(SquadFixture, LineUpTestReasons) {
    team->players[13]->pos = 1;  // slot 12: a second goalkeeper
    struct Case {
        std::vector<std::pair<int, int>> swaps;
        bool success;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{{0, 3}}, false, "keeper-outfield 4|1"},
        {{{0, 12}}, true, ""},                     // the other keeper goes in goal
        {{{0, 13}}, false, "outfield-in-goal"},  // an outfield player in goal
        {{{4, 5}}, true, ""},
        {{}, true, "no-changes"},
    };
    for (const Case& c : cases) {
        Ref<LineUp> lineUp = makeRef<LineUp>(*squad->currentLineUp);
        for (auto [a, b] : c.swaps) std::swap((*lineUp)[a], (*lineUp)[b]);
        cSquad::cTestRes result = squad->_testSwaps(lineUp.get());
        EXPECT_EQ(result.success, c.success) << cTactics::LineupToDisp(lineUp.get());
        EXPECT_EQ(result.reason, c.reason) << cTactics::LineupToDisp(lineUp.get());
    }

    Ref<LineUp> duplicate = makeRef<LineUp>(*squad->currentLineUp);
    (*duplicate)[6] = 5;
    EXPECT_EQ(squad->_testSwaps(duplicate.get()).reason, "duplicate-pos");
}

TEST_F(SquadFixture, PositionsOutsideTheLineUpAreRefused) {
    for (int bad : {16, 17, 18, -1, 1000}) {
        Ref<LineUp> lineUp = makeRef<LineUp>(*squad->currentLineUp);
        (*lineUp)[7] = bad;
        cSquad::cTestRes result = squad->_testSwaps(lineUp.get());
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.reason, "invalid-pos " + std::to_string(bad));
        cSquad::cChanges changes = squad->requestChanges(request(lineUp.get()).get(), 10.0f, false);
        EXPECT_FALSE(changes.success);
        EXPECT_FALSE(squad->hasPendingInstructions());
    }
    Ref<LineUp> shortLineUp = makeRef<LineUp>(15, 0);
    EXPECT_THROW(squad->_testSwaps(shortLineUp.get()), std::invalid_argument);
}

TEST_F(SquadFixture, MissingPlayersLeavePositionsUnassigned) {
    team->players[16] = nullptr;  // slot 15 has nobody
    build();
    EXPECT_FALSE(squad->playerExists(15));
    EXPECT_EQ(squad->_testSwaps(swapped({{4, 5}}).get()).reason, "missing-pos");
    EXPECT_EQ(squad->_testSwaps(swapped({}).get()).reason, "no-changes");
}

TEST_F(SquadFixture, SubstitutionLimitCountsPlayersComingOn) {
    squad->numSubsMade = 4;
    cSquad::cTestRes two = squad->_testSwaps(swapped({{1, 11}, {2, 12}}).get());
    EXPECT_FALSE(two.success);
    EXPECT_EQ(two.reason, "used-subs");

    Ref<LineUp> one = swapped({{1, 11}});
    EXPECT_TRUE(squad->_testSwaps(one.get()).success);
    cSquad::cChanges applied = apply(one.get(), 600.0f);
    EXPECT_TRUE(applied.success);
    EXPECT_EQ(squad->numSubsMade, 5);
    EXPECT_TRUE(squad->usedAllSubs());
    EXPECT_EQ(squad->starting[11]->subbedOnTime, 600.0f);
    EXPECT_EQ(squad->starting[1]->subbedOffTime, 600.0f);
    EXPECT_TRUE(squad->isSubbedOff(1));
    EXPECT_FALSE(squad->hasPendingInstructions());
    ASSERT_EQ(squad->timeline.size(), 2u);
    EXPECT_EQ(squad->timeline[1]->time, 600.0f);
    EXPECT_EQ((*squad->currentLineUp)[11], 1);
    EXPECT_EQ((*squad->currentLineUp)[1], 11);
    // The entry keeps its own copy of the values, not the request's array.
    EXPECT_NE(squad->timeline[1]->lineUp.get(), one.get());
    // Both parts of an entry are always there.
    EXPECT_NE(squad->timeline[1]->inst, nullptr);
}

TEST_F(SquadFixture, UnchangedLineUpIsPendingOnlyWithInstructions) {
    Ref<LineUp> same = swapped({});
    cSquad::cChanges withoutInst = squad->requestChanges(request(same.get()).get(), 10.0f, false);
    EXPECT_TRUE(withoutInst.success);
    EXPECT_FALSE(withoutInst.hasChanges);
    EXPECT_EQ(withoutInst.swapResult.reason, "no-changes");
    EXPECT_EQ(withoutInst.instResult.reason, "no-inst");
    EXPECT_FALSE(squad->hasPendingInstructions());

    cSquad::cChanges nothing = squad->requestChanges(request(nullptr).get(), 10.0f, false);
    EXPECT_TRUE(nothing.success);
    EXPECT_FALSE(nothing.hasChanges);
    EXPECT_FALSE(squad->hasPendingInstructions());

    Ref<cInstructions> inst = makeRef<cInstructions>();
    inst->formationid = 4;
    cSquad::cChanges withInst = squad->requestChanges(request(same.get(), inst.get()).get(), 10.0f, false);
    EXPECT_TRUE(withInst.success);
    EXPECT_TRUE(withInst.hasChanges);
    ASSERT_TRUE(squad->hasPendingInstructions());
    // Queued, not applied.
    EXPECT_EQ(squad->timeline.size(), 1u);
    EXPECT_EQ(squad->pendingChanges->lineUp.get(), same.get());
    // The queued set is a fresh copy: its roles are not the caller's.
    EXPECT_NE(squad->pendingChanges->inst.get(), inst.get());
    EXPECT_NE(squad->pendingChanges->inst->playerRoles[0].get(), inst->playerRoles[0].get());

    // A request that fails leaves the queued one as it was.
    Ref<cTactics> queued = squad->pendingChanges;
    cSquad::cChanges bad = squad->requestChanges(request(swapped({{0, 3}}).get()).get(), 11.0f, false);
    EXPECT_FALSE(bad.success);
    EXPECT_EQ(squad->pendingChanges.get(), queued.get());

    cSquad::cChanges applied = squad->doPendingInstructions(20.0f);
    EXPECT_TRUE(applied.success);
    EXPECT_FALSE(squad->hasPendingInstructions());
    squad->update(20.0f);
    EXPECT_EQ(squad->getCurrentInst()->formationid, 4);
    // Entries hold squad copies of the instructions.
    EXPECT_EQ(squad->getCurrentInst()->plyrinst.get(), inst->plyrinst.get());
}

TEST_F(SquadFixture, PendingTestListsSubstitutionsAndSwaps) {
    Ref<cInstructions> inst = makeRef<cInstructions>();
    inst->formationid = 6;
    // Slot 3 goes off for slot 12; slots 5 and 6 change places.
    Ref<LineUp> lineUp = swapped({{3, 12}, {5, 6}});
    ASSERT_TRUE(squad->requestChanges(request(lineUp.get(), inst.get()).get(), 50.0f, false).success);
    cSquad::cPendingRes pending = squad->testPendingInstructions();
    EXPECT_TRUE(pending.success);
    EXPECT_TRUE(pending.hasChanges);
    ASSERT_TRUE(pending.subs.has_value());
    EXPECT_EQ((*pending.subs)[0], (std::vector<int>{4}));   // going off: player number 4
    EXPECT_EQ((*pending.subs)[1], (std::vector<int>{13}));  // coming on: player number 13
    ASSERT_TRUE(pending.swaps.has_value());
    EXPECT_EQ((*pending.swaps)[0], (std::vector<int>{5, 6}));
    EXPECT_EQ((*pending.swaps)[1], (std::vector<int>{6, 5}));
    EXPECT_EQ(pending.lineUp.size(), 15u);  // every value but the goalkeeper's 0
    EXPECT_EQ(pending.instChanges, 6);

    Ref<cTactics> snapshot = squad->getPendingChangesStringKeys();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->lineUp.get(), squad->pendingChanges->lineUp.get());
    EXPECT_NE(snapshot->inst.get(), squad->pendingChanges->inst.get());
    EXPECT_EQ(snapshot->inst->formationid, 6);

    // Once the incoming player is injured for good the pending line-up fails
    // and lists nothing.
    squad->injure(12, 55.0f, 117, 30.0f);
    squad->update(60.0f);
    cSquad::cPendingRes stale = squad->testPendingInstructions();
    EXPECT_FALSE(stale.success);
    EXPECT_EQ(stale.swapResult.reason, "injured-player-on-pitch");
    EXPECT_FALSE(stale.subs.has_value());
    EXPECT_FALSE(stale.swaps.has_value());
    EXPECT_TRUE(stale.lineUp.empty());

    squad->clearPendingChanges();
    EXPECT_THROW(squad->testPendingInstructions(), std::logic_error);
    EXPECT_EQ(squad->getPendingChangesStringKeys(), nullptr);
}

TEST_F(SquadFixture, SentOffAndSubbedOffPlayersStayWhereTheRulesPutThem) {
    squad->sendOff(3, 100.0f);
    squad->update(120.0f);
    EXPECT_EQ(squad->_testSwaps(swapped({{3, 13}}).get()).reason, "sent-off-player-off-pitch");

    // Slot 5 comes off for slot 11 and may not come back on.
    apply(swapped({{5, 11}}).get(), 200.0f);
    cSquad::cTestRes back = squad->_testSwaps(swapped({{5, 11}}).get());
    EXPECT_FALSE(back.success);
    // Names him, the position, when he came off and who stands there now.
    EXPECT_EQ(back.reason, "subbed-off-player-on-pitch I. Sow|5|200|D. Costa");

    // Position 0: the reason names the keeper who replaced him, not an empty entry.
    team->players[13]->pos = 1;
    apply(swapped({{0, 12}}).get(), 300.0f);
    cSquad::cTestRes keeperBack = squad->_testSwaps(swapped({{0, 12}}).get());
    EXPECT_EQ(keeperBack.reason, "subbed-off-player-on-pitch O. Hale|0|300|F. Amsel");
}

TEST_F(SquadFixture, InjuriesOnlyEndTheMatchWhenSevere) {
    squad->injure(13, 30.0f, 113, 20.0f);  // severity 3
    squad->injure(14, 30.0f, 117, 40.0f);  // severity 4
    squad->injure(15, 30.0f, 12345, 4.0f); // unknown: nothing happens
    squad->update(40.0f);
    EXPECT_FALSE(squad->isOffInjured(13));
    EXPECT_TRUE(squad->isOffInjured(14));
    EXPECT_TRUE(squad->starting[15]->injuries.empty());
    EXPECT_EQ(squad->_testSwaps(swapped({{2, 14}}).get()).reason, "injured-player-on-pitch");
    EXPECT_TRUE(squad->_testSwaps(swapped({{2, 13}}).get()).success);
    EXPECT_THROW(squad->injure(16, 30.0f, 113, 2.0f), std::out_of_range);
}

TEST_F(SquadFixture, SecondYellowSendsOffFromItsTime) {
    EXPECT_FALSE(squad->giveYC(4, 100.0f));
    EXPECT_TRUE(squad->giveYC(4, 900.0f));
    squad->giveWarning(4, 50.0f);
    squad->update(899.0f);
    EXPECT_FALSE(squad->isSentOff(4));
    EXPECT_EQ(squad->getYCs(4), (std::vector<float>{100.0f}));
    squad->update(900.0f);
    EXPECT_TRUE(squad->isSentOff(4));
    EXPECT_FALSE(squad->isAvailable(4));
    EXPECT_EQ(squad->getYCs(4), (std::vector<float>{100.0f, 900.0f}));
    EXPECT_EQ(squad->getPlayersOnPitch().size(), 10u);
}

TEST_F(SquadFixture, TimelineLookupAndRewrite) {
    apply(swapped({{4, 5}}).get(), 100.0f);
    apply(swapped({{6, 7}}).get(), 200.0f);
    ASSERT_EQ(squad->timeline.size(), 3u);
    EXPECT_EQ(squad->getPrevTimelineEntry(100.0f), squad->timeline[1].get());
    EXPECT_EQ(squad->getPrevTimelineEntry(99.99f), squad->timeline[0].get());
    EXPECT_EQ(squad->getPrevTimelineEntry(1e6f), squad->timeline[2].get());
    EXPECT_EQ(squad->getPrevTimelineEntry(-1.0f), nullptr);

    // A change at the same time as an entry rewrites that entry.
    Ref<cInstructions> inst = makeRef<cInstructions>();
    inst->formationid = 2;
    squad->requestChanges(request(nullptr, inst.get()).get(), 200.0f, false);
    EXPECT_TRUE(squad->doPendingInstructions(200.0f).success);
    ASSERT_EQ(squad->timeline.size(), 3u);
    squad->update(200.0f);
    EXPECT_EQ(squad->getCurrentInst()->formationid, 2);
    EXPECT_EQ((*squad->currentLineUp)[6], 7);

    // Moving back shows the earlier line-up and instructions again.
    squad->update(150.0f);
    EXPECT_EQ((*squad->currentLineUp)[6], 6);
    EXPECT_EQ((*squad->currentLineUp)[4], 5);
    EXPECT_EQ(squad->getCurrentInst()->formationid, 0);
}

TEST_F(SquadFixture, RollbackForgetsTheFutureOfEverySlot) {
    squad->giveYC(0, 500.0f);
    squad->giveYC(0, 800.0f);
    squad->giveYC(1, 100.0f);
    squad->giveWarning(1, 600.0f);
    squad->injure(2, 700.0f, 113, 20.0f);
    squad->update(900.0f);
    ASSERT_TRUE(squad->isSentOff(0));

    squad->invalidateFuture(400.0f);
    EXPECT_TRUE(squad->starting[0]->ycTimes.empty());
    EXPECT_EQ(squad->starting[0]->sentOffTime, -1.0f);
    EXPECT_EQ(squad->starting[1]->ycTimes, (std::vector<float>{100.0f}));
    EXPECT_TRUE(squad->starting[1]->warningTimes.empty());
    EXPECT_TRUE(squad->starting[2]->injuries.empty());
    EXPECT_EQ(squad->time, 400.0f);
    EXPECT_FALSE(squad->giveYC(0, 450.0f));  // the re-simulated first card
}

TEST_F(SquadFixture, RollbackRewindsSubstitutionsAndTheTimeline) {
    squad->subsPermitted = 1;
    Ref<LineUp> sub = swapped({{9, 14}});
    apply(sub.get(), 1000.0f);
    ASSERT_EQ(squad->numSubsMade, 1);
    ASSERT_EQ(squad->timeline.size(), 2u);
    EXPECT_EQ(squad->_testSwaps(swapped({{8, 13}}).get()).reason, "used-subs");

    squad->invalidateFuture(900.0f);
    EXPECT_EQ(squad->numSubsMade, 0);
    EXPECT_EQ(squad->timeline.size(), 1u);
    EXPECT_EQ(squad->starting[14]->subbedOnTime, -1.0f);
    EXPECT_EQ(squad->starting[9]->subbedOffTime, -1.0f);
    EXPECT_EQ((*squad->currentLineUp)[9], 9);

    // The re-simulated match may make the substitution the first run made.
    Ref<LineUp> again = makeRef<LineUp>(*squad->currentLineUp);
    std::swap((*again)[9], (*again)[14]);
    cSquad::cChanges redo = apply(again.get(), 1000.0f);
    EXPECT_TRUE(redo.success);
    EXPECT_EQ(squad->numSubsMade, 1);
    EXPECT_EQ(squad->starting[14]->subbedOnTime, 1000.0f);
}

TEST_F(SquadFixture, RollbackToTheTimeOfAChangeStandsOnTheLineUpBeforeIt) {
    apply(swapped({{9, 14}}).get(), 1000.0f);
    squad->invalidateFuture(1000.0f);
    EXPECT_EQ(squad->timeline.size(), 1u);
    EXPECT_EQ(squad->currentLineUp.get(), squad->timeline[0]->lineUp.get());
    EXPECT_EQ((*squad->currentLineUp)[14], 14);
    EXPECT_EQ(squad->numSubsMade, 0);
}

TEST_F(SquadFixture, RollbackToTheStartKeepsTheTimeline) {
    apply(swapped({{4, 5}}).get(), 100.0f);
    squad->clearFutureTimeline(0.0f);
    EXPECT_EQ(squad->timeline.size(), 2u);
    squad->clearFutureTimeline(0.5f);
    EXPECT_EQ(squad->timeline.size(), 1u);
}

TEST_F(SquadFixture, FitnessNeedsTheMatchStatistics) {
    EXPECT_THROW(squad->getFitness(3), std::logic_error);
    EXPECT_THROW(squad->getFitness(17), std::out_of_range);
}

// A bare engine root with its statistics and a home side in its match.
struct SquadInMatch : ::testing::Test {
    ME::cSoccerEngine engine{1, nullptr};
    SeFixtureInfo fixture;
    ME::cTeam* side = nullptr;
    std::unique_ptr<cSquad> squad;

    void SetUp() override {
        engine.matchStats->init(&engine);
        auto team = std::make_unique<ME::cTeam>(TeamID::HOME, &engine);
        side = team.get();
        engine.match->teams[TeamID::HOME] = std::move(team);
        squad = std::make_unique<cSquad>(TeamID::HOME, fixture.fixtureInfo->home.get(), &engine);
        squad->init(nullptr);
        squad->update(0.0f);
    }
};

TEST_F(SquadInMatch, AppliedChangesTellTheSide) {
    side->teamSetupChanged = false;
    Ref<cTactics> asked = makeRef<cTactics>();
    asked->lineUp = makeRef<LineUp>(*squad->currentLineUp);
    std::swap((*asked->lineUp)[4], (*asked->lineUp)[5]);
    squad->requestChanges(asked.get(), 30.0f, false);
    EXPECT_FALSE(side->teamSetupChanged);  // only queued
    EXPECT_TRUE(squad->doPendingInstructions(30.0f).success);
    EXPECT_TRUE(side->teamSetupChanged);
}

TEST_F(SquadInMatch, FitnessIsRefreshedForAvailablePlayersOnThePitch) {
    ME::cPlayer starter;
    starter.playerNum = 3;
    starter.freshness = 0.96f;  // 92.5 on the fitness curve
    ME::cPlayer benched;
    benched.playerNum = 13;
    benched.freshness = 0.5f;
    side->players.set(3, &starter);
    side->players.set(13, &benched);

    EXPECT_EQ(squad->getFitness(3), 92.0f);
    EXPECT_EQ(engine.matchStats->team(TeamID::HOME).playerStats[3]->fitness, 92.0f);
    EXPECT_EQ(squad->getFitness(13), 100.0f);  // on the bench: the stored value
    EXPECT_EQ(squad->getFitness(7), 100.0f);   // not in the side's table
    squad->sendOff(2, 0.0f);
    starter.freshness = 0.2f;
    EXPECT_EQ(squad->getFitness(3), 92.0f);  // sent off: no longer refreshed
    side->players.clear();
}

TEST(cSquadInstructions, CopiesShareRolesOnlyInTheStringKeyDirection) {
    Ref<cInstructions> source = makeRef<cInstructions>();
    source->playerRoles[2]->value = 3;
    source->mentality.ModifyValue(5);

    Ref<cInstructions> shared = cSquad::instructionDataToStringKeys(source.get());
    Ref<cInstructions> fresh = cSquad::instructionDataFromStringKeys(source.get());
    EXPECT_EQ(shared->mentality.value, 5);
    EXPECT_FALSE(shared->mentality.modded);
    EXPECT_EQ(fresh->playerRoles[2]->value, 3);
    shared->playerRoles[2]->value = 4;
    EXPECT_EQ(source->playerRoles[2]->value, 4);
    fresh->playerRoles[2]->value = 1;
    EXPECT_EQ(source->playerRoles[2]->value, 4);

    Ref<cInstructions> none = cSquad::instructionDataFromStringKeys(nullptr);
    EXPECT_EQ(none->penaltytaker.value, 7);
    EXPECT_EQ(none->plyrinst->size(), 11u);
    Ref<cInstructions> created = cSquad::createInstructionData(nullptr);
    EXPECT_EQ(created->penaltytaker.value, 9);
    EXPECT_EQ(created->plyrinst->size(), 18u);
    Ref<cInstructions> overridden = cSquad::createInstructionData(source.get());
    EXPECT_EQ(overridden->playerRoles[2].get(), source->playerRoles[2].get());
}

TEST(cSquadInstructions, MissingRolesBecomeTheDefaultRole) {
    Ref<cInstructions> source = makeRef<cInstructions>();
    source->playerRoles.resize(5);
    source->playerRoles[1] = nullptr;
    ErrorLog log;
    for (auto copy : {cSquad::instructionDataToStringKeys(source.get()),
                      cSquad::instructionDataFromStringKeys(source.get())}) {
        ASSERT_EQ(copy->playerRoles.size(), 11u);
        for (const auto& role : copy->playerRoles) {
            ASSERT_NE(role, nullptr);
        }
        EXPECT_EQ(copy->playerRoles[1]->value, 0);
        EXPECT_EQ(copy->playerRoles[10]->value, 0);
    }
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0], "Player roles was null in inst 1");
}

}  // namespace

// The side applies a pending change while simulating a state after the one
// that found it; a rollback to between the two has the change pending again,
// so that the states simulated again apply it once more. Before it became
// pending, or once it has been taken up before the time, nothing is pending.
TEST_F(SquadFixture, RollbackBeforeAChangeIsAppliedHasItPendingAgain) {
    ME::cSimClock::simTime = 950.0f;
    Ref<cTactics> change = request(swapped({{9, 14}}).get());
    ASSERT_TRUE(squad->requestChanges(change.get(), 950.0f, false).success);
    ME::cSimClock::simTime = 990.0f;
    ASSERT_TRUE(squad->doPendingInstructions(1000.0f).success);
    ASSERT_FALSE(squad->hasPendingInstructions());

    squad->invalidateFuture(995.0f);  // taken up before the time: stays applied
    EXPECT_FALSE(squad->hasPendingInstructions());
    squad->invalidateFuture(990.0f);
    ASSERT_TRUE(squad->hasPendingInstructions());
    ASSERT_TRUE(squad->pendingChanges->lineUp && change->lineUp);
    EXPECT_EQ(*squad->pendingChanges->lineUp, *change->lineUp);
    EXPECT_EQ(squad->numSubsMade, 0);
    EXPECT_EQ(squad->timeline.size(), 1u);
    // Simulated again, it is applied as the first time.
    EXPECT_TRUE(squad->doPendingInstructions(1000.0f).success);
    EXPECT_EQ(squad->starting[14]->subbedOnTime, 1000.0f);

    // A rollback to before the request leaves nothing pending.
    squad->invalidateFuture(900.0f);
    EXPECT_FALSE(squad->hasPendingInstructions());
    ME::cSimClock::simTime = 0.0f;
}

// A change taken up in one state and applied when a later one starts: a
// rollback to the application, or to between the two, keeps what the taking
// up wrote for the application, since the states simulated again do not take
// it up again; what else happened from the time on goes. One to the taking
// up undoes it all and has it pending again.
TEST_F(SquadFixture, RollbackAfterAChangeIsTakenUpKeepsItsApplication) {
    ME::cSimClock::simTime = 950.0f;
    ASSERT_TRUE(squad->requestChanges(request(swapped({{9, 14}}).get()).get(), 950.0f, false).success);
    ME::cSimClock::simTime = 990.0f;
    ASSERT_TRUE(squad->doPendingInstructions(1000.0f).success);
    squad->sendOff(3, 1005.0f);

    for (float t : {1000.0f, 995.0f}) {
        SCOPED_TRACE("rolled back to " + std::to_string(t));
        squad->invalidateFuture(t);
        EXPECT_FALSE(squad->hasPendingInstructions());
        EXPECT_EQ(squad->starting[14]->subbedOnTime, 1000.0f);
        EXPECT_EQ(squad->starting[9]->subbedOffTime, 1000.0f);
        EXPECT_EQ(squad->starting[3]->sentOffTime, -1.0f);
        EXPECT_EQ(squad->numSubsMade, 1);
        ASSERT_EQ(squad->timeline.size(), 2u);
        EXPECT_EQ(squad->timeline.back()->time, 1000.0f);
        // In force from the application on, not before it.
        EXPECT_EQ((*squad->currentLineUp)[14], t == 1000.0f ? 9 : 14);
        squad->update(1000.0f);
        EXPECT_EQ((*squad->currentLineUp)[14], 9);
        EXPECT_EQ(squad->_testSwaps(swapped({{9, 14}}).get()).reason,
                  "subbed-off-player-on-pitch K. Mori|9|1000|R. Menon");
    }

    squad->invalidateFuture(990.0f);
    EXPECT_TRUE(squad->hasPendingInstructions());
    EXPECT_EQ(squad->starting[14]->subbedOnTime, -1.0f);
    EXPECT_EQ(squad->numSubsMade, 0);
    EXPECT_EQ(squad->timeline.size(), 1u);
    ME::cSimClock::simTime = 0.0f;
}
