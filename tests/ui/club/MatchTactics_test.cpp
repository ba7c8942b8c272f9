// The in-match tactics bookkeeping: substitutions pending and used against
// the limit of three, undoing and replacing within an edit, cancel back to
// the last confirmed state, and a fresh start for every match.
#include "ClubAccount.h"
#include "ui/club/tactics/MatchTacticsController.h"

#include <gtest/gtest.h>

using namespace GVX;
using TacticsConstants::TacticsUsage;

namespace {

class InMatch : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // A match: ids 1 to 16 by slot, the engine line-up slot by slot.
    void start() {
        ME::cTactics account(true);
        account.lineUp->clear();
        auto engine = ME::makeRef<ME::cTactics>(true);
        engine->lineUp->clear();
        for (int slot = 0; slot < 16; ++slot) {
            account.lineUp->push_back(slot + 1);
            engine->lineUp->push_back(slot);
        }
        account.inst->captainid = 2;
        controller.InitMatchTactics(account, engine, {}, state);
        cards.clear();
        for (int slot = 0; slot < 16; ++slot) {
            auto card = std::make_shared<TacticsMatchPlayer>();
            card->PlayerID = slot + 1;
            card->LineupIndex = slot;
            card->TacticsArea = slot > 10 ? TacticsUsage::SUB : TacticsUsage::LINEUP;
            card->InstructionRoles = controller.GetInstructionRoles(card->PlayerID);
            controller.AddCard(card);
            cards.push_back(card);
        }
    }
    TacticsMatchPlayer& id(int playerID) { return *cards[static_cast<std::size_t>(playerID - 1)]; }
    bool swap(int a, int b) { return controller.SwapPlayer(id(a), id(b)); }
    std::vector<std::int32_t> ids() const { return *state.ModifiedMatchPlayerIdTactics->lineUp; }

    ClubAccount club{{}};
    MatchTacticsController controller{club.services};
    MatchTacticsState state;
    std::vector<std::shared_ptr<TacticsMatchPlayer>> cards;
};

}  // namespace

TEST_F(InMatch, ThreeSubstitutionsAHalfAndTheFourthIsRefused) {
    EXPECT_TRUE(swap(2, 12));
    EXPECT_TRUE(swap(3, 13));
    EXPECT_TRUE(swap(4, 14));
    EXPECT_EQ(controller.pendingSubCount, 3);
    const auto before = ids();
    EXPECT_FALSE(swap(5, 15));
    EXPECT_EQ(ids(), before);
    ASSERT_EQ(club.toasts.size(), 1u);
    controller.ConfirmedTactics();
    EXPECT_EQ(controller.subsUsed, 3);
    EXPECT_TRUE(id(2).SubbedOff);
    controller.ResetSubValues();  // the end of the half-time break
    EXPECT_TRUE(swap(5, 15));
    EXPECT_TRUE(swap(6, 16));
}

TEST_F(InMatch, BookkeepingWithinOneEdit) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> swaps;
        int pending;
        std::vector<std::int32_t> pendingSubs;
    } cases[] = {
        {"off and straight back", {{2, 12}, {12, 2}}, 0, {}},
        {"the player taken off is replaced by another starter", {{2, 12}, {3, 2}}, 1, {3}},
        {"two bench substitutes", {{12, 13}}, 0, {}},
        {"two starters", {{2, 3}}, 0, {}},
    };
    for (const auto& c : cases) {
        start();
        for (auto [a, b] : c.swaps) EXPECT_TRUE(swap(a, b)) << c.name;
        EXPECT_EQ(controller.pendingSubCount, c.pending) << c.name;
        EXPECT_EQ(controller.pendingSubs, c.pendingSubs) << c.name;
    }
}

