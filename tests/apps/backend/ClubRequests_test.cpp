// The club's requests against the real backend, which decides them from its
// own records and clock: a tactics edit saved and reloaded under the
// line-up rules, a stadium upgrade started, counted down on the backend's
// clock, finished early for the backend's price and completed, a training
// drill claimed free once finished, the rewarded video's time, a standard
// player exchange and a draft; forged requests are refused and change
// nothing.
#include "BackendCalls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// Milliseconds, the unit AdvanceTestClock takes and the end times in the replies are counted in.
constexpr std::int64_t kMinute = 60 * 1000;

// The members are initialised in the order they are declared: calls needs the running backend, and
// signIn needs calls, so that order must stay. players is the squad as it was drawn at the start.
// Neither edit nor a later request updates it, so a test that needs the present squad reads data()
// instead.
struct Club {
    BackendProcess backend{BackendProcess::Options{true, false, {{"testClock", true}}}};
    BackendCalls calls{backend};
    SignedInUser user = calls.signIn();
    json players;

    Club() {
        const json body = {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1},
                           {"bannerID", 1}, {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", json::object()}};
        players = calls.call("InitialiseUserGvx", user, body).body["updatedData"]["GVX_Players"];
    }
    json data() { return calls.call("RetrieveUserData", user).body["Userdata"]; }
    BackendReply call(const std::string& endpoint, json body = json::object()) { return calls.call(endpoint, user, body); }
    // The ASSERT leaves this function only, not the test that called it. A clock that did not move
    // is reported as a failure here, but the calling test runs on.
    void advance(std::int64_t ms) {
        const auto moved = call("AdvanceTestClock", {{"milliseconds", ms}});
        ASSERT_TRUE(moved.body.value("success", false)) << moved.text;
    }
    // Changes the stored record directly, past the rules the requests are held to. That is how the
    // tests set balances and cards no request would hand out.
    void edit(const std::function<void(json&)>& change) { editStoredRecord(backend, user.uid, change); }
    // The card ids are the keys of the players object, which are texts, so the order is that of
    // texts ("10" comes before "2") and the first entry need not be the lowest id.
    std::vector<int> owned() const {
        std::vector<int> ids;
        for (const auto& [id, card] : players.items()) ids.push_back(std::stoi(id));
        return ids;
    }
};

// The profile travels as JSON text inside the JSON body, hence the dump(): "userprofile" is a
// string, not a nested object.
json profileWith(const json& tactics) { return {{"userprofile", json{{"GVX_Tactics", tactics}}.dump()}}; }

}  // namespace

