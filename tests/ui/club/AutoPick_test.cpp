// Auto-pick: the user's pick and the filtered pick always give a line-up
// the validation accepts, filling every slot the squad's footballers can;
// captains and takers; the computer team's arrangement.
#include "ClubAccount.h"
#include "ui/club/tactics/AutoPick.h"
#include "ui/club/tactics/TacticsEvents.h"
#include "ui/club/tactics/TacticsValidation.h"

#include <gtest/gtest.h>

#include <set>

using namespace GVX;

namespace {

// One card per slot of the 4-4-2, rated 70 to 85, ids 1 to 16.
std::vector<ClubCard> squadFor442() {
    // Each position is a single bit, with 1 for the goalkeeper. Entry i belongs to card i + 1 with
    // rating 70 + i, so card 11 is the 80-rated one at 16384. The cases below refer to these ids
    // and ratings.
    const int positions[16] = {1, 8, 4, 4, 2, 512, 256, 256, 128, 16384, 16384, 8192, 4, 256, 32768, 2};
    std::vector<ClubCard> cards;
    for (int i = 0; i < 16; ++i) cards.push_back({i + 1, 0, positions[i], 70 + i});
    return cards;
}

void expectValidAndFull(const ClubAccount& club, const char* name) {
    EXPECT_EQ(TacticsValidation::CheckStandardRules(club.account), TacticsValidation::Validation::Valid) << name;
    std::set<std::int32_t> footballers;
    for (std::int32_t id : club.lineUp()) {
        // An empty slot has to end the check here, because the lookup below would throw for id -1.
        // The ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(id, -1) << name;
        // Duplicates are judged by PlayerDataID, since two cards with different ids can be the
        // same footballer.
        EXPECT_TRUE(footballers.insert(StaticData::PlayerDataDict.at(id).PlayerDataID).second) << name;
    }
}

struct Heard {
    int changes = 0;
    // A swap weighs 100, so one sum tells the kinds apart: a total of 1 means exactly one change
    // that was not a swap.
    void change(const TacticsChange& e) { changes += e.isPlayerSwap ? 100 : 1; }
};

}  // namespace

TEST(AutoPick, FillsEverySlotWithoutAFootballerTwice) {
    struct Case {
        const char* name;
        std::vector<ClubCard> extra;
        std::function<void(const ClubAccount&)> check;
    } cases[] = {
        {"one card per slot", {}, [](const ClubAccount& c) { EXPECT_EQ(c.lineUp()[10], 11); }},
        {"two cards of one footballer: the better plays, the other never",
         {{17, 1011, 16384, 90}},
         [](const ClubAccount& c) {
             // ClubAccount gives a card without a footballer the id 1000 + card id, so 1011 makes
             // card 17 a second card of card 11's footballer, rated 90 against 80.
             const auto l = c.lineUp();
             EXPECT_NE(std::find(l.begin(), l.end(), 17), l.end());
             EXPECT_EQ(std::find(l.begin(), l.end(), 11), l.end());
         }},
        {"a better card of a footballer already picked takes his slot; the slot it left is filled",
         {{17, 1010, 4, 99}, {18, 0, 4, 40}},
         [](const ClubAccount& c) {
             const auto l = c.lineUp();
             EXPECT_EQ(l[9], 17);  // the 99 centre back took the 79 forward's place
             EXPECT_EQ(std::find(l.begin(), l.end(), 10), l.end());
         }},
        {"three pure goalkeepers in a big squad", {{17, 0, 1, 99}, {18, 0, 1, 98}, {19, 0, 256, 10}},
         [](const ClubAccount& c) { EXPECT_EQ(c.lineUp()[0], 17); }},
    };
    for (const Case& c : cases) {
        auto cards = squadFor442();
        cards.insert(cards.end(), c.extra.begin(), c.extra.end());
        ClubAccount club(cards);
        Heard heard;
        // The listener has to be on the bus before the pick runs, or the change would go unheard.
        club.bus.AddListener(&heard, &Heard::change);
        AutoPick::AutoPickTeam(club.services);
        expectValidAndFull(club, c.name);
        c.check(club);
        // However many slots are filled, a pick announces one change and asks for one save.
        EXPECT_EQ(heard.changes, 1) << c.name;
        EXPECT_EQ(club.saves, 1) << c.name;
    }
}

TEST(AutoPick, TooFewFootballersLeaveOnlyTheSlotsNobodyCanFill) {
    auto cards = squadFor442();
    // Cards 15 and 16 go, and the new card 15 repeats the footballer of card 3. That leaves 14
    // footballers for 16 slots, hence the two slots at -1 below.
    cards.resize(14);
    cards.push_back({15, 1003, 4, 20});  // a second card of footballer 3
    ClubAccount club(cards);
    AutoPick::AutoPickTeam(club.services);
    const auto l = club.lineUp();
    EXPECT_EQ(std::count(l.begin(), l.end(), -1), 2);
    EXPECT_NE(TacticsValidation::CheckStandardRules(club.account), TacticsValidation::Validation::InvalidDuplicatePlayer);
}