TEST_F(InMatch, TheCaptainsArmbandPassesToHisSubstitute) {
    EXPECT_TRUE(swap(2, 12));
    EXPECT_EQ(state.ModifiedMatchTactics->inst->captainid, 12);
    EXPECT_EQ(state.ModifiedMatchTactics->inst->captain.value, 1);
    EXPECT_EQ(controller.GetInstructionRoles(12).size(), 1u);
}

TEST_F(InMatch, ACancelReturnsToTheLastConfirmedLineUp) {
    EXPECT_TRUE(swap(2, 12));
    controller.ConfirmedTactics();
    EXPECT_EQ(controller.subsUsed, 1);
    EXPECT_EQ(std::count(controller.subPlayers.begin(), controller.subPlayers.end(), 12), 0);
    EXPECT_EQ(id(12).TacticsArea, TacticsUsage::LINEUP);
    EXPECT_EQ(id(2).TacticsArea, TacticsUsage::SUB);
    const auto confirmedEngine = *state.ModifiedMatchTactics->lineUp;

    EXPECT_TRUE(swap(3, 13));
    EXPECT_TRUE(swap(4, 14));
    controller.CancelTactics();
    EXPECT_EQ(controller.pendingSubCount, 0);
    EXPECT_EQ(controller.subsUsed, 1);
    EXPECT_EQ(ids()[1], 12) << "the substitute who came on stays on";
    EXPECT_EQ(*state.ModifiedMatchTactics->lineUp, confirmedEngine);
    EXPECT_EQ(*state.ModifiedMatchPlayerIdTactics->lineUp, *state.MatchPlayerIdTactics->lineUp);
}

TEST_F(InMatch, EveryMatchStartsWithoutSubstitutionsOrOldCards) {
    EXPECT_TRUE(swap(2, 12));
    EXPECT_TRUE(swap(3, 13));
    controller.ConfirmedTactics();
    EXPECT_TRUE(swap(4, 14));
    start();
    EXPECT_EQ(controller.subsUsed, 0);
    EXPECT_EQ(controller.pendingSubCount, 0);
    EXPECT_TRUE(controller.pendingSubs.empty());
    EXPECT_EQ(controller.TacticsPlayers.size(), 16u);
    EXPECT_EQ(controller.subPlayers.size(), 5u);
}

TEST_F(InMatch, BookingsAndSendingsOffReachTheCardsAndTheMatch) {
    std::vector<int> booked, sentOff;
    controller.hooks.recordYellowCard = [&](std::int32_t p) { booked.push_back(p); };
    controller.hooks.recordSendingOff = [&](std::int32_t p) { sentOff.push_back(p); };
    controller.SetPlayerYellowCards(5);
    controller.SetPlayerToSentOff(5);
    controller.SetPlayerYellowCards(99);  // no card: recorded all the same
    EXPECT_EQ(id(5).YellowCardCount, 1);
    EXPECT_TRUE(id(5).SentOff);
    EXPECT_EQ(booked, (std::vector<int>{5, 99}));
    EXPECT_EQ(sentOff, std::vector<int>{5});
}

// The engine's line-up names the kick-off slot whose player stands at each
// slot. After a substitution came on it is no longer the identity, and a
// later swap exchanges the two slots' entries: the engine is told the same
// players as the player-id line-up.
TEST_F(InMatch, ASwapAfterAConfirmedSubstitutionMovesTheSlotsThePlayersStandIn) {
    EXPECT_TRUE(swap(2, 12));  // slot 1 now holds the player of slot 11
    controller.ConfirmedTactics();
    EXPECT_TRUE(swap(12, 3));  // he and the player of slot 2 change places
    const std::vector<std::int32_t> engine(state.ModifiedMatchTactics->lineUp->begin(),
                                           state.ModifiedMatchTactics->lineUp->end());
    for (std::size_t slot = 0; slot < 16; ++slot)
        EXPECT_EQ(ids()[slot], engine[slot] + 1) << "slot " << slot;
    EXPECT_EQ(engine[1], 2);
    EXPECT_EQ(engine[2], 11);
}
