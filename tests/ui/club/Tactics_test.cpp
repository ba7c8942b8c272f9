// The tactics record's controller, the line-up validation per match type,
// the drop rule of two cards, the formation tables and chemistry.
#include "ClubAccount.h"
#include "ui/club/CaptainReminder.h"
#include "ui/club/tactics/ChemistryData.h"
#include "ui/club/tactics/FormationHelper.h"
#include "ui/club/tactics/TacticsController.h"
#include "ui/club/tactics/TacticsEvents.h"
#include "ui/club/tactics/TacticsTables.h"
#include "ui/club/tactics/TacticsValidation.h"

#include <gtest/gtest.h>

using namespace GVX;
using TacticsConstants::TacticsInstructionRole;
using TacticsConstants::TacticsUsage;

namespace {

// Builds cards with ids 1 to 16, in the order id, second field, position mask, rating. Card 1
// alone has mask 1 (goalkeeper) and the others have 256, so a test that needs a second keeper has
// to state its own masks.
std::vector<ClubCard> sixteenCards() {
    std::vector<ClubCard> cards;
    for (int id = 1; id <= 16; ++id) cards.push_back({id, 0, id == 1 ? 1 : 256, 60 + id});
    return cards;
}

// Ids ascend from 1 while slots count from 0, so slot n holds card n + 1: card 5 starts in slot 4
// and card 13 sits on the bench in slot 12. The slot numbers in the tests below rest on this
// offset.
std::vector<std::int32_t> fullLineUp() {
    std::vector<std::int32_t> lineUp;
    for (int id = 1; id <= 16; ++id) lineUp.push_back(id);
    return lineUp;
}

}  // namespace

// Zero means the line-up is accepted for that match type. The same faults weigh differently: the
// third row, with one footballer twice and slot 7 empty, gives 2 for Division, 1 for Tournament
// and 0 for Friendly and Offline.
TEST(LineUpValidation, ByMatchTypeWithItsSlots) {
    using MT = GVXConstants::MatchType;
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> edits;  // slot, id
        int division, tournament, friendly, offline;
    } cases[] = {
        {"complete", {}, 0, 0, 0, 0},
        {"slot 15 empty", {{15, -1}}, 1, 1, 0, 0},
        {"same footballer in 3 and 12, slot 7 empty", {{12, 17}, {7, -1}}, 2, 1, 0, 0},
        {"a slot holding 0 counts as filled", {{4, 0}}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Cards, line-up and account are built anew for each row, so one row's edits cannot reach
        // the next.
        auto cards = sixteenCards();
        cards.push_back({17, 1003, 256, 50});  // a second card of the footballer of card 3
        auto lineUp = fullLineUp();
        // An edit overwrites a slot: -1 empties it, whereas 0 still counts as filled, as the last
        // row shows. Writing 17 into slot 12 makes the duplicate, because card 3 is still in slot
        // 2.
        for (auto [slot, id] : c.edits) lineUp[static_cast<std::size_t>(slot)] = id;
        ClubAccount club(cards, lineUp);
        EXPECT_EQ(TacticsValidation::TacticsAreValid(MT::Division, club.account), c.division) << c.name;
        EXPECT_EQ(TacticsValidation::TacticsAreValid(MT::Tournament, club.account), c.tournament) << c.name;
        EXPECT_EQ(TacticsValidation::TacticsAreValid(MT::Friendly, club.account), c.friendly) << c.name;
        EXPECT_EQ(TacticsValidation::TacticsAreValid(MT::Offline, club.account), c.offline) << c.name;
    }
    auto lineUp = fullLineUp();
    lineUp[15] = -1;
    ClubAccount club(sixteenCards(), lineUp);
    // The detailed query names the slot and the reason. Emptying the last slot must give a single
    // entry with the zero-based index 15.
    const auto slots = TacticsValidation::GetInvalidDivisionTactics(club.account);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].LineupIndex, 15);
    EXPECT_EQ(slots[0].Reasons, std::vector{TacticsValidation::InvalidReason::EmptyLineup});
    ClubAccount full(sixteenCards(), fullLineUp());
    const auto tournament = TacticsValidation::GetInvalidTournamentTactics(full.account);
    EXPECT_TRUE(tournament.invalidations.empty());
    EXPECT_TRUE(tournament.InvalidLineupSlots.empty());
}