TEST(AutoPick, TheFilteredPickTakesTheChosenCardsFirstAndStillFillsTheLineUp) {
    auto cards = squadFor442();
    // Odd ids get country 7 and even ids country 8. Nobody has country 9, so that run shows the
    // line-up being filled entirely from cards outside the filter.
    for (auto& c : cards) c.country = c.id % 2 ? 7 : 8;
    cards.push_back({17, 1006, 512, 20, 7});  // a weak second card of the (country 8) right midfielder
    for (int country : {7, 9}) {
        ClubAccount club(cards);
        AutoPick::AutoPickBasedOnOptions(0, country, 0, club.services);
        expectValidAndFull(club, country == 7 ? "country with cards" : "country without cards");
        if (country == 7) {
            const auto l = club.lineUp();
            // The eight odd cards must all play. Card 17 also has country 7 but shares its
            // footballer with card 6, so it is left out of this check.
            for (int id = 1; id <= 16; id += 2) EXPECT_NE(std::find(l.begin(), l.end(), id), l.end()) << id;
        }
        EXPECT_EQ(club.saves, 1);
    }
    // Each ClubAccount resets the shared static store and fills it again. Both are built from the
    // same cards before either pick runs, so the two picks read the same records.
    ClubAccount plain(cards), viaOptions(cards);
    AutoPick::AutoPickTeam(plain.services);
    AutoPick::AutoPickBasedOnOptions(0, 0, 0, viaOptions.services);
    EXPECT_EQ(plain.lineUp(), viaOptions.lineUp());
}

TEST(AutoPick, CaptainAndTakersAreTheFirstWithTheHighestAttribute) {
    auto cards = squadFor442();
    // Two cards tie at 90 while the rest stay at 0, so the result depends on the tie rule: the
    // earlier card wins.
    cards[3].leadership = 90;  // id 4
    cards[7].leadership = 90;  // id 8, later in the collection
    ClubAccount club(cards);
    AutoPick::AutoPickTeam(club.services);
    const auto& inst = *club.account.Tactics()->inst;
    EXPECT_EQ(inst.captainid, 4);
    const auto l = club.lineUp();
    // The captain is kept both as a card id and as a slot in the line-up, and the two must point
    // at the same card.
    EXPECT_EQ(l[inst.captain.value], 4);
    EXPECT_EQ(inst.deadballtakerleftid, inst.deadballtakerrightid);
    EXPECT_EQ(inst.cornertakerleftid, inst.cornertakerrightid);

    // No pick is made on this account, so its 16 slots are still -1. Choosing a captain then gives
    // a toast and no change event.
    ClubAccount empty(cards);
    Heard heard;
    empty.bus.AddListener(&heard, &Heard::change);
    AutoPick::PickBestCaptainRole(empty.services);
    EXPECT_EQ(empty.toasts.size(), 1u);
    EXPECT_EQ(heard.changes, 0);
    // With every slot empty the answer is 0, a slot index and not a count of empty slots.
    EXPECT_EQ(AutoPick::GetAllEmptyPositionsIndex(empty.services), 0);
}

TEST(AutoPick, TheComputerTeamWithoutKeeperFillsGoalFromTheKeepersFallbacks) {
    ClubAccount club({});
    TeamData team;
    team.Tactics = TeamTacticsData{};
    team.Tactics->Lineup.emplace();
    team.PlayerData.emplace();
    // No entry has the goalkeeper bit 1, so the goal can be filled only by a card of another
    // position.
    const int positions[16] = {4, 4, 4, 2, 8, 256, 256, 128, 512, 16384, 16384, 256, 4, 16384, 2, 8};
    for (int i = 0; i < 16; ++i) {
        PlayerData record;
        record.PlayerID = 100 + i;
        record.Position = positions[i];
        record.Rating = 50 + i;
        Player card;
        card.PlayerID = record.PlayerID;
        // Line-up and records are filled side by side, with the same PlayerID at the same index.
        team.Tactics->Lineup->push_back(card);
        team.PlayerData->push_back(record);
    }
    AutoPick::AutoPickBotTeam(team, club.services);
    ASSERT_EQ(team.PlayerData->size(), 16u);
    // The entries are optional, so this one must hold a record before its position is read.
    ASSERT_TRUE((*team.PlayerData)[0]);
    // 126 is the sum of the bits 2 to 64. The 2, 4 and 8 used above pass the mask, while 128 and
    // higher give 0.
    EXPECT_NE((*team.PlayerData)[0]->Position & 126, 0) << "a defender keeps goal";
    for (const auto& record : *team.PlayerData) EXPECT_TRUE(record.has_value());
}