TEST(ClubRequests, ATacticsEditIsSavedAndReloadedAndForgedLineUpsAreRefused) {
    Club club;
    const auto ids = club.owned();
    ASSERT_GE(ids.size(), 16u);
    json lineUp = json::array();
    // Sixteen different owned cards, places 0 to 15. The size check above keeps ids[i] in range.
    for (std::size_t i = 0; i < 16; ++i) lineUp.push_back(ids[i]);
    lineUp[15] = -1;  // an incomplete line-up may be saved
    const json tactics = {{"lineUp", lineUp}, {"inst", {{"formationid", 4}, {"captain", {{"value", 3}}}}}};
    const auto saved = club.call("SaveUserGVX", profileWith(tactics));
    ASSERT_TRUE(saved.body.value("success", false)) << saved.text;
    EXPECT_EQ(club.data()["GVX_Tactics"], tactics);

    club.edit([&](json& r) {  // a second card of the footballer of the first
        const json footballer = r["Userdata"]["GVX_Players"][std::to_string(ids[0])]["PlayerDataID"];
        // Card 399 has an id of its own but the PlayerDataID of the card on place 0. As it is
        // owned, the footballer rule alone can refuse a line-up that holds both.
        r["Userdata"]["GVX_Players"]["399"] = {{"PlayerID", 399}, {"PlayerDataID", footballer}, {"CardType", 0}};
    });
    // club.players was read before card 399 was added, so 399 may come back here as unowned. The
    // first case below then names 398 instead.
    const std::vector<int> strangers = unownedFromTheTop(club.players, 1);
    struct Forged {
        const char* name;
        // Each change breaks one rule in tactics that were just accepted, so a refusal can be put
        // down to that rule. Place 15 is empty in the accepted line-up, which lets a case fill it
        // without removing a card. The captain is named by place, and 16 is the first number past
        // the last place, 15.
        std::function<void(json&)> change;
    } forged[] = {
        {"a card not owned", [&](json& t) { t["lineUp"][2] = strangers.at(0) == 399 ? 398 : strangers.at(0); }},
        {"one card in two places", [&](json& t) { t["lineUp"][15] = t["lineUp"][0]; }},
        {"one footballer on two cards", [](json& t) { t["lineUp"][15] = 399; }},
        {"more than 16 places", [](json& t) { t["lineUp"].push_back(-1); }},
        {"a formation without a table row", [](json& t) { t["inst"]["formationid"] = 9; }},
        {"a captain on no line-up place", [](json& t) { t["inst"]["captain"]["value"] = 16; }},
    };
    for (const auto& f : forged) {
        json bad = tactics;
        f.change(bad);
        const auto refused = club.call("SaveUserGVX", profileWith(bad));
        // The default is true, so a reply without "success" fails the test. Where success is
        // expected the default is false, for the same reason.
        EXPECT_FALSE(refused.body.value("success", true)) << f.name << ": " << refused.text;
        EXPECT_EQ(club.data()["GVX_Tactics"], tactics) << f.name;
    }
}

TEST(ClubRequests, AStadiumUpgradeRunsOnTheBackendsClockAndPrices) {
    Club club;
    // The upgrade to level 2 costs 2,500 cash; 2,499 are refused with the balances.
    club.edit([](json& r) { r["Userdata"]["GVX_Cash"] = 2499; });
    const auto short_ = club.call("StartFacilityLevelUpgrade", {{"paymenttype", 1}, {"upgradelevel", 2}});
    EXPECT_FALSE(short_.body.value("success", true));
    EXPECT_EQ(short_.body["balances"]["GVX_Cash"], 2499);
    EXPECT_EQ(club.data()["GVX_Facility"]["Level"], 1);
    club.edit([](json& r) {
        // The price of level 2 plus that of level 3: 10,000 - 2,500 leaves 7,500 after the first
        // start, and the second start brings the balance to exactly 0.
        r["Userdata"]["GVX_Cash"] = 2500 + 7500;
        r["Userdata"]["Credits"] = 100;
    });
    const auto started = club.call("StartFacilityLevelUpgrade", {{"paymenttype", 1}, {"upgradelevel", 2}});
    ASSERT_TRUE(started.body.value("success", false)) << started.text;
    EXPECT_EQ(started.body["updatedFreeCurrency"], 7500);
    const std::int64_t serverTime = started.body["timerData"]["CurrentServerTime"];
    // Both times come from the same reply, so the clock of the machine running the test plays no
    // part. The difference must be 3,600,000 ms.
    EXPECT_EQ(started.body["facilityUpgradeEndTime"].get<std::int64_t>() - serverTime, 60 * kMinute);

    // Counted down: 21 minutes later 39 are left, three started quarters: 30 credits.
    club.advance(21 * kMinute);
    // Asked before the paid finish below, since that one ends the upgrade. The refusal must also
    // leave it running.
    EXPECT_EQ(club.call("CompleteFacilityLevelUpgrade", {{"payToFinish", false}}).body["error"],
              "Stadium upgrade not finished yet");
    const auto early = club.call("CompleteFacilityLevelUpgrade", {{"payToFinish", true}});
    ASSERT_TRUE(early.body.value("success", false)) << early.text;
    // 100 credits less 30. The 39 minutes left lie well between 30 and 45, so a little time
    // passing between the calls does not change the number of started quarters.
    EXPECT_EQ(early.body["updatedPremiumCurrency"], 70);
    EXPECT_EQ(early.body["updatedFacilityLevel"], 2);

    // The next one (two hours) completes free once its time has come.
    const auto next = club.call("StartFacilityLevelUpgrade", {{"paymenttype", 1}, {"upgradelevel", 3}});
    ASSERT_TRUE(next.body.value("success", false)) << next.text;
    EXPECT_EQ(next.body["updatedFreeCurrency"], 0);
    club.advance(120 * kMinute);
    // payToFinish is true although the time is up: the flag permits a payment but must not cause
    // one, so the credits stay at 70.
    const auto done = club.call("CompleteFacilityLevelUpgrade", {{"payToFinish", true}});
    ASSERT_TRUE(done.body.value("success", false)) << done.text;
    EXPECT_EQ(done.body["updatedPremiumCurrency"], 70);
    const json data = club.data();
    EXPECT_EQ(data["GVX_Facility"]["Level"], 3);
    // The level is stored in two places, and both have to follow the upgrade.
    EXPECT_EQ(data["GVX_Facility_Level"], 3);
    EXPECT_EQ(data["GVX_Training"]["TrainingSlots"].size(), 3u);
}