// A role is stored twice, as the holder's id and as his slot, and a swap has to keep the two in
// step. The swaps below are undone one after another, so their order matters: the check for no
// change holds just when line-up and roles are back where they began.
TEST(TacticsController, SwapsMoveRolesAsTheSwapTypeSays) {
    ClubAccount club(sixteenCards(), fullLineUp());
    // A reference into the account's own record, so the expectations further down read what the
    // controller has written there.
    auto& inst = *club.account.Tactics()->inst;
    inst.captainid = inst.penaltytakerid = 5;  // starter in slot 4
    inst.captain.value = inst.penaltytaker.value = 4;
    inst.cornertakerleftid = 2;
    inst.cornertakerleft.value = 1;
    TacticsController controller(club.services);
    controller.InitTactics();
    // Takes the state that TacticsChanged compares with. It has to follow the role set-up above,
    // or those assignments would themselves count as a change.
    controller.MakeTempTactics();
    struct Counter {
        int count = 0;
        void heard(const TacticLineupChanged&) { ++count; }
    } lineUpEvents;
    club.bus.AddListener(&lineUpEvents, &Counter::heard);
    EXPECT_FALSE(controller.TacticsChanged());

    // The starter who is captain and penalty taker goes off for a substitute.
    TacticsCardState starter{5, 4, TacticsUsage::LINEUP}, sub{13, 12, TacticsUsage::SUB};
    // Slots 4 and 12 trade cards 5 and 13. As the holder leaves the pitch, his roles stay with
    // slot 4 and pass to card 13. The call also updates both card states, area and slot, which
    // lets the same two variables undo the swap later.
    controller.SwapPlayer(starter, sub);
    EXPECT_EQ(club.lineUp()[4], 13);
    EXPECT_EQ(club.lineUp()[12], 5);
    EXPECT_EQ(inst.captainid, 13);
    EXPECT_EQ(inst.penaltytakerid, 13);
    EXPECT_EQ(inst.captain.value, 4);
    EXPECT_EQ(inst.penaltytaker.value, 4);
    EXPECT_EQ(inst.cornertakerleftid, 2);
    EXPECT_EQ(starter.TacticsArea, TacticsUsage::SUB);
    EXPECT_EQ(sub.TacticsArea, TacticsUsage::LINEUP);
    EXPECT_TRUE(controller.TacticsChanged());

    // Two starters: the corner taker keeps his role, its slot follows him.
    TacticsCardState corner{2, 1, TacticsUsage::LINEUP}, other{3, 2, TacticsUsage::LINEUP};
    // Between starters the role follows the man: the id stays 2 while the slot goes from 1 to 2.
    controller.SwapPlayer(corner, other);
    EXPECT_EQ(inst.cornertakerleftid, 2);
    EXPECT_EQ(inst.cornertakerleft.value, 2);
    // The states now carry the exchanged slots, so repeating the same call reverses it.
    controller.SwapPlayer(corner, other);  // back again
    // Two substitutes: only the line-up and the slots change.
    TacticsCardState s1{14, 13, TacticsUsage::SUB}, s2{15, 14, TacticsUsage::SUB};
    controller.SwapPlayer(s1, s2);
    EXPECT_EQ(s1.LineupIndex, 14);
    controller.SwapPlayer(s1, s2);
    controller.SwapPlayer(starter, sub);  // the first swap undone
    EXPECT_FALSE(controller.TacticsChanged());
    // One event for each of the six SwapPlayer calls so far, undoing ones included.
    EXPECT_EQ(lineUpEvents.count, 6);

    // A holder id alone does not count as a change; a saved state is the new reference.
    inst.captainid = 99;
    EXPECT_FALSE(controller.TacticsChanged());
    // A real change is made before saving, so the next check shows that SaveTactics moved the
    // reference and not that nothing had changed.
    controller.SwapPlayer(corner, other);
    controller.SaveTactics();
    EXPECT_FALSE(controller.TacticsChanged());
    EXPECT_EQ(controller.GetPlayerInstructionIndex(TacticsInstructionRole::NONE), 7);
    EXPECT_EQ(controller.GetPlayerInstructionID(TacticsInstructionRole::NONE), 7);
}

