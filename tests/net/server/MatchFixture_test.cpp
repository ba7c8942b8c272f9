// The match built from the pre-match reply: line-up entries that name a
// player take their slot, empty ones (absent or -1) keep the squad member,
// each side's first entry is its goalkeeper, and a reply without readable
// teams is refused as a whole.
#include "net/server/MatchFixture.h"

#include "app/json/JsonFields.h"
#include "net/wire/FixtureMessage.h"

#include <gtest/gtest.h>

using namespace net::server;
using nlohmann::json;

namespace {

json card(int id) { return {{"PlayerID", id}, {"PlayerDataID", id}}; }

json team(const std::string& uid, json lineup) {
    return {{"uid", uid},
            {"Name", "Club " + uid},
            {"Tactics", {{"FormationID", 7}, {"Lineup", std::move(lineup)}}},
            {"PlayerData", json::array({{{"PlayerID", 501}, {"Forename", "Ana"}, {"Surname", "Keeper"}, {"Rating", 71}}})}};
}

}  // namespace

TEST(MatchFixture, LineupEntriesNamePlayersAndEmptySlotsKeepTheSquad) {
    const ME::EngineMatchRecord builtIn;
    // Entry 0 names a known player, 1 an empty card slot, 2 nothing, 15 the last substitute.
    json lineup = json::array({card(501), card(-1), nullptr});
    for (int i = 3; i < 15; ++i) lineup.push_back(nullptr);
    lineup.push_back(card(915));
    lineup.push_back(card(999));  // past the sixteen entries: never read
    const auto teams = ReadPreMatchTeams({{"homeData", team("h", lineup)}, {"awayData", team("a", json::array())}});
    EXPECT_EQ(teams.home.Tactics->FormationID, 0);

    const auto match = BuildMatchFixture(teams, 4242, false);
    const auto& info = *match->record->fixtureInfo;
    EXPECT_TRUE(ME::IsReady(*match->record));
    EXPECT_EQ(info.seed, 4242);
    EXPECT_EQ(info.home->uid, "h");
    EXPECT_EQ(info.home->name, "Club h");
    // The short name is the offline match's: the first three letters in capitals.
    EXPECT_EQ(info.home->nameShort, "CLU");
    EXPECT_EQ(info.away->uid, "a");
    EXPECT_EQ(info.home->formationID, 0);

    const auto& keeper = *info.home->players[static_cast<std::size_t>(SlotOfLineupEntry(0))];
    EXPECT_EQ(keeper.id, 501);
    EXPECT_EQ(keeper.surName, "Keeper");
    EXPECT_EQ(keeper.rating, 71);
    for (int entry : {1, 2}) {
        const auto slot = static_cast<std::size_t>(SlotOfLineupEntry(entry));
        EXPECT_EQ(info.home->players[slot]->surName, builtIn.record->fixtureInfo->home->players[slot]->surName);
        EXPECT_EQ(info.home->players[slot]->id, builtIn.record->fixtureInfo->home->players[slot]->id);
    }
    EXPECT_EQ(info.home->players[static_cast<std::size_t>(SlotOfLineupEntry(15))]->id, 915);
    // Each side's first entry is its goalkeeper, also the away side, whose
    // built-in keeper record is not marked as one: without the mark the
    // engine refuses any line-up of that side ("outfield-in-goal").
    for (const auto* side : {info.home.get(), info.away.get()})
        EXPECT_EQ(side->players[static_cast<std::size_t>(SlotOfLineupEntry(0))]->pos, 1);
    for (const auto& p : info.home->players) EXPECT_TRUE(!p || p->id != 999);

    // The record crosses the wire and reads back as one the engine can play.
    match->Pack();
    const auto read = QuillonSpace::ReadFixtureMessage(QuillonSpace::WriteFixtureMessage(match.get()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->record->fixtureInfo->home->players[1]->id, 501);
}

TEST(MatchFixture, APlayerRecordWithAttributesPlaysAsItsRecordSays) {
    json home = team("h", json::array({card(501), card(502), card(503)}));
    home["PlayerData"] = json::array(
        {{{"PlayerID", 501}, {"Surname", "Keeper"}, {"Position", 8}, {"PlayerAttributes", {{"GkHandling", 90}}}},
         {{"PlayerID", 502}, {"Surname", "Quick"}, {"Position", 8}, {"Foot", 1},
          {"PlayerAttributes", {{"Pace", 80}, {"Passing", 35}}}},
         {{"PlayerID", 503}, {"Surname", "Bare"}, {"Rating", 60}}});
    const auto match =
        BuildMatchFixture(ReadPreMatchTeams({{"homeData", home}, {"awayData", team("a", json::array())}}), 7, false);
    const ME::EngineMatchRecord builtIn;
    const auto& players = match->record->fixtureInfo->home->players;
    const auto& quick = *players[static_cast<std::size_t>(SlotOfLineupEntry(1))];
    EXPECT_EQ(quick.id, 502);
    // On the engine's attribute scale: the record's attribute x 0.01 x 20.
    EXPECT_FLOAT_EQ(quick.pace.value, 16.0f);
    EXPECT_FLOAT_EQ(quick.passing.value, 7.0f);
    EXPECT_EQ(quick.pos, 8);
    EXPECT_EQ(quick.number, SlotOfLineupEntry(1));
    // The first entry is the goalkeeper whatever its record's position.
    EXPECT_EQ(players[static_cast<std::size_t>(SlotOfLineupEntry(0))]->pos, 1);
    // A record without attributes lends the squad member in its slot only its identity.
    const auto slot = static_cast<std::size_t>(SlotOfLineupEntry(2));
    EXPECT_EQ(players[slot]->id, 503);
    EXPECT_EQ(players[slot]->surName, "Bare");
    EXPECT_FLOAT_EQ(players[slot]->pace.value, builtIn.record->fixtureInfo->home->players[slot]->pace.value);
    EXPECT_TRUE(ME::IsReady(*match->record));
}

TEST(MatchFixture, AReplyWithoutReadableTeamsIsRefused) {
    const json good = team("x", json::array());
    for (const json& reply : {json::object(), json{{"homeData", good}}, json{{"homeData", good}, {"awayData", 3}},
                              json{{"homeData", {{"Tactics", {{"FormationID", "four"}}}}}, {"awayData", good}},
                              json::array()})
        EXPECT_THROW(ReadPreMatchTeams(reply), UnreadableTeams) << reply.dump();
}