TEST(ClubRequests, TheRewardedVideoShortensARunningUpgradeOnceOnTheBackend) {
    Club club;
    club.edit([](json& r) { r["Userdata"]["GVX_Cash"] = 2500; });
    EXPECT_FALSE(club.call("ClaimRewardedVideoTime", {{"rewardType", 6}}).body.value("success", true))
        << "no upgrade runs";
    const auto started = club.call("StartFacilityLevelUpgrade", {{"paymenttype", 1}, {"upgradelevel", 2}});
    const std::int64_t end = started.body["facilityUpgradeEndTime"];
    const auto granted = club.call("ClaimRewardedVideoTime", {{"rewardType", 6}});
    ASSERT_TRUE(granted.body.value("success", false)) << granted.text;
    // Ten minutes, 600,000 ms, come off the end time itself and not off the moment of the claim,
    // so exact equality holds however long the calls take.
    EXPECT_EQ(granted.body["facilityUpgradeEndTime"], end - 10 * kMinute);
    // The upgrade still has about 50 minutes to run, so this refusal is due to the earlier claim
    // and not to a missing upgrade. The stored BuildTime below must show a single cut.
    EXPECT_FALSE(club.call("ClaimRewardedVideoTime", {{"rewardType", 6}}).body.value("success", true));
    EXPECT_EQ(club.data()["GVX_Facility"]["BuildTime"], end - 10 * kMinute);
}

TEST(ClubRequests, AFinishedDrillIsClaimedFree) {
    Club club;
    const int player = club.owned()[0];
    const auto started = club.call("StartTrainingDrill", {{"playerId", player}, {"trainingSlotId", 0}, {"drillType", 0}});
    ASSERT_TRUE(started.body.value("success", false)) << started.text;
    club.advance(61 * kMinute);
    const auto claimed = club.call("CompleteTrainingDrill", {{"trainingSlotId", 0}, {"payToFinish", true}});
    ASSERT_TRUE(claimed.body.value("success", false)) << claimed.text;
    // payToFinish was true here as well, yet the balance stays whole because the drill had already
    // ended.
    EXPECT_EQ(claimed.body["updatedPremiumCurrency"], 100);
    const json data = club.data();
    EXPECT_TRUE(data["GVX_Players"][std::to_string(player)].contains("TrainingDrill"));
    // -1 marks the slot as free again, while the drill stays recorded on the player's card.
    EXPECT_EQ(data["GVX_Training"]["TrainingSlots"][0]["PlayerID"], -1);
}