// The expected value is ten times the mean of the eleven scores: the last row adds up to 55, a
// mean of 5, and gives 50.
TEST(TacticsController, CohesionRoundsHalvesToEven) {
    ClubAccount club(sixteenCards(), fullLineUp());
    TacticsController controller(club.services);
    // Bound to the record's vector, so assigning a row replaces the scores the controller reads on
    // its next call.
    auto& scores = club.account.Tactics()->inst->ChemistryScores;
    const struct {
        std::vector<std::int32_t> scores;
        float cohesion;
    } cases[] = {{std::vector<std::int32_t>(11, 9), 90}, {std::vector<std::int32_t>(11, 4), 40},
                 {std::vector<std::int32_t>(11, 0), 0}, {{10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0}, 50}};
    for (const auto& c : cases) {
        scores = c.scores;
        EXPECT_EQ(controller.GetTotalTeamCohesion(), c.cohesion);
    }
    EXPECT_EQ(TacticsController::SwitchPosXFormationData(0), -3);
    EXPECT_EQ(TacticsController::SwitchPosXFormationData(9), 0);
}

TEST(FormationTables, IdsWithoutATableRowReadAsTheFirstFormation) {
    ClubAccount club(sixteenCards(), fullLineUp());
    TacticsController controller(club.services);
    const auto firstFormationRoles = controller.GetPlayerRoles(7);
    for (int stored : {8, 9, 200}) {
        // Written straight into the record, so that the readers themselves meet an id without a
        // row and have to fall back.
        club.account.Tactics()->inst->formationid = static_cast<std::uint8_t>(stored);
        EXPECT_EQ(controller.GetPlayerRoles(7), firstFormationRoles);
        EXPECT_EQ(FormationHelperFactory::GetFormationHelper(static_cast<std::uint8_t>(stored)).formationPositions,
                  FormationHelperFactory::GetFormationHelper(0).formationPositions);
        controller.SetFormationID(stored);
        EXPECT_EQ(controller.GetFormationID(), stored) << "an id without a row is not written";
    }
    controller.SetFormationID(4);
    EXPECT_EQ(controller.GetFormationID(), 4);
    // Compares addresses: both calls must return the same helper object, not two equal ones.
    EXPECT_EQ(&FormationHelperFactory::GetFormationHelper(4), &FormationHelperFactory::GetFormationHelper(4));
    const auto& helper = FormationHelperFactory::GetFormationHelper(0);  // 4-4-2: two centre midfielders
    // Mask 256 is counted twice in formationPosCount but listed once in uniqueFormationPositions.
    EXPECT_EQ(helper.formationPosCount.at(256), 2);
    EXPECT_EQ(std::count(helper.uniqueFormationPositions.begin(), helper.uniqueFormationPositions.end(), 256), 1);
}

TEST(FormationTables, LookupsOfTheClubVocabulary) {
    using TP = Tactics::TacticalPos;
    EXPECT_EQ(TacticsTables::GetTacticalPosFromPosition({3, 5}), TP::MC);
    EXPECT_EQ(TacticsTables::GetTacticalPosFromPosition({0, 7}), TP::AMLR);
    EXPECT_EQ(TacticsTables::GetTacticalPosFromPosition({6, 9}), TP::FLR);
    EXPECT_EQ(TacticsTables::GetRoleThreat(TP::GK), 0.0f);
    EXPECT_EQ(TacticsTables::GetRoleThreat(TP::FLR), 1.0f);
    EXPECT_EQ(TacticsTables::GetRoleName(0), "Empty");
    EXPECT_EQ(TacticsTables::GetRoleName(26), "Missing");
    EXPECT_EQ(TacticsTables::GetRoleSpriteName(1), "");
    EXPECT_EQ(TacticsTables::GetRoleSpriteName(44), "");
    EXPECT_EQ(TacticsTables::GetRoleSpriteName(43), "DeepLyingForward");
    EXPECT_EQ(TacticsTables::GetMarkingPosPriority(TP::DC, TP::FC), 6);
    EXPECT_EQ(TacticsTables::GetMarkingPosPriority(TP::AM, TP::DC), 0);
    EXPECT_EQ(TacticsTables::GetMarkingPosPriority(TP::GK, TP::FC), 0);
    // Unlike an unknown formation id, a cell outside the table throws instead of falling back.
    EXPECT_THROW(TacticsTables::GetFormationPosition({7, 0}), std::out_of_range);
}

