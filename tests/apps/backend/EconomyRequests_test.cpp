// Packs, cosmetics, the player market, the stadium and training against the
// real backend: what each request changes in the stored document, and the
// balances and rights it refuses on.
#include "BackendCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nlohmann::json;

namespace {

// Each test builds one Club, which starts its own backend, signs a user in and founds a club, so
// that no balance or card carries over between tests. Members initialise in declaration order:
// calls needs backend, and user needs calls, so those three must keep their places. The tests
// share one pattern: send a request, check the reply, then read the stored record again through
// data(), because a reply alone doesn't show that a change was saved or that a refusal left the
// record as it was.
struct Club {
    BackendProcess backend;
    BackendCalls calls{backend};
    SignedInUser user = calls.signIn();
    json players;

    Club() {
        const json body = {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1},
                           {"bannerID", 1}, {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", json::object()}};
        // A snapshot of the founding squad, keyed by card ID as text. Later requests don't refresh
        // it, so a test that needs the current squad asks data(), while one that counts new cards
        // can compare against this.
        players = calls.call("InitialiseUserGvx", user, body).body["updatedData"]["GVX_Players"];
    }
    // Asks the backend again on each call, so the result also shows what editStoredRecord wrote.
    // Keep a copy when several checks must see the same state.
    json data() { return calls.call("RetrieveUserData", user).body["Userdata"]; }
    BackendReply call(const std::string& endpoint, json body = json::object()) { return calls.call(endpoint, user, body); }
    // Takes the first keys in the JSON object's order, which is text order: "10" comes before "9".
    // A squad smaller than count gives a shorter list, so a caller that indexes the result relies
    // on the club holding that many cards.
    std::vector<int> someOwned(std::size_t count) const {
        std::vector<int> ids;
        for (const auto& [id, card] : players.items())
            if (ids.size() < count) ids.push_back(std::stoi(id));
        return ids;
    }
};

} // namespace

TEST(BackendEconomy, PackPurchaseChargesTheCatalogPriceAndRefusesAShortBalance) {
    Club club;
    // 100 credits buy the 100-credit pack exactly.
    const auto bought = club.call("BuyPackGVX", {{"packID", "1"}, {"purchaseType", 0}});
    // ASSERT rather than EXPECT, because the lines below read the cards of a successful purchase.
    ASSERT_TRUE(bought.body["success"].get<bool>()) << bought.text;
    EXPECT_EQ(bought.body["updatedData"]["Credits"], 0);
    const json added = bought.body["updatedData"]["GVX_Players"];
    EXPECT_EQ(added.size(), 3u);
    EXPECT_EQ(bought.body["newPlayerData"].size(), 3u);
    json data = club.data();
    EXPECT_EQ(data["Credits"], 0);
    // A new club holds 500 cash and the purchase adds 50, so the refusal below must report 550.
    EXPECT_EQ(data["GVX_Cash"], 550);
    for (const auto& [id, card] : added.items()) EXPECT_TRUE(data["GVX_Players"].contains(id));

    // The same request again, now with 0 credits against a price of 100. The refusal carries both
    // balances, from which a client can correct its own figures.
    const auto refused = club.call("BuyPackGVX", {{"packID", "1"}, {"purchaseType", 0}});
    EXPECT_FALSE(refused.body["success"].get<bool>());
    EXPECT_EQ(refused.body["balances"]["Credits"], 0);
    EXPECT_EQ(refused.body["balances"]["GVX_Cash"], 550);
    EXPECT_FALSE(club.call("BuyPackGVX", {{"packID", "1"}, {"purchaseType", 4}}).body["success"].get<bool>());
    // Compared with the size read before the two refused purchases, so a card given by either of
    // them would show.
    EXPECT_EQ(club.data()["GVX_Players"].size(), data["GVX_Players"].size());
}

TEST(BackendEconomy, OnlyOwnedPacksOpenAndEachOnlyOnce) {
    Club club;
    // The same key and body succeed below once the pack is in the record, so ownership is the only
    // thing that differs.
    EXPECT_FALSE(club.call("OpenPackGVX", {{"packID", "1#2#2"}, {"returnAllPlayerData", false}}).body["success"].get<bool>());
    // Grants one pack directly in the stored record. Opening it must remove the key altogether,
    // not leave it with a count of 0, which is what the contains check below looks at.
    editStoredRecord(club.backend, club.user.uid, [](json& r) { r["Userdata"]["GVX_Packs"]["1#2#2"] = 1; });
    const auto opened = club.call("OpenPackGVX", {{"packID", "1#2#2"}, {"returnAllPlayerData", false}});
    ASSERT_TRUE(opened.body["success"].get<bool>()) << opened.text;
    EXPECT_EQ(opened.body["updatedData"]["GVX_Players"].size(), 4u);
    EXPECT_FALSE(club.data()["GVX_Packs"].contains("1#2#2"));
    EXPECT_FALSE(club.call("OpenPackGVX", {{"packID", "1#2#2"}, {"returnAllPlayerData", false}}).body["success"].get<bool>());
}

TEST(BackendEconomy, FreePackOnceThenOutOfSyncUntilItsTime) {
    Club club;
    const auto first = club.call("GiveFreePack");
    ASSERT_TRUE(first.body.contains("updatedData")) << first.text;
    // Kept from the first reply and compared twice: the second request must report the same time,
    // and the stored record must still hold it. A refused request therefore doesn't push the next
    // free pack further away.
    const auto next = first.body["updatedData"]["FreePackNextAvailable"].get<std::int64_t>();
    EXPECT_EQ(first.body["addedItems"]["FreeCurrency"], 100);
    const auto second = club.call("GiveFreePack");
    // This refusal comes as an OutOfSync object with the right timer, not as a success flag set to
    // false.
    EXPECT_EQ(second.body["OutOfSync"]["updatedTimer"], next);
    const json data = club.data();
    // 500 at the start plus 100 once. A second grant would show 700.
    EXPECT_EQ(data["GVX_Cash"], 600);
    EXPECT_EQ(data["FreePackNextAvailable"], next);
}

TEST(BackendEconomy, CosmeticPurchaseAddsToTheOwnedListOnce) {
    Club club;
    const json kit2 = {{"productType", "Kit"}, {"productID", 1002}, {"purchaseType", 1}};
    // Kit 1002 costs more than the 500 cash held. Kit 1001 below costs exactly 500, so it goes
    // through and leaves 0.
    const auto tooDear = club.call("GVXBuyNonIapItems", kit2);
    EXPECT_FALSE(tooDear.body["success"].get<bool>());
    EXPECT_EQ(tooDear.body["balances"]["GVX_Cash"], 500);
    const json kit1 = {{"productType", "Kit"}, {"productID", 1001}, {"purchaseType", 1}};
    const auto bought = club.call("GVXBuyNonIapItems", kit1);
    ASSERT_TRUE(bought.body["success"].get<bool>()) << bought.text;
    EXPECT_EQ(bought.body["updatedData"]["GVX_Cash"], 0);
    // The owned list holds the kit's ID 1, not the product ID 1001 the request names. json({1}) is
    // the array [1].
    EXPECT_EQ(bought.body["updatedData"]["Cosmetics_Kits"], json({1}));
    // With 5000 cash a short balance can't be the cause of the next two refusals: the first kit is
    // owned already, and product 77 isn't sold. The 5000 must still be there at the end.
    editStoredRecord(club.backend, club.user.uid, [](json& r) { r["Userdata"]["GVX_Cash"] = 5000; });
    EXPECT_FALSE(club.call("GVXBuyNonIapItems", kit1).body["success"].get<bool>());
    EXPECT_FALSE(club.call("GVXBuyNonIapItems", {{"productType", "Kit"}, {"productID", 77}, {"purchaseType", 1}})
                     .body["success"].get<bool>());
    const json data = club.data();
    EXPECT_EQ(data["Cosmetics_Kits"], json({1}));
    EXPECT_EQ(data["GVX_Cash"], 5000);
}

// Selling, exchanging and the spotlight run one after another on the same club. Each part sets the
// squad or the credits it needs through editStoredRecord, because the part before has changed
// them.
TEST(BackendEconomy, MarketRequestsCheckOwnershipOffersAndCredits) {
    Club club;
    // Selling: unowned IDs are refused naming the first, owned ones go for club value.
    const std::vector<int> strangers = unownedFromTheTop(club.players, 3);
    ASSERT_EQ(strangers.size(), 3u);
    const auto unowned = club.call("SellPlayersGVX", {{"playerData", strangers}});
    // value() with a default keeps a reply without an error text from throwing; the search then
    // fails and the reply is printed instead.
    EXPECT_NE(unowned.body.value("error", std::string()).find(std::to_string(strangers.front())), std::string::npos)
        << unowned.text;
    EXPECT_FALSE(unowned.body["success"].get<bool>());
    const auto sell = club.someOwned(1);
    const auto sold = club.call("SellPlayersGVX", {{"playerData", sell}});
    ASSERT_TRUE(sold.body["success"].get<bool>()) << sold.text;
    json data = club.data();
    EXPECT_FALSE(data["GVX_Players"].contains(std::to_string(sell[0])));
    EXPECT_GT(data["Club_Value"].get<std::int64_t>(), 1000);

    // Exchange: six owned silver cards for one new one, from a squad large
    // enough to give them up.
    std::vector<int> offered;
    editStoredRecord(club.backend, club.user.uid, [&](json& r) {
        auto& squad = r["Userdata"]["GVX_Players"];
        // Steps by 4 from 8 and leaves out IDs whose remainder by 11 is 1, the remainder that the
        // keeper 23 below has. 12 drops out (12 % 11 = 1), which gives 8, 16, 20, 24, 28 and 32.
        for (int id = 8; offered.size() < 6; id += 4)
            if (id % 11 != 1) {
                // Overwrites a card the club may already hold under this ID, so all six have card
                // type 0 whatever the founding squad contained.
                squad[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", id}, {"CardType", 0}};
                offered.push_back(id);
            }
        squad["23"] = {{"PlayerID", 23}, {"PlayerDataID", 23}, {"CardType", 3}};  // a keeper who stays
        // Fills up to 30 cards from 101 on, clear of the offered IDs, with another card type. The
        // condition counts keys, so an ID already in the squad is replaced and doesn't count
        // twice. A squad of 30 or more gets no filler.
        for (int id = 101; squad.size() < 30; id += 4)
            squad[std::to_string(id)] = {{"PlayerID", id}, {"PlayerDataID", id}, {"CardType", 1}};
    });
    // The request takes the IDs as text, while deletedPlayers in the reply lists them as numbers,
    // hence the two forms of the same list.
    json offeredTexts = json::array();
    for (int id : offered) offeredTexts.push_back(std::to_string(id));
    const auto exchanged = club.call("ExchangePlayers", {{"players", offeredTexts}});
    ASSERT_TRUE(exchanged.body["success"].get<bool>()) << exchanged.text;
    EXPECT_EQ(exchanged.body["data"]["deletedPlayers"], json(offered));
    const std::string received = exchanged.body["data"]["GVX_Players"].begin().key();
    EXPECT_NE(received, std::to_string(offered[0]));  // never a card given up
    EXPECT_NE(received, std::to_string(offered[1]));
    data = club.data();
    EXPECT_TRUE(data["GVX_Players"].contains(received));
    EXPECT_FALSE(data["GVX_Players"].contains(std::to_string(offered[0])));

    // Spotlight: offers are the backend's, bought once, for their cost in credits.
    const auto offers = club.call("GetSpotlightPlayers");
    ASSERT_EQ(offers.body["data"]["SpotlightPlayer"].size(), 4u) << offers.text;
    // A copy, not a reference: the loop assigns to it, and through a reference that would
    // overwrite the first offer in the list.
    json cheapest = offers.body["data"]["SpotlightPlayer"][0];
    for (const auto& o : offers.body["data"]["SpotlightPlayer"])
        if (o["Cost"] < cheapest["Cost"]) cheapest = o;
    // Sets the credits to exactly the cheapest price, so the purchase must succeed and leave 0.
    editStoredRecord(club.backend, club.user.uid, [&](json& r) { r["Userdata"]["Credits"] = cheapest["Cost"]; });
    // 9999 is not among the offers. It is tried before the real purchase, while the credits are
    // still there.
    EXPECT_FALSE(club.call("PurchasePlayerGVX", {{"playerID", 9999}}).body["success"].get<bool>());
    const auto bought = club.call("PurchasePlayerGVX", {{"playerID", cheapest["PlayerID"]}});
    ASSERT_TRUE(bought.body["success"].get<bool>()) << bought.text;
    EXPECT_EQ(bought.body["data"]["UpdatedCredits"], 0);
    EXPECT_FALSE(club.call("PurchasePlayerGVX", {{"playerID", cheapest["PlayerID"]}}).body["success"].get<bool>());
    EXPECT_TRUE(club.data()["GVX_Players"].contains(std::to_string(cheapest["PlayerID"].get<int>())));
}

TEST(BackendEconomy, StadiumUpgradeRunsOnTheBackendsClockAndPrice) {
    Club club;
    // Every row must be refused with its exact text. Levels 0 and 9 lie outside the range, 1 is
    // the level the club already has, and 2 is a proper target with a payment type that isn't
    // taken. The club holds only 500 cash here, yet the last row names the purchase type, so that
    // check comes before the price.
    const struct {
        int level;
        int paymentType;
        const char* error;
    } refusals[] = {{0, 1, "Invalid stadium upgrade level"},
                    {9, 1, "Stadium already max level!"},
                    {1, 1, "Trying to level up stadium to a level you are already or lesser"},
                    {2, 0, "Incorrect purchase Type"}};
    for (const auto& r : refusals) {
        const auto reply = club.call("StartFacilityLevelUpgrade", {{"paymenttype", r.paymentType}, {"upgradelevel", r.level}});
        EXPECT_EQ(reply.body.value("error", std::string()), r.error) << r.level;
    }
    // Nothing is being built yet, so there is nothing to complete.
    EXPECT_FALSE(club.call("CompleteFacilityLevelUpgrade", {{"payToFinish", false}}).body["success"].get<bool>());
    EXPECT_FALSE(club.call("StartFacilityLevelUpgrade", {{"paymenttype", 1}, {"upgradelevel", 2}}).body["success"].get<bool>())
        << "2500 cash is more than the 500 held";
    // Exactly the price of level 2: 2500 - 2500 leaves the 0 checked below.
    editStoredRecord(club.backend, club.user.uid, [](json& r) { r["Userdata"]["GVX_Cash"] = 2500; });
    const auto started = club.call("StartFacilityLevelUpgrade", {{"paymenttype", 1}, {"upgradelevel", 2}});
    ASSERT_TRUE(started.body["success"].get<bool>()) << started.text;
    EXPECT_EQ(started.body["updatedFreeCurrency"], 0);
    EXPECT_EQ(started.body["facilityUpgradeTargetLevel"], 2);
    // The cash is 0 by now, but the error names the running upgrade, so that check comes before
    // the balance.
    EXPECT_EQ(club.call("StartFacilityLevelUpgrade", {{"paymenttype", 1}, {"upgradelevel", 3}}).body["error"],
              "Stadium upgrade already in progress");
    EXPECT_EQ(club.call("CompleteFacilityLevelUpgrade", {{"payToFinish", false}}).body["error"], "Stadium upgrade not finished yet");
    // One hour left costs 40 credits; 100 are held.
    const auto finished = club.call("CompleteFacilityLevelUpgrade", {{"payToFinish", true}});
    ASSERT_TRUE(finished.body["success"].get<bool>()) << finished.text;
    EXPECT_EQ(finished.body["updatedPremiumCurrency"], 60);
    const json data = club.data();
    // The level is stored in two places, and both must move when the upgrade completes. Level 2
    // also brings the second training slot.
    EXPECT_EQ(data["GVX_Facility"]["Level"], 2);
    EXPECT_EQ(data["GVX_Facility_Level"], 2);
    EXPECT_EQ(data["GVX_Training"]["TrainingSlots"].size(), 2u);
}

TEST(BackendEconomy, TrainingDrillsAndTheTrainingUpgradeHaveTheirOwnChecks) {
    Club club;
    const int player = club.someOwned(1)[0];
    // The club doesn't own card 9999. The same slot and drill type are accepted below for an owned
    // card.
    EXPECT_FALSE(club.call("StartTrainingDrill", {{"playerId", 9999}, {"trainingSlotId", 0}, {"drillType", 0}}).body["success"].get<bool>());
    const auto started = club.call("StartTrainingDrill", {{"playerId", player}, {"trainingSlotId", 0}, {"drillType", 0}});
    ASSERT_TRUE(started.body["success"].get<bool>()) << started.text;
    EXPECT_EQ(started.body["GVX_Training"]["TrainingSlots"][0]["PlayerID"], player);
    // The drill has just started, so without payment it can't be completed yet. The refusal leaves
    // it in its slot, where the paid request finds it.
    EXPECT_FALSE(club.call("CompleteTrainingDrill", {{"trainingSlotId", 0}, {"payToFinish", false}}).body["success"].get<bool>());
    const auto done = club.call("CompleteTrainingDrill", {{"trainingSlotId", 0}, {"payToFinish", true}});
    ASSERT_TRUE(done.body["success"].get<bool>()) << done.text;
    EXPECT_EQ(done.body["updatedPremiumCurrency"], 60); // one hour left: 40 credits
    // The finished drill is recorded on the card itself, not only in the training slot.
    EXPECT_TRUE(club.data()["GVX_Players"][std::to_string(player)].contains("TrainingDrill"));

    // The training upgrade posts to a path of its own.
    const auto upgraded = club.call("CompleteTrainingFacilityUpgrade");
    ASSERT_TRUE(upgraded.body["success"].get<bool>()) << upgraded.text;
    EXPECT_EQ(upgraded.body["updatedTrainingFacilityLevel"], 1);
    // Asked again straight after the first upgrade, which raised the level to 1.
    EXPECT_EQ(club.call("CompleteTrainingFacilityUpgrade").body["error"], "Cannot upgrade at this time");
    // Level 10 is the highest, and asking for an instant finish doesn't get past it.
    editStoredRecord(club.backend, club.user.uid, [](json& r) { r["Userdata"]["GVX_TrainingFacilityLevel"] = 10; });
    EXPECT_EQ(club.call("CompleteTrainingFacilityUpgrade", {{"instantfinish", true}}).body["error"], "Training already at max level");
}

TEST(BackendEconomy, DraftAndObjectiveClaimsAreCheckedAgainstTheBackendsOffers) {
    Club club;
    const auto offers = club.call("SeasonalDraftFetchPlayerData");
    ASSERT_EQ(offers.body["draftPlayerData"].size(), 12u) << offers.text;
    std::string offered;
    // Takes the first offered footballer the club doesn't own yet. An offer that the founding
    // squad already contains would make the ownership check after the purchase pass without a
    // purchase.
    for (const auto& [id, record] : offers.body["draftPlayerData"].items())
        if (!club.players.contains(id) && offered.empty()) offered = id;
    ASSERT_FALSE(offered.empty());
    // 9999 isn't among the twelve offers, so the backend refuses it whatever the client claims.
    EXPECT_FALSE(club.call("SeasonalDraftPurchasePlayers", {{"purchasedPlayers", {{"9999", 1}}}}).body["success"].get<bool>());
    const auto bought = club.call("SeasonalDraftPurchasePlayers", {{"purchasedPlayers", {{offered, 2}}}});
    ASSERT_TRUE(bought.body["success"].get<bool>()) << bought.text;
    EXPECT_EQ(bought.body["updatedData"]["Draft_Points"], 900);
    EXPECT_TRUE(club.data()["GVX_Players"].contains(offered));

    editStoredRecord(club.backend, club.user.uid, [](json& r) {
        const json credits = {{"itemID", 1}, {"premiumCurrencyAmount", 25}};
        // The stored record spells this key "ObjcetivesDaily", while the claim's reply uses
        // "ObjectivesDaily". Both spellings are part of the format the tests check, so neither can
        // be changed alone. The three entries are a completed one worth 25 credits, one not
        // completed, and a completed one worth a pack.
        r["Userdata"]["ObjcetivesDaily"] = json::array(
            {{{"ID", 4}, {"complete", true}, {"claimed", false}, {"Reward", credits}},
             {{"ID", 5}, {"complete", false}, {"claimed", false}, {"Reward", credits}},
             {{"ID", 6}, {"complete", true}, {"claimed", false}, {"Reward", {{"itemID", 2}, {"packID", "gold"}}}}});
    });
    EXPECT_EQ(club.call("ClaimCompletedObjective", {{"objectiveId", 5}, {"objectiveCategory", 0}}).body["error"],
              "this objective is not completed yet");
    // A pack reward is held under its reward key, whose pack the backend opens.
    const auto pack = club.call("ClaimCompletedObjective", {{"objectiveId", 6}, {"objectiveCategory", 0}});
    ASSERT_TRUE(pack.body["success"].get<bool>()) << pack.text;
    // The reward names the pack "gold", and the claim files it under the key "Gold#SeasonPass#0"
    // with a count of 1.
    EXPECT_EQ(pack.body["updatedData"]["GVX_Packs"]["Gold#SeasonPass#0"], 1);
    const auto claimed = club.call("ClaimCompletedObjective", {{"objectiveId", 4}, {"objectiveCategory", 0}});
    ASSERT_TRUE(claimed.body["success"].get<bool>()) << claimed.text;
    // 100 credits at the start plus the 25 of objective 4. The pack claimed before added none.
    EXPECT_EQ(claimed.body["updatedData"]["Credits"], 125);
    EXPECT_EQ(claimed.body["updatedData"]["ObjectivesDaily"][0]["claimed"], true);
    // A second claim of the same objective would bring the credits to 150; the record must stay at
    // 125.
    EXPECT_FALSE(club.call("ClaimCompletedObjective", {{"objectiveId", 4}, {"objectiveCategory", 0}}).body["success"].get<bool>());
    EXPECT_EQ(club.data()["Credits"], 125);
    // Index 2 is objective 6, the pack: its claim must be marked in the stored record too.
    EXPECT_TRUE(club.data()["ObjcetivesDaily"][2]["claimed"].get<bool>());
}

TEST(BackendEconomy, CataloguesAnswerAuthenticatedGetsOnly) {
    Club club;
    for (const char* endpoint : {"GetUpdatedCosmetics?lastUpdated=0", "GetUpdatedPacks?lastUpdated=0", "GetShopMetaData",
                                 "GetUpdatedShopProducts?lastUpdated=0"}) {
        const auto reply = club.calls.get(endpoint, club.user.token);
        EXPECT_EQ(reply.status, 200) << endpoint << ": " << reply.text;
        EXPECT_TRUE(reply.body.contains("data")) << endpoint;
        // The same request with an empty token must be turned away with 401, so the 200 above
        // depends on the sign-in.
        EXPECT_EQ(club.calls.get(endpoint, "").status, 401) << endpoint;
    }
    const auto cosmetics = club.calls.get("GetUpdatedCosmetics?lastUpdated=0", club.user.token).body["data"];
    for (const char* kind : {"Kit", "Badge", "Nameplate"}) EXPECT_TRUE(cosmetics[kind].is_array()) << kind;
    // Each kit is found by its image reference and carries the look the game
    // dresses the club in.
    ASSERT_FALSE(cosmetics["Kit"].empty());
    for (const auto& kit : cosmetics["Kit"]) {
        EXPECT_EQ(kit["ImageReference"], kit["ID"]) << kit.dump();
        EXPECT_FALSE(kit["MetaData"]["style"].get<std::string>().empty()) << kit.dump();
        EXPECT_EQ(kit["MetaData"]["shirtColour"].get<std::string>().size(), 6u) << kit.dump();
    }
    // 9999 has no record. It is left out of the results and doesn't fail the request, so three IDs
    // give two records.
    const auto records = club.call("RetrievePlayerData", {{"playerIds", {1, 2, 9999}}});
    EXPECT_EQ(records.body["playerResults"].size(), 2u);
}

TEST(BackendEconomy, TimedMatchPacksUnlockOneAtATimeAndOpenOnTime) {
    Club club;
    // A won offline match brings a match pack into the first free slot.
    const std::string match = club.call("StartOfflineMatch").body["matchId"];
    ASSERT_TRUE(club.call("SubmitOfflineMatchResult", {{"matchId", match}, {"homeGoals", 1}, {"awayGoals", 0}})
                    .body["success"].get<bool>());
    json slots = club.data()["TimedPacks"];
    ASSERT_TRUE(slots.contains("0")) << slots.dump();
    // An open time of 0 marks a pack whose unlocking hasn't been started. StartTimedPackSlot
    // replaces it with a real time.
    EXPECT_EQ(slots["0"]["PackOpenTime"], 0);
    // Slot 1 is empty, so there is nothing to start. Slot 0 holds a pack but hasn't been started,
    // so it can't be opened free of charge either.
    EXPECT_FALSE(club.call("StartTimedPackSlot", {{"slotID", 1}}).body["success"].get<bool>());
    EXPECT_FALSE(club.call("OpenTimedPackSlot", {{"slotID", 0}, {"payedToOpen", false}}).body["success"].get<bool>());

    const auto started = club.call("StartTimedPackSlot", {{"slotID", 0}});
    ASSERT_TRUE(started.body["success"].get<bool>()) << started.text;
    EXPECT_EQ(started.body["updatedSlotID"], "0");
    EXPECT_GT(started.body["updatedSlotData"]["PackOpenTime"].get<std::int64_t>(), 0);
    // The slot is already running; starting it again must not be accepted.
    EXPECT_FALSE(club.call("StartTimedPackSlot", {{"slotID", 0}}).body["success"].get<bool>());

    // Three hours left: 360 credits, 105 held (the win reached the season
    // pass's level 1, 5 coins); refused with the balances and nothing changed.
    const auto dear = club.call("OpenTimedPackSlot", {{"slotID", 0}, {"payedToOpen", true}});
    EXPECT_FALSE(dear.body["success"].get<bool>());
    EXPECT_EQ(dear.body["balances"]["Credits"], 105);
    // Once its time has come it opens for nothing.
    editStoredRecord(club.backend, club.user.uid, [](json& r) { r["Userdata"]["TimedPacks"]["0"]["PackOpenTime"] = 1; });
    const auto opened = club.call("OpenTimedPackSlot", {{"slotID", 0}, {"payedToOpen", false}});
    ASSERT_TRUE(opened.body["success"].get<bool>()) << opened.text;
    EXPECT_EQ(opened.body["updatedData"]["GVX_Players"].size(), 2u);
    // Still 105: neither the refused paid opening nor the free one took credits.
    EXPECT_EQ(opened.body["updatedData"]["Credits"], 105);
    const json data = club.data();
    EXPECT_FALSE(data["TimedPacks"].contains("0"));
    // The founding squad plus the two cards from the pack, so neither the match nor the refused
    // openings added any.
    EXPECT_EQ(data["GVX_Players"].size(), club.players.size() + 2);
}

TEST(BackendEconomy, TheExtraSlotPackOpensForCreditsOrIsDiscarded) {
    Club club;
    // A new club has no extra pack, so there is nothing to open.
    EXPECT_FALSE(club.call("OpenLastChanceMatchPack", {{"isOpening", true}}).body["success"].get<bool>());
    editStoredRecord(club.backend, club.user.uid, [](json& r) { r["Userdata"]["ExtraSlotPack"] = {{"PackID", 4}, {"ExpirationTime", 0}}; });
    const auto opened = club.call("OpenLastChanceMatchPack", {{"isOpening", true}});
    ASSERT_TRUE(opened.body["success"].get<bool>()) << opened.text;
    EXPECT_TRUE(opened.body["wasOpened"].get<bool>());
    // The match pack is a bronze: its tier's full price, 60 of the 100 coins.
    EXPECT_EQ(opened.body["updatedData"]["Credits"], 40);
    // The entry stays in the record, and a PackID of 0 marks it as empty. A timed slot, by
    // contrast, loses its key when opened.
    EXPECT_EQ(club.data()["ExtraSlotPack"]["PackID"], 0);

    // The first pack was used up, so the discard needs a new one.
    editStoredRecord(club.backend, club.user.uid, [](json& r) { r["Userdata"]["ExtraSlotPack"] = {{"PackID", 4}, {"ExpirationTime", 0}}; });
    const auto discarded = club.call("OpenLastChanceMatchPack", {{"isOpening", false}});
    EXPECT_FALSE(discarded.body["wasOpened"].get<bool>());
    const json data = club.data();
    EXPECT_EQ(data["ExtraSlotPack"]["PackID"], 0);
    // Discarding costs nothing: the 40 credits left by the paid opening are still there.
    EXPECT_EQ(data["Credits"], 40);
}
