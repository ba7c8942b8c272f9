// The player-exchange challenges against the real backend: the customer
// data lists them with their footballers' records; an exchange that meets a
// running challenge gives its footballer on a captain card once; forged
// exchanges (cards not owned, criteria missed, a challenge not running or
// done already, a squad left too small) are refused with the account
// unchanged; a challenge opens on the backend's clock. The configuration's
// list is checked when the backend starts.
#include "BackendCalls.h"
#include "ExchangeChallenges.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// A day in milliseconds, the unit of the challenge dates: 24 * 3600 * 1000 = 86,400,000. It is 64
// bits wide because a product such as 100 * kDay = 8,640,000,000 doesn't fit in 32.
constexpr std::int64_t kDay = 24LL * 3600 * 1000;

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Builds a challenge in the form that the configuration takes and the customer data hands back
// unchanged. Nationality and position map an ID, as text, to the least number of such players:
// {{"4", 2}} asks for two players of position 4. An empty object or a minimum rating of 0 asks for
// nothing.
json challenge(const std::string& key, int footballer, int cards, int minRating, json nationality, json position,
               std::int64_t start, std::int64_t end) {
    return {{"PK", key},
            {"PlayerID", footballer},
            {"Criteria", {{"PlayersRequired", cards}, {"MinRating", minRating}, {"Nationality", nationality}, {"Position", position}}},
            {"Title", "gvx-exchange-challenge-back-line"},
            {"Description", ""},
            {"StartDate", start},
            {"EndDate", end}};
}

// The pool's records, as the backend reads them.
int position(int id) { return backend::playerRecord(id)["Position"]; }
int country(int id) { return backend::playerRecord(id)["CountryDataID"]; }
int rating(int id) { return backend::playerRecord(id)["Rating"]; }

// Pool IDs, lowest first, that satisfy `want` and are not in `except`.
std::vector<int> poolIds(std::size_t count, const std::function<bool(int)>& want, const std::vector<int>& except = {}) {
    // Scanning upwards from 1 gives the same IDs on each run. If too few match, the list is
    // shorter than count, so callers check its size or read it with at(), which throws.
    std::vector<int> ids;
    for (int id = 1; id <= backend::kPoolSize && ids.size() < count; ++id)
        if (want(id) && std::find(except.begin(), except.end(), id) == except.end()) ids.push_back(id);
    return ids;
}

json texts(const std::vector<int>& ids) {
    json list = json::array();
    for (int id : ids) list.push_back(std::to_string(id));
    return list;
}

// Sets up a club on a backend that runs four known challenges. Members initialise in declaration
// order: the challenge dates need start, and the backend takes the challenges as it starts, so
// start, challenges and backend must stay in this sequence, followed by calls and user.
struct ChallengeClub {
    std::int64_t start = nowMs();
    // Two challenges are running, one starts in two days, and one ended 1000 ms into 1970, so each
    // state of the date check has an example.
    json challenges = json::array({
        // Two centre backs and one player of country 3 among three.
        challenge("back-line", 397, 3, 0, {{"3", 1}}, {{"4", 2}}, 0, start + 10 * kDay),
        // Three players averaging at least 80.
        challenge("high-rated", 398, 3, 80, json::object(), json::object(), 0, start + 10 * kDay),
        challenge("next-week", 396, 1, 0, json::object(), json::object(), start + 2 * kDay, start + 9 * kDay),
        challenge("last-season", 395, 1, 0, json::object(), json::object(), 0, 1000),
    });
    // The testClock setting goes with the AdvanceTestClock request, by which a test moves the
    // backend's time forward.
    BackendProcess backend{BackendProcess::Options{true, false, {{"testClock", true}, {"exchangeChallenges", challenges}}}};
    BackendCalls calls{backend};
    SignedInUser user = calls.signIn();