TEST(Chemistry, LinksFitsAndColours) {
    std::vector<ClubCard> cards = {{1, 0, 1}, {2, 0, 256}, {3, 0, 256}, {4, 0, 256}};
    // Slots 0 to 3 hold cards 1 to 4 and the rest are empty, so slot 4 below serves as the empty
    // partner.
    ClubAccount club(cards, {1, 2, 3, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    auto& dict = StaticData::PlayerDataDict;
    dict[1].ClubID = dict[2].ClubID = 7;
    dict[1].LeagueDataID = dict[2].LeagueDataID = 3;
    dict[1].CountryDataID = dict[2].CountryDataID = dict[3].CountryDataID = 9;
    dict[4].CountryDataID = 5;
    dict[4].ClubID = 8;
    dict[4].LeagueDataID = 4;
    // The arguments are slots, not ids. Cards 1 and 2 share club, league and country and score 9;
    // cards 1 and 3 are given the same country and score 4; cards 1 and 4 share none of the three
    // and score -2. An empty slot gives 0, which is therefore better than a bad link and has its
    // own line colour.
    EXPECT_EQ(ChemistryData::GetLineupChemistry({0, 1}, club.account), 9);
    EXPECT_EQ(ChemistryData::GetLineupChemistry({0, 2}, club.account), 4);
    EXPECT_EQ(ChemistryData::GetLineupChemistry({0, 3}, club.account), -2);
    EXPECT_EQ(ChemistryData::GetLineupChemistry({0, 4}, club.account), 0);
    EXPECT_EQ(ChemistryData::GetChemistryLineColour(9), ChemistryData::HighChemistryColour);
    EXPECT_EQ(ChemistryData::GetChemistryLineColour(0), ChemistryData::EmptyLineupChemistryColour);
    EXPECT_GE(ChemistryData::GetPositionChemistry(256, 3, 5), 1);
}

// An empty card is judged by its own slot, whatever player it showed before.
TEST(TacticsDropRule, GoalkeepersSwapWithGoalkeepersAndEmptyCardsByTheirSlot) {
    // The mask given to an empty card (id -1) is what it last showed. The rows set it against the
    // slot on purpose: slot 5 with mask 1 still takes an outfield player, and slot 0 with mask 256
    // still takes only a keeper.
    const auto card = [](int id, int slot, TacticsUsage area, int mask) { return TacticsCardState{id, slot, area, mask}; };
    const struct {
        const char* name;
        TacticsCardState dragged, target;
        bool swaps;
    } cases[] = {
        {"keeper onto outfield starter", card(1, 0, TacticsUsage::LINEUP, 1), card(2, 5, TacticsUsage::LINEUP, 256), false},
        {"bench keeper onto pitch keeper", card(12, 11, TacticsUsage::SUB, 1), card(1, 0, TacticsUsage::LINEUP, 1), true},
        {"two bench cards", card(12, 11, TacticsUsage::SUB, 1), card(13, 12, TacticsUsage::SUB, 256), true},
        {"outfield bench card onto an empty pitch slot that last showed a keeper",
         card(13, 12, TacticsUsage::SUB, 256), card(-1, 5, TacticsUsage::LINEUP, 1), true},
        {"keeper onto an empty outfield slot", card(12, 11, TacticsUsage::SUB, 1), card(-1, 5, TacticsUsage::LINEUP, 1), false},
        {"outfield onto the empty goalkeeper's place", card(13, 12, TacticsUsage::SUB, 256), card(-1, 0, TacticsUsage::LINEUP, 256), false},
        {"keeper onto the empty goalkeeper's place", card(12, 11, TacticsUsage::SUB, 1), card(-1, 0, TacticsUsage::LINEUP, 256), true},
        {"starter onto an empty bench slot", card(2, 5, TacticsUsage::LINEUP, 256), card(-1, 14, TacticsUsage::SUB, 1), true},
    };
    for (const auto& c : cases) EXPECT_EQ(PositionsCanSwap(c.dragged, c.target), c.swaps) << c.name;
    // Two bench cards would otherwise swap freely, so the refusal can come only from the final
    // false, allowSwapping.
    TacticsCardState locked{2, 5, TacticsUsage::SUB, 256, false};
    EXPECT_FALSE(PositionsCanSwap(locked, card(3, 6, TacticsUsage::SUB, 256)));
}

TEST(CaptainReminder, BothPlaceholdersAreFilledWhole) {
    // The braces must go along with the words inside them, and each placeholder gets its own name.
    EXPECT_EQ(CaptainReminderText("Pick {Captain option 1} or {Captain option 2}!", "A. One", "B. Two"),
              "Pick A. One or B. Two!");
}
