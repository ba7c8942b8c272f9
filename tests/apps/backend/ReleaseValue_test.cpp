// A released card pays the club-value points the client shows for it: the
// backend serves its value tables with the account and prices a release by
// them.
#include "BackendCalls.h"
#include "PlayerPool.h"

#include <gtest/gtest.h>

using nlohmann::json;

// Prices two cards by hand from the tables the backend served and the pool's ratings, then sells
// both in one call and compares the sums, so a price the client could not derive itself fails
// here.
TEST(BackendReleaseValue, AReleasePaysWhatTheServedTablesSay) {
    BackendProcess backend;
    BackendCalls calls{backend};
    const SignedInUser user = calls.signIn();
    const json body = {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1}, {"bannerID", 1},
                       {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", json::object()}};
    const json players = calls.call("InitialiseUserGvx", user, body).body["updatedData"]["GVX_Players"];
    const json before = calls.call("RetrieveUserData", user).body;
    ASSERT_TRUE(before.contains("GVXMetaData")) << "the client is served the value tables";
    const json& tables = before["GVXMetaData"];
    for (const char* name : {"BaseCardClubValuePoints", "CardClubValuePointsIncreases", "ClubValueBaseRating"})
        for (const char* tier : {"0", "1", "2", "3", "4", "LimitedEdition"})
            ASSERT_TRUE(tables[name].contains(tier)) << name << " " << tier;

    // Two cards of different tiers, sold together.
    std::vector<int> sold;
    std::int64_t shown = 0;
    for (const auto& [id, card] : players.items()) {
        // The tables are keyed by the tier as text, so CardType 2 reads entry "2"; a card without
        // a CardType counts as tier 0.
        const std::string tier = std::to_string(card.value("CardType", 0));
        // Once two cards are chosen the rest are passed over, and the second must differ in tier
        // from the first, so one sale exercises two columns of the tables.
        if (sold.size() == 2 || (!sold.empty() && players[std::to_string(sold[0])].value("CardType", 0) == card.value("CardType", 0)))
            continue;
        if (backend::playerRecord(std::stoi(id))["Position"].get<int>() & 1) continue;  // the keepers stay
        const int rating = backend::playerRecord(std::stoi(id))["Rating"].get<int>();
        // Base points plus a step for each rating point above the tier's base rating: with base
        // 100, step 10 and base rating 60, a card rated 63 adds 100 + 10 * 3 = 130.
        shown += tables["BaseCardClubValuePoints"][tier].get<std::int64_t>() +
                 tables["CardClubValuePointsIncreases"][tier].get<std::int64_t>() *
                     (rating - tables["ClubValueBaseRating"][tier].get<std::int64_t>());
        sold.push_back(std::stoi(id));
    }
    ASSERT_EQ(sold.size(), 2u);
    // Read from the reply fetched before the sale; an account with no Club_Value yet counts as 0.
    const std::int64_t value = before["Userdata"].value("Club_Value", std::int64_t{0});
    const auto reply = calls.call("SellPlayersGVX", user, {{"playerData", sold}});
    ASSERT_TRUE(reply.body["success"].get<bool>()) << reply.text;
    // The reply carries the club's new total, not the amount gained, hence the old value in the
    // sum.
    EXPECT_EQ(reply.body["updatedClubValue"].get<std::int64_t>(), value + shown);
}

// The backend keeps a squad whatever a client sends: a sale that leaves
// fewer than 16 players or no goalkeeper is refused and changes nothing.
TEST(BackendReleaseValue, ASaleThatWouldBreakTheSquadIsRefused) {
    BackendProcess backend;
    BackendCalls calls{backend};
    const SignedInUser user = calls.signIn();
    const json body = {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1}, {"bannerID", 1},
                       {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", json::object()}};
    json players = calls.call("InitialiseUserGvx", user, body).body["updatedData"]["GVX_Players"];
    // Five more outfield players, so that every keeper can go without the
    // size rule refusing first.
    editStoredRecord(backend, user.uid, [&](json& r) {
        auto& squad = r["Userdata"]["GVX_Players"];
        // The count of added cards ends the loop, not the id. Ids 12, 23, 34 and so on are
        // skipped, and so are players already in the squad, which would not make it larger.
        for (int id = 2, added = 0; added < 5; ++id)
            if (id % 11 != 1 && !squad.contains(std::to_string(id))) {
                squad[std::to_string(id)] = backend::playerCard(id);
                ++added;
            }
        // From here on the test must count the squad as stored, with the five extra cards, not the
        // one the club creation returned.
        players = squad;
    });
    std::vector<int> keepers, others;
    // An odd Position marks a goalkeeper.
    for (const auto& [id, card] : players.items())
        (backend::playerRecord(std::stoi(id))["Position"].get<int>() & 1 ? keepers : others).push_back(std::stoi(id));
    ASSERT_FALSE(keepers.empty());
    ASSERT_GE(players.size(), 16u + keepers.size()) << "every keeper can go without breaking the size rule";
    const json before = calls.call("RetrieveUserData", user).body["Userdata"];

    // Sells outfielders only, down to 15 players: from 21 it takes 6. The keepers all stay, so
    // only the size rule is broken.
    std::vector<int> tooMany(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(players.size() - 15));
    struct Case { const char* what; std::vector<int> ids; const char* refusal; };
    for (const Case& c : {Case{"15 left", tooMany, "at least 16"}, Case{"every keeper", keepers, "goalkeeper"}}) {
        const auto reply = calls.call("SellPlayersGVX", user, {{"playerData", c.ids}});
        EXPECT_FALSE(reply.body["success"].get<bool>()) << c.what;
        // Matching the error text shows that the intended rule refused the sale, not some other
        // failure.
        EXPECT_NE(reply.body.value("error", std::string()).find(c.refusal), std::string::npos) << c.what << ": " << reply.text;
        EXPECT_EQ(calls.call("RetrieveUserData", user).body["Userdata"], before) << c.what;
    }
}