    ChallengeClub() {
        const json body = {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1},
                           {"bannerID", 1}, {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", json::object()}};
        calls.call("InitialiseUserGvx", user, body);
    }
    BackendReply call(const std::string& endpoint, json body = json::object()) { return calls.call(endpoint, user, body); }
    json data() { return calls.call("RetrieveUserData", user).body["Userdata"]; }
    // The squad: these cards (silver) and filler cards up to `size`, one goalkeeper among the filler.
    void squad(const std::vector<int>& cards, std::size_t size, int seasonPassCard = 0) {
        editStoredRecord(backend, user.uid, [&](json& r) {
            // Replaces the whole squad, founding cards included, so its size is exactly what the
            // test asks for.
            auto& players = r["Userdata"]["GVX_Players"] = json::object();
            auto add = [&](int id, int type) { players[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", id}, {"CardType", type}}; };
            // Type 6 marks a season-pass card. The default seasonPassCard of 0 matches no card,
            // because pool IDs begin at 1.
            for (int id : cards) add(id, id == seasonPassCard ? 6 : 0);
            // Looks for a goalkeeper outside the given cards, so that he adds a card of his own.
            // at(0) throws if the pool has none.
            const std::vector<int> keeper = poolIds(1, [](int id) { return position(id) == 1; }, cards);
            add(keeper.at(0), 0);
            // Fills downwards from 300 and skips goalkeepers and IDs already present, so each
            // filler adds exactly one card. With 3 given cards and a size of 17, the keeper makes
            // 4 and 13 fillers follow.
            for (int id = 300; players.size() < size && id > 0; --id)
                if (!players.contains(std::to_string(id)) && position(id) != 1 && id < 395) add(id, 1);
        });
    }
};

}  // namespace

TEST(ExchangeChallenges, AChallengeIsListedAndMetOnceAndForgedExchangesChangeNothing) {
    ChallengeClub club;
    const auto listed = club.calls.call("RetrieveUserData", club.user).body;
    ASSERT_EQ(listed["playerExchangeChallenges"], club.challenges);
    EXPECT_EQ(listed["playerExchangePlayerData"]["397"], backend::playerRecord(397)) << "the footballer's record comes along";
    // The card types' totals: the pool's players of each type.
    for (int type = 0; type < 8; ++type) {
        int pool = 0;
        // The comparison adds 1 for each footballer whose card has this type, which gives the
        // total the customer data must report.
        for (int id = 1; id <= backend::kPoolSize; ++id) pool += backend::playerCard(id)["CardType"] == type;
        EXPECT_EQ(listed["GVXMetaData"]["PlayerData"]["CardTypeCriteria"][std::to_string(type)]["TotalPlayerCount"], pool) << type;
    }

    std::vector<int> cards;
    // Picks footballers that no earlier group has taken and adds them to cards, so the groups
    // never overlap. Goalkeepers are left out, because squad() adds one itself.
    const auto take = [&](std::size_t count, const std::function<bool(int)>& want) {
        const std::vector<int> ids = poolIds(count, [&](int id) { return position(id) != 1 && want(id); }, cards);
        cards.insert(cards.end(), ids.begin(), ids.end());
        return ids;
    };
    // The groups are kept apart on purpose: these centre backs aren't from country 3, and the
    // player from country 3 is no centre back. Swapping one card for an outfield player, who is
    // neither, therefore misses exactly one criterion.
    const std::vector<int> centreBacks = take(2, [](int id) { return position(id) == 4 && country(id) != 3; });
    const std::vector<int> fromThree = take(1, [](int id) { return country(id) == 3 && position(id) != 4; });
    const std::vector<int> outfield = take(3, [](int id) { return position(id) != 4 && country(id) != 3; });
    // Three players rated 90 or more average at least 90. Put one of 50 with two of 90, and the
    // average is 230 / 3, about 76.7, which is below the 80 asked for.
    const std::vector<int> high = take(3, [](int id) { return rating(id) >= 90; });
    const std::vector<int> low = take(1, [](int id) { return rating(id) <= 50; });
    ASSERT_EQ(centreBacks.size(), 2u);
    ASSERT_EQ(fromThree.size(), 1u);
    ASSERT_EQ(high.size(), 3u);
    const int stranger = 399;
    // The third outfield player gets the season-pass card, which one of the forged exchanges
    // offers.
    club.squad(cards, 30, outfield.at(2));
    const json before = club.data();
    ASSERT_EQ(before["GVX_Players"].size(), 30u);

    const std::vector<int> meets = {centreBacks[0], centreBacks[1], fromThree[0]};
    // Each row departs from an acceptable exchange in one respect, so the exact error text shows
    // which rule refused it.
    struct Forged {
        const char* name;
        std::string key;
        std::vector<int> cards;
        const char* error;
    } forged[] = {
        {"a challenge the backend does not run", "made-up", meets, "no exchange challenge \"made-up\" is running"},
        {"a challenge not started", "next-week", {fromThree[0]}, "the exchange challenge has not started"},
        {"a challenge that ended", "last-season", {fromThree[0]}, "the exchange challenge has ended"},
        {"a card not owned", "back-line", {centreBacks[0], centreBacks[1], stranger}, "Player with ID:399 is not owned by user"},
        {"too few cards", "back-line", {centreBacks[0], centreBacks[1]}, "the exchange challenge takes 3 players"},
        {"one centre back", "back-line", {centreBacks[0], outfield[0], fromThree[0]},
         "the exchange challenge needs 2 players of position 4"},
        {"no player of the country", "back-line", {centreBacks[0], centreBacks[1], outfield[0]},
         "the exchange challenge needs 1 players of country 3"},
        {"a season-pass card", "back-line", {centreBacks[0], centreBacks[1], outfield[2]}, "season-pass cards cannot be exchanged"},
        {"an average below the minimum", "high-rated", {high[0], high[1], low[0]}, "the players' average rating is below 80"},
    };
    for (const auto& f : forged) {
        const auto refused = club.call("ExchangePlayers", {{"players", texts(f.cards)}, {"challengeId", f.key}});
        // The default of true makes a reply without a success flag fail here. Where success is
        // expected below, the default is false for the same reason.
        EXPECT_FALSE(refused.body.value("success", true)) << f.name << ": " << refused.text;
        EXPECT_EQ(refused.body.value("error", std::string()), f.error) << f.name;
        // Read again after each refusal: neither the squad nor the list of completed challenges
        // may have changed. This also keeps the cards available for the next row and for the real
        // exchange.
        const json after = club.data();
        EXPECT_EQ(after["GVX_Players"], before["GVX_Players"]) << f.name;
        EXPECT_EQ(after["PlayerExchangeChallenges"], before["PlayerExchangeChallenges"]) << f.name;
    }

    const auto exchanged = club.call("ExchangePlayers", {{"players", texts(meets)}, {"challengeId", "back-line"}});
    ASSERT_TRUE(exchanged.body.value("success", false)) << exchanged.text;
    const json& got = exchanged.body["data"];
    ASSERT_EQ(got["GVX_Players"].size(), 1u);
    EXPECT_EQ(got["GVX_Players"]["397"]["CardType"], backend::kChallengeCardType) << "the footballer on a captain card";
    EXPECT_EQ(got["completedChallenges"], json::array({"back-line"}));
    EXPECT_EQ(got["deletedPlayers"], json(std::vector<std::int64_t>(meets.begin(), meets.end())));
    json after = club.data();
    for (int id : meets) EXPECT_FALSE(after["GVX_Players"].contains(std::to_string(id))) << id;
    EXPECT_EQ(after["GVX_Players"]["397"]["CardType"], backend::kChallengeCardType);
    EXPECT_EQ(after["PlayerExchangeChallenges"], json::array({"back-line"}));

    // Once only.
    const auto again = club.call("ExchangePlayers", {{"players", texts({high[0], high[1], outfield[0]})},
                                                     {"challengeId", "back-line"}});
    EXPECT_EQ(again.body.value("error", std::string()), "the exchange challenge is completed already") << again.text;

    // The highly rated three meet the minimum.
    const auto rated = club.call("ExchangePlayers", {{"players", texts(high)}, {"challengeId", "high-rated"}});
    ASSERT_TRUE(rated.body.value("success", false)) << rated.text;
    // Completed challenges are listed in the order they were met.
    EXPECT_EQ(club.data()["PlayerExchangeChallenges"], json::array({"back-line", "high-rated"}));

    // Next week's challenge opens on the backend's clock.
    const auto moved = club.call("AdvanceTestClock", {{"milliseconds", 2 * kDay + 1000}});
    ASSERT_TRUE(moved.body.value("success", false)) << moved.text;
    // outfield[0] is still in the squad, because the repeated exchange that offered it was
    // refused.
    const auto opened = club.call("ExchangePlayers", {{"players", texts({outfield[0]})}, {"challengeId", "next-week"}});
    EXPECT_TRUE(opened.body.value("success", false)) << opened.text;
}

TEST(ExchangeChallenges, TheOneSquadRuleHoldsForAChallenge) {
    ChallengeClub club;
    const std::vector<int> three = poolIds(3, [](int id) { return position(id) != 1 && rating(id) >= 90; });
    // 17 cards counted once per footballer: giving up three and receiving
    // one leaves 15, one short.
    club.squad(three, 17);
    const json before = club.data();
    const auto refused = club.call("ExchangePlayers", {{"players", texts(three)}, {"challengeId", "high-rated"}});
    EXPECT_EQ(refused.body.value("error", std::string()), "an exchange must leave a squad of at least 16 players") << refused.text;
    EXPECT_EQ(club.data()["GVX_Players"], before["GVX_Players"]);
    // One card more: 18 - 3 + 1 = 16, exactly the minimum, which is allowed. The challenge can
    // still be met because the refused attempt didn't mark it as completed.
    club.squad(three, 18);
    const auto taken = club.call("ExchangePlayers", {{"players", texts(three)}, {"challengeId", "high-rated"}});
    EXPECT_TRUE(taken.body.value("success", false)) << taken.text;
}

TEST(ExchangeChallenges, TheDefaultSetRunsThroughTheSeasonAndABrokenListIsRefusedAtStart) {
    // The argument is the season's finish, here day 100, so the last challenge must start on day
    // 93.
    const json defaults = backend::defaultExchangeChallenges(100 * kDay);
    ASSERT_EQ(defaults.size(), 3u);
    // The check returns the list it was given when nothing is wrong, so the backend's own set has
    // to pass it unchanged.
    EXPECT_EQ(backend::checkedExchangeChallenges(defaults), defaults);
    EXPECT_EQ(defaults[2]["StartDate"], 93 * kDay) << "the last opens a week before the finish";

    const json good = challenge("a", 10, 3, 0, {{"2", 1}}, {{"4", 2}}, 0, 10);
    // Each change breaks one rule of the good challenge. Two of them sit right at a limit: four
    // players of a position can't be found among three cards, and a start of 10 equals the end of
    // 10, so the start must lie strictly before it.
    struct Broken {
        const char* name;
        std::function<void(json&)> change;
    } broken[] = {
        {"no key", [](json& c) { c.erase("PK"); }},
        {"a footballer outside the pool", [](json& c) { c["PlayerID"] = backend::kPoolSize + 1; }},
        {"no card asked for", [](json& c) { c["Criteria"]["PlayersRequired"] = 0; }},
        {"more cards than the slots", [](json& c) { c["Criteria"]["PlayersRequired"] = backend::kMostChallengeCards + 1; }},
        {"a count above the cards", [](json& c) { c["Criteria"]["Position"]["4"] = 4; }},
        {"a country that is no number", [](json& c) { c["Criteria"]["Nationality"] = {{"two", 1}}; }},
        {"an end before the start", [](json& c) { c["StartDate"] = 10; }},
        {"a minimum rating above 100", [](json& c) { c["Criteria"]["MinRating"] = 101; }},
    };
    // The unchanged challenge must pass first; only then does an exception below come from the
    // change made to it.
    EXPECT_NO_THROW(backend::checkedExchangeChallenges(json::array({good})));
    for (const auto& b : broken) {
        // A fresh copy for each case, so that the faults don't add up.
        json c = good;
        b.change(c);
        EXPECT_THROW(backend::checkedExchangeChallenges(json::array({c})), std::runtime_error) << b.name;
    }
    // Each entry is valid by itself. A key must be unique because requests and the completed list
    // name a challenge by nothing else.
    EXPECT_THROW(backend::checkedExchangeChallenges(json::array({good, good})), std::runtime_error) << "a key twice";
}