TEST(ClubRequests, AStandardExchangeUnderTheOneSquadRuleAndForgedOnesRefused) {
    Club club;
    // Enough silver cards (CardType = ID % 4 == 0) and a goalkeeper that stays.
    std::vector<int> silver;
    club.edit([&](json& r) {
        auto& squad = r["Userdata"]["GVX_Players"];
        // However many silver outfield cards the drawn squad already holds.
        const auto silverOutfield = [&] {
            // Counted afresh on every turn of the loop below, as the squad grows. Ids with ID % 11
            // == 1 are keepers and are left out.
            std::size_t n = 0;
            for (const auto& [id, card] : squad.items()) n += card["CardType"] == 0 && std::stoi(id) % 11 != 1;
            return n;
        };
        // Steps of 4 keep to ids whose type is silver: 4, 8, then 16, since 12 % 11 == 1 makes 12
        // a keeper.
        for (int id = 4; id <= 400 && silverOutfield() < 7; id += 4)
            if (!squad.contains(std::to_string(id)) && id % 11 != 1)
                squad[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", id}, {"CardType", 0}};
        // Footballers enough that giving up six leaves a squad: the drawn
        // cards may share footballers with each other and with those above.
        std::set<int> footballers;
        for (const auto& [id, card] : squad.items()) footballers.insert(card["PlayerDataID"].get<int>());
        // Ids 2, 6, 10 and so on have ID % 4 == 2, hence CardType 2, so the silver count is
        // untouched. With 24 different footballers, giving up six leaves at least 18, above the 16
        // the squad rule asks for.
        for (int id = 2; id <= 400 && footballers.size() < 24; id += 4)
            if (!squad.contains(std::to_string(id)) && !footballers.count(id) && id % 11 != 1) {
                squad[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", id}, {"CardType", 2}};
                footballers.insert(id);
            }
        squad["12"] = {{"PlayerID", 12}, {"PlayerDataID", 12}, {"CardType", 0}};
        squad["23"] = {{"PlayerID", 23}, {"PlayerDataID", 23}, {"CardType", 3}};  // a keeper (ID % 11 == 1)
        for (const auto& [id, card] : squad.items())
            if (card["CardType"] == 0 && std::stoi(id) % 11 != 1 && silver.size() < 7) silver.push_back(std::stoi(id));
    });
    // Without this check, begin() + 6 below could run past the end of a short list.
    ASSERT_EQ(silver.size(), 7u);
    const auto texts = [](std::vector<int> ids) {
        json list = json::array();
        for (int id : ids) list.push_back(std::to_string(id));
        return list;
    };
    const std::vector<int> six(silver.begin(), silver.begin() + 6);
    // Read after the edit, so it includes the added cards. The stranger must be missing from this
    // squad, not from the one first drawn.
    const json before = club.data();
    const int stranger = unownedFromTheTop(before["GVX_Players"], 1).at(0);
    // Card 23, of type 3, was added above, so the loop finds at least one card that is not silver.
    int other = 0;
    for (const auto& [id, card] : before["GVX_Players"].items())
        if (card["CardType"] != 0) other = std::stoi(id);
    struct Forged {
        const char* name;
        json players;
        json challenge;
    } forged[] = {
        {"a card not owned", texts({six[0], six[1], six[2], six[3], six[4], stranger}), nullptr},
        {"five cards", texts({six[0], six[1], six[2], six[3], six[4]}), nullptr},
        {"cards of two types", texts({six[0], six[1], six[2], six[3], six[4], other}), nullptr},
        {"a challenge this backend does not run", texts(six), "PK-1"},
    };
    for (const auto& f : forged) {
        json body = {{"players", f.players}};
        // A null challenge means the field is not sent at all, which makes the request a standard
        // exchange.
        if (!f.challenge.is_null()) body["challengeId"] = f.challenge;
        const auto refused = club.call("ExchangePlayers", body);
        EXPECT_FALSE(refused.body.value("success", true)) << f.name << ": " << refused.text;
        EXPECT_EQ(club.data()["GVX_Players"], before["GVX_Players"]) << f.name;
    }

    const auto exchanged = club.call("ExchangePlayers", {{"players", texts(six)}});
    ASSERT_TRUE(exchanged.body.value("success", false)) << exchanged.text;
    const auto& received = exchanged.body["data"]["GVX_Players"];
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.begin().value()["CardType"], 1) << "silver gives green";
    const json after = club.data();
    for (int id : six) EXPECT_FALSE(after["GVX_Players"].contains(std::to_string(id)));
    EXPECT_TRUE(after["GVX_Players"].contains(received.begin().key()));

    // The one squad rule, at its edge: 20 cards counted once per footballer
    // (a second card of one footballer does not count) are too few to give
    // up six, 21 are enough.
    std::vector<int> silverSix;
    club.edit([&](json& r) {
        // Starts from an empty squad so that the count is exact, whatever was drawn.
        auto& squad = r["Userdata"]["GVX_Players"] = json::object();
        auto add = [&](int id, int footballer, int type) {
            squad[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", footballer}, {"CardType", type}};
        };
        add(23, 23, 3);  // the keeper who stays
        for (int id = 4; silverSix.size() < 6; id += 4)
            if (id % 11 != 1) {
                add(id, id, 0);
                silverSix.push_back(id);
            }
        // One keeper and six silver cards are in, so this adds 13, ids 101 to 149, each its own
        // footballer. Card 399 then makes 21 cards but still 20 footballers: less six that is 14,
        // and the one received makes at most 15.
        for (int id = 101; squad.size() < 20; id += 4) add(id, id, 1);
        add(399, 101, 1);  // a second card of footballer 101
    });
    const auto tooFew = club.call("ExchangePlayers", {{"players", texts(silverSix)}});
    // The error text is compared, not just the refusal, so that a refusal for another reason does
    // not pass.
    EXPECT_EQ(tooFew.body.value("error", std::string()), "an exchange must leave a squad of at least 16 players")
        << tooFew.text;
    // The 21st footballer: 21 - 6 + 1 = 16. The same six cards can be sent again because the
    // refused exchange took none of them.
    club.edit([](json& r) { r["Userdata"]["GVX_Players"]["397"] = {{"PlayerID", 397}, {"PlayerDataID", 397}, {"CardType", 1}}; });
    const auto enough = club.call("ExchangePlayers", {{"players", texts(silverSix)}});
    EXPECT_TRUE(enough.body.value("success", false)) << enough.text;
}

TEST(ClubRequests, ADraftIsPaidWithDraftPointsAndNotBeyondThem) {
    Club club;
    const auto offers = club.call("SeasonalDraftFetchPlayerData");
    std::vector<std::string> offered;
    // Cards the club already owns are skipped, so that finding an id in the squad later proves a
    // purchase.
    for (const auto& [id, record] : offers.body["draftPlayerData"].items())
        if (!club.players.contains(id)) offered.push_back(id);
    ASSERT_GE(offered.size(), 2u);
    const auto bought = club.call("SeasonalDraftPurchasePlayers", {{"purchasedPlayers", {{offered[0], 2}}}});
    ASSERT_TRUE(bought.body.value("success", false)) << bought.text;
    EXPECT_EQ(bought.body["updatedData"]["Draft_Points"], 900);
    // The draft balance is stored as Club_Value, and 99 does not cover a second purchase of the
    // same kind. The refusal must leave both balance and squad as they were.
    club.edit([](json& r) { r["Userdata"]["Club_Value"] = 99; });
    const auto refused = club.call("SeasonalDraftPurchasePlayers", {{"purchasedPlayers", {{offered[1], 2}}}});
    EXPECT_FALSE(refused.body.value("success", true));
    const json data = club.data();
    EXPECT_EQ(data["Club_Value"], 99);
    EXPECT_FALSE(data["GVX_Players"].contains(offered[1]));
    EXPECT_TRUE(data["GVX_Players"].contains(offered[0]));
}

TEST(ClubRequests, TheClockMovesOnlyOnABackendConfiguredForIt) {
    BackendProcess backend;  // no "testClock"
    BackendCalls calls{backend};
    const auto user = calls.signIn();
    EXPECT_FALSE(calls.call("AdvanceTestClock", user, {{"milliseconds", 1000}}).body.value("success", true));
    const auto plain = calls.signIn(false);
    EXPECT_EQ(calls.call("AdvanceTestClock", plain, {{"milliseconds", 1000}}).status, 403);
}
