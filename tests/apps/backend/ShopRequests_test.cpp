// The shop, packs, objectives and season pass against the real backend: the
// backend prices every purchase from its own catalogue and sale switches,
// keeps every balance at 0 or above, pays every reward once, and lets two
// requests racing for one balance spend it once.
#include "BackendCalls.h"
#include "JwtRs256.h"
#include "PostgresAccountStore.h"
#include "support/PostgresProcess.h"
#include "support/StoreProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using nlohmann::json;

namespace {

// A store stand-in's key pair in its own folder; the backend is told the public half.
struct StoreKeys {
    // The folder holds store.key and store.pub.pem for as long as the object lives. privateKey is
    // the text of the first file, because signRs256 takes the key itself while the backend is
    // given a path to the public file.
    std::filesystem::path folder;
    std::string privateKey;
    StoreKeys() {
        // The process ID and this counter together make the folder name unique: one test holds two
        // key pairs at once (the store's and a forger's), and test processes running side by side
        // share the same temp directory.
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("matchday_store_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
        const std::string key = (folder / "store.key").string(), pub = (folder / "store.pub.pem").string();
        // The private key is generated first and the public half derived from it; with && the
        // second step runs only if the first one worked. The paths are quoted for the shell, so a
        // temp directory with a space in its name still works.
        const std::string command = "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" + key +
                                    "' 2>/dev/null && openssl pkey -in '" + key + "' -pubout -out '" + pub + "' 2>/dev/null";
        // A missing openssl or a failed step ends up here as a non-zero exit status. Throwing
        // stops the test before a backend is started with a key file that does not exist.
        if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make the store's keys");
        std::ifstream in(key);
        std::ostringstream text;
        text << in.rdbuf();
        privateKey = text.str();
    }
    // The error_code overload reports a failed removal through its argument instead of throwing,
    // which a destructor must not do. The key files go with the object, so it has to be declared
    // before the backend that is told their path.
    ~StoreKeys() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string publicKeyFile() const { return (folder / "store.pub.pem").string(); }
};

// Options shared by the shop tests. testClock lets them move time with AdvanceTestClock,
// remoteConfig carries the sale switches, and 64 threads leave room for the twenty clients that
// race further down. Without a store key the config gets no storePublicKey entry.
BackendProcess::Options shopOptions(const json& remoteConfig = json::object(), const std::string& storeKey = {}) {
    BackendProcess::Options options;
    options.recordRequests = false;
    options.config = {{"testClock", true}, {"remoteConfig", remoteConfig}, {"threads", 64}};
    if (!storeKey.empty()) options.config["storePublicKey"] = storeKey;
    return options;
}

// The options with the store: "sqlite" (the embedded default) or
// "postgres" (a server of the test's own).
BackendProcess::Options onStore(BackendProcess::Options options, const PostgresProcess* postgres) {
    // A null pointer leaves the config alone, which selects the embedded store. The options come
    // in by value, so the caller's copy does not change.
    if (postgres) options.config["postgres"] = postgres->connection();
    return options;
}

// A backend on the chosen store with one signed-in user who has a club. Member order matters: the
// database server must run before the backend is given its connection, and calls and user need the
// running backend. Destruction goes the other way round, so the backend stops before its database.
struct Shop {
    // Null when the store is the embedded one; edit() reads this to decide how to reach the stored
    // record.
    std::unique_ptr<PostgresProcess> postgres;
    BackendProcess backend;
    BackendCalls calls{backend};
    // This initialiser runs before the constructor's body, so the user is already signed in when
    // the body asks for the club.
    SignedInUser user = calls.signIn();

    explicit Shop(const std::string& store, BackendProcess::Options options = shopOptions())
        : postgres(store == "postgres" ? std::make_unique<PostgresProcess>() : nullptr),
          backend(onStore(std::move(options), postgres.get())) {
        const json body = {{"clubName", "Club"}, {"stadiumName", "Ground"}, {"badgeID", 1}, {"kitID", 1},
                           {"bannerID", 1}, {"gdprAccepted", true}, {"selectedPlayer", 5}, {"trackingData", json::object()}};
        calls.call("InitialiseUserGvx", user, body);
    }
    // Asks the backend anew on each call, so a test that compares this with a reply checks what
    // was kept and not just what was answered.
    json data() { return calls.call("RetrieveUserData", user).body["Userdata"]; }
    BackendReply call(const std::string& endpoint, json body = json::object()) { return calls.call(endpoint, user, body); }
    // Changes the stored record behind the service's back, in either store.
    void edit(const std::function<void(json&)>& change) {
        // Both branches hand the change the Userdata object and not the whole record, so a test's
        // edit reads the same whichever store is in use.
        if (!postgres) {
            editStoredRecord(backend, user.uid, [&](json& r) { change(r["Userdata"]); });
            return;
        }
        backend::PostgresAccountStore store(postgres->connection());
        json record = json::parse(store.account(user.uid).value().customerRecord);
        change(record["Userdata"]);
        // The whole record is written back, so a request that changed it between the read and this
        // save would lose its change. The tests therefore edit only while no request is under way.
        store.saveCustomerRecord(user.uid, record.dump());
    }
    // Sets both balances to absolute values, Credits being the coins and GVX_Cash the cash, so the
    // sums a test expects do not depend on what a new club starts with.
    void setBalances(std::int64_t credits, std::int64_t cash) {
        edit([&](json& d) {
            d["Credits"] = credits;
            d["GVX_Cash"] = cash;
        });
    }
};

// Both the HTTP status and the success field must agree; a reply without the field counts as
// failed. Refusals are therefore tested as "not succeeded" without fixing the status they come
// with.
bool succeeded(const BackendReply& reply) { return reply.status == 200 && reply.body.value("success", false); }

// Looks a product up by its ID within one category and gives null if the ID is not there. The
// category itself must be present: products is const, so operator[] cannot add a missing key.
json productOf(const json& products, const std::string& category, int id) {
    for (const auto& product : products[category])
        if (product["ID"] == id) return product;
    return nullptr;
}

// The parameter is the store's name, which each test passes to Shop, so the same expectations are
// run against both stores.
class BackendShop : public ::testing::TestWithParam<std::string> {};

} // namespace

// The store's name becomes the end of the test's name, so a failure shows which store it came
// from. GoogleTest accepts only letters, digits and underscores there, which a new store name has
// to respect.
INSTANTIATE_TEST_SUITE_P(Stores, BackendShop, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

TEST_P(BackendShop, PacksAreBoughtWithCoinsOrCashAtTheBackendsPriceAndNoFurther) {
    struct Case {
        int purchaseType;
        std::int64_t credits, cash;      // held before
        bool bought;
        std::int64_t creditsAfter, cashAfter; // a Silver pack: 250 coins or 2,500 cash, 100 cash inside
    };
    // The second case traced: 2,600 cash less the price of 2,500 leaves 100, and the 100 inside
    // the pack makes 200. The two refused cases hold plenty of the other currency, which must not
    // be drawn on to cover the missing coin or cash.
    const Case cases[] = {
        {0, 250, 0, true, 0, 100},      // exactly the price is enough
        {1, 0, 2600, true, 0, 200},
        {0, 249, 5000, false, 249, 5000}, // one short: refused, nothing taken
        {1, 5000, 2499, false, 5000, 2499},
    };
    // One club goes through all the cases, and the cards of packs already bought stay with it.
    // That is why the balances are set and the squad counted again for each case.
    Shop shop(GetParam());
    for (const auto& c : cases) {
        shop.setBalances(c.credits, c.cash);
        const std::size_t squad = shop.data()["GVX_Players"].size();
        const auto reply = shop.call("BuyPackGVX", {{"packID", "2"}, {"purchaseType", c.purchaseType}});
        EXPECT_EQ(succeeded(reply), c.bought) << reply.text;
        // A refusal still reports the balance, and it must be the untouched one.
        if (!c.bought) {
            EXPECT_EQ(reply.body["balances"]["Credits"], c.credits);
        }
        const json data = shop.data();
        EXPECT_EQ(data["Credits"], c.creditsAfter) << c.purchaseType;
        EXPECT_EQ(data["GVX_Cash"], c.cashAfter) << c.purchaseType;
        // A Silver pack adds four cards; a refused purchase must leave the squad at its earlier
        // size.
        EXPECT_EQ(data["GVX_Players"].size(), squad + (c.bought ? 4u : 0u));
    }
}

TEST_P(BackendShop, SalesAreTheBackendsAndTheClientsSaleFlagIsNotRead) {
    // The switches arrive as strings: the pack sale as the word true, the product list as JSON
    // text inside a string. Badge_2 stands for product 1102, so its neighbour 1101 must stay at
    // full price.
    const json remote = {{"Pack_Sale", "true"},
                         {"Individual_Product_Object", R"({"IAPSaleProducts": ["Badge_2", "Nameplate_1"]})"}};
    Shop shop(GetParam(), shopOptions(remote));
    const json products = shop.calls.get("GetUpdatedShopProducts?lastUpdated=0", shop.user.token).body["data"];
    const json silver = productOf(products, "Pack", 2);
    ASSERT_TRUE(silver.is_object()) << products.dump();
    EXPECT_TRUE(silver["OnSale"].get<bool>());
    EXPECT_EQ(silver["Prices"][0]["ID"], 0);
    EXPECT_EQ(silver["Prices"][0]["Cost"], 250);
    // Three quarters of 250 is 187.5; the sale price is a whole number of coins without the half.
    EXPECT_EQ(silver["Prices"][0]["SaleCost"], 187);
    EXPECT_TRUE(productOf(products, "Badge", 1102)["OnSale"].get<bool>());
    EXPECT_FALSE(productOf(products, "Badge", 1101)["OnSale"].get<bool>());
    EXPECT_FALSE(productOf(products, "Nameplate", 1201)["OnSale"].get<bool>()); // name plates are never on sale
    EXPECT_FALSE(productOf(products, "Kit", 1001)["OnSale"].get<bool>());
    EXPECT_EQ(productOf(products, "Kit", 1001)["ImageReference"], "1");

    // The pack on sale costs its sale price; a kit the client calls on sale costs its full price.
    shop.setBalances(1000, 0);
    // The flag is sent wrong in both directions: false here for a pack that is on sale, true below
    // for a kit that is not. The amounts charged, 187 and 80, show that neither flag had a say.
    ASSERT_TRUE(succeeded(shop.call("BuyPackGVX", {{"packID", "2"}, {"purchaseType", 0}, {"onSale", false}})));
    EXPECT_EQ(shop.data()["Credits"], 1000 - 187);
    // Back to 1,000 coins, so that the kit and the badge below are counted from a round balance.
    // There is no reset between those two, and their prices add up.
    shop.setBalances(1000, 0);
    const auto kit = shop.call("GVXBuyNonIapItems", {{"productType", "Kit"}, {"productID", 1002}, {"purchaseType", 0},
                                                     {"onSale", true}});
    ASSERT_TRUE(succeeded(kit)) << kit.text;
    EXPECT_EQ(kit.body["updatedData"]["Credits"], 1000 - 80);
    // Product 1002 is stored as kit 2: the club's list holds the cosmetic's own number, not the
    // shop's product ID.
    EXPECT_EQ(kit.body["updatedData"]["Cosmetics_Kits"], json({2}));
    // The product type is in lower case here and capitalised for the kit above; the purchase has
    // to go through with either spelling. The badge costs its sale price of 45 although the client
    // says it is not on sale.
    const auto badge = shop.call("GVXBuyNonIapItems", {{"productType", "badge"}, {"productID", 1102}, {"purchaseType", 0},
                                                       {"onSale", false}});
    ASSERT_TRUE(succeeded(badge)) << badge.text;
    EXPECT_EQ(badge.body["updatedData"]["Credits"], 1000 - 80 - 45);
    // Real-money bundles are not sold for coins, whatever the client sends.
    EXPECT_FALSE(succeeded(shop.call("GVXBuyNonIapItems", {{"productType", "Credits"}, {"productID", 601}, {"purchaseType", 0}})));
    // Still 875 coins: the refused bundle neither took a price nor paid anything out.
    EXPECT_EQ(shop.data()["Credits"], 1000 - 80 - 45);
}

TEST_P(BackendShop, AnOpenedPacksCardsAreInTheSquadAfterARestart) {
    Shop shop(GetParam());
    // Puts one pack of this key straight into the club's holdings, so the test needs no purchase
    // first.
    shop.edit([](json& d) { d["GVX_Packs"]["1#3#3"] = 1; });
    const auto opened = shop.call("OpenPackGVX", {{"packID", "1#3#3"}, {"returnAllPlayerData", false}});
    ASSERT_TRUE(succeeded(opened)) << opened.text;
    const json cards = opened.body["updatedData"]["GVX_Players"];
    // With returnAllPlayerData false the reply lists the new cards and not the whole squad. The
    // count also matters to the loop below, which would check nothing if the list came back empty.
    EXPECT_EQ(cards.size(), 5u);
    shop.backend.restart();
    // A new client talks to the restarted process, but the user and token are those from before
    // the restart, so the sign-in has to survive it as well as the cards.
    BackendCalls again(shop.backend);
    const json data = again.call("RetrieveUserData", shop.user).body["Userdata"];
    for (const auto& [id, card] : cards.items()) EXPECT_TRUE(data["GVX_Players"].contains(id)) << id;
    EXPECT_FALSE(data["GVX_Packs"].contains("1#3#3"));
}

TEST_P(BackendShop, ATimedSlotCountsDownOnTheBackendsClockAndOpensEarlyForItsPrice) {
    Shop shop(GetParam());
    // A PackOpenTime of 0 marks a slot whose countdown has not been started. Both slots hold the
    // same bronze pack, so the price of a locked one can be compared with that of one already
    // counting down.
    shop.edit([](json& d) {
        d["TimedPacks"]["0"] = {{"PackID", "2#1#4"}, {"PackOpenTime", 0}};
        d["TimedPacks"]["1"] = {{"PackID", "2#1#4"}, {"PackOpenTime", 0}};
        d["Credits"] = 1000;
    });
    const auto started = shop.call("StartTimedPackSlot", {{"slotID", 0}});
    ASSERT_TRUE(succeeded(started)) << started.text;
    // An absolute time in milliseconds on the backend's clock, so it can be compared with the
    // serverTime returned after the clock is moved.
    const auto openAt = started.body["updatedSlotData"]["PackOpenTime"].get<std::int64_t>();
    // A locked pack opened at once while another unlocks costs its tier's full price (a bronze 60).
    const auto locked = shop.call("OpenTimedPackSlot", {{"slotID", 1}, {"payedToOpen", true}});
    ASSERT_TRUE(succeeded(locked)) << locked.text;
    EXPECT_EQ(locked.body["updatedData"]["Credits"], 940);
    // 90 minutes on: 90 minutes left cost two coins a minute.
    const auto moved = shop.call("AdvanceTestClock", {{"milliseconds", 90 * 60 * 1000}});
    ASSERT_TRUE(succeeded(moved)) << moved.text;
    // An upper bound and not an equality, because the clock also runs by itself between the start
    // and the jump. At most 90 of the pack's 180 minutes can be left.
    EXPECT_LE(openAt - moved.body["serverTime"].get<std::int64_t>(), 90 * 60 * 1000);
    // Before its time is up, a slot does not open unless the player pays; the refusal must leave
    // the slot in place for the paid attempt that follows.
    EXPECT_FALSE(succeeded(shop.call("OpenTimedPackSlot", {{"slotID", 0}, {"payedToOpen", false}})));
    const auto early = shop.call("OpenTimedPackSlot", {{"slotID", 0}, {"payedToOpen", true}});
    ASSERT_TRUE(succeeded(early)) << early.text;
    // Ninety minutes at two coins make 180. If the test's own running time has used up part of a
    // minute, 89 are charged and the price is 178, hence the range.
    const auto paid = 940 - early.body["updatedData"]["Credits"].get<std::int64_t>();
    EXPECT_GE(paid, 178);
    EXPECT_LE(paid, 180);
    EXPECT_EQ(early.body["updatedData"]["GVX_Players"].size(), 2u);
    const json data = shop.data();
    // Both slots were opened, and an opened slot is removed from the stored record rather than
    // kept empty.
    EXPECT_TRUE(data["TimedPacks"].empty()) << data["TimedPacks"].dump();

    // A slot run out opens for nothing; one holding a pack the backend lacks is refused.
    shop.edit([](json& d) {
        d["TimedPacks"]["2"] = {{"PackID", "2#1#4"}, {"PackOpenTime", 0}};
        d["TimedPacks"]["3"] = {{"PackID", "Platinum#1"}, {"PackOpenTime", 0}};
    });
    ASSERT_TRUE(succeeded(shop.call("StartTimedPackSlot", {{"slotID", 2}})));
    // Three hours is the pack's full countdown, so nothing is left to wait for when the slot is
    // opened without paying.
    shop.call("AdvanceTestClock", {{"milliseconds", 3 * 3600 * 1000}});
    const auto free = shop.call("OpenTimedPackSlot", {{"slotID", 2}, {"payedToOpen", false}});
    ASSERT_TRUE(succeeded(free)) << free.text;
    EXPECT_EQ(free.body["updatedData"]["Credits"].get<std::int64_t>(), 940 - paid);
    const auto unknown = shop.call("OpenTimedPackSlot", {{"slotID", 3}, {"payedToOpen", true}});
    EXPECT_FALSE(succeeded(unknown));
    // The refused slot keeps its pack; a refusal must not clear what it could not open.
    EXPECT_TRUE(shop.data()["TimedPacks"].contains("3"));
}

// An opened slot comes back emptied in the reply, so the client's slots
// follow the store's. The extra slot's pack opens for its tier's full price
// (the match pack is a bronze: 60 coins); beyond the balance it is refused
// and nothing changes; one the backend does not know is refused too.
TEST_P(BackendShop, AClaimedSlotIsEmptiedInTheReplyAndTheLastChancePackCostsItsTiersPrice) {
    // The balance starts at 59 coins, one short of the bronze price, so that the first try at the
    // extra slot is refused by the narrowest margin.
    Shop shop(GetParam());
    shop.edit([](json& d) {
        d["TimedPacks"]["2"] = {{"PackID", "2#1#4"}, {"PackOpenTime", 0}};
        d["ExtraSlotPack"] = {{"PackID", 4}, {"ExpirationTime", 0}};
        d["Credits"] = 59;
    });
    ASSERT_TRUE(succeeded(shop.call("StartTimedPackSlot", {{"slotID", 2}})));
    shop.call("AdvanceTestClock", {{"milliseconds", 3 * 3600 * 1000}});
    const auto claimed = shop.call("OpenTimedPackSlot", {{"slotID", 2}, {"payedToOpen", false}});
    ASSERT_TRUE(succeeded(claimed)) << claimed.text;
    // The slot's key must be there with the value null, which tells the client to empty it; a key
    // left out would say nothing about the slot. It is asserted first because the next line reads
    // it from a const object.
    ASSERT_TRUE(claimed.body["updatedData"]["TimedPacks"].contains("2")) << claimed.text;
    EXPECT_TRUE(claimed.body["updatedData"]["TimedPacks"]["2"].is_null());

    // The whole of Userdata is compared before and after, so a refusal that touched any field
    // would show, not only one that took coins.
    const json before = shop.data();
    EXPECT_FALSE(succeeded(shop.call("OpenLastChanceMatchPack", {{"isOpening", true}})));
    EXPECT_EQ(shop.data(), before);
    shop.edit([](json& d) { d["Credits"] = 100; });
    const auto opened = shop.call("OpenLastChanceMatchPack", {{"isOpening", true}});
    ASSERT_TRUE(succeeded(opened)) << opened.text;
    EXPECT_EQ(opened.body["wasOpened"], true);
    // 100 coins less the 60 of the bronze tier.
    EXPECT_EQ(opened.body["updatedData"]["Credits"], 40);
    EXPECT_EQ(opened.body["updatedData"]["GVX_Players"].size(), 2u);
    // The extra slot is not removed like a timed one: it stays with PackID 0, meaning empty, and
    // opening it again must then fail.
    EXPECT_EQ(shop.data()["ExtraSlotPack"]["PackID"], 0);
    EXPECT_FALSE(succeeded(shop.call("OpenLastChanceMatchPack", {{"isOpening", true}})));

    shop.edit([](json& d) { d["ExtraSlotPack"] = {{"PackID", 99}, {"ExpirationTime", 0}}; });
    const json unknown = shop.data();
    EXPECT_FALSE(succeeded(shop.call("OpenLastChanceMatchPack", {{"isOpening", true}})));
    EXPECT_EQ(shop.data(), unknown);
}

TEST_P(BackendShop, TheFreePackComesOnItsTimeOnly) {
    Shop shop(GetParam());
    const auto first = shop.call("GiveFreePack");
    // The reply is judged by what it carries: updatedData when a pack was given, OutOfSync when it
    // is not time yet.
    ASSERT_TRUE(first.body.contains("updatedData")) << first.text;
    // Read after the first pack, so its cash is already counted. The last line then expects
    // exactly 100 more, which also shows that the refused call paid nothing.
    const auto cash = shop.data()["GVX_Cash"].get<std::int64_t>();
    EXPECT_TRUE(shop.call("GiveFreePack").body.contains("OutOfSync"));
    // Four hours and one second, to land clearly past the wait and not on its edge.
    shop.call("AdvanceTestClock", {{"milliseconds", 4 * 3600 * 1000 + 1000}});
    EXPECT_TRUE(shop.call("GiveFreePack").body.contains("updatedData"));
    EXPECT_EQ(shop.data()["GVX_Cash"], cash + 100);
}

TEST_P(BackendShop, AnObjectivesRewardIsPaidOnceWhateverItsKind) {
    Shop shop(GetParam());
    // The objectives are stored as already complete, so only the claim is tested. itemID selects
    // the kind of reward: 2 is a pack, 7 a cosmetic and 0 the free currency, each with its own
    // fields beside it.
    shop.edit([](json& d) {
        d["ObjectivesSeasonal"] = json::array(
            {{{"ID", 1}, {"complete", true}, {"claimed", false}, {"Reward", {{"itemID", 2}, {"packID", "gold"}, {"packType", 7}}}},
             {{"ID", 2}, {"complete", true}, {"claimed", false}, {"Reward", {{"itemID", 7}, {"cosmeticType", 1}, {"cosmeticID", 2}}}},
             {{"ID", 3}, {"complete", true}, {"claimed", false}, {"Reward", {{"itemID", 0}, {"freeCurrencyAmount", 300}}}}});
    });
    const auto cash = shop.data()["GVX_Cash"].get<std::int64_t>();
    const auto pack = shop.call("ClaimCompletedObjective", {{"objectiveId", 1}, {"objectiveCategory", 1}});
    ASSERT_TRUE(succeeded(pack)) << pack.text;
    // The key is made from the reward: the pack "gold", its source and the packType 7. It is also
    // the ID under which the pack is opened further down.
    EXPECT_EQ(pack.body["updatedData"]["GVX_Packs"]["Gold#SeasonPass#7"], 1);
    EXPECT_EQ(pack.body["updatedData"]["ObjectivesSeasonal"][0]["claimed"], true);
    EXPECT_FALSE(succeeded(shop.call("ClaimCompletedObjective", {{"objectiveId", 1}, {"objectiveCategory", 1}})));
    // The count stays at 1 after the refused second claim, so the refusal did not add a second
    // pack.
    EXPECT_EQ(shop.data()["GVX_Packs"]["Gold#SeasonPass#7"], 1);
    // The held pack opens by its reward key, as a gold pack.
    const auto opened = shop.call("OpenPackGVX", {{"packID", "Gold#SeasonPass#7"}, {"returnAllPlayerData", false}});
    ASSERT_TRUE(succeeded(opened)) << opened.text;
    EXPECT_EQ(opened.body["updatedData"]["GVX_Players"].size(), 5u);

    ASSERT_TRUE(succeeded(shop.call("ClaimCompletedObjective", {{"objectiveId", 2}, {"objectiveCategory", 1}})));
    ASSERT_TRUE(succeeded(shop.call("ClaimCompletedObjective", {{"objectiveId", 3}, {"objectiveCategory", 1}})));
    EXPECT_FALSE(succeeded(shop.call("ClaimCompletedObjective", {{"objectiveId", 3}, {"objectiveCategory", 1}})));
    const json data = shop.data();
    EXPECT_EQ(data["Cosmetics_Badges"], json({2}));
    // Both amounts are measured from the balance read before any claim.
    EXPECT_EQ(data["GVX_Cash"], cash + 300 + 200); // the claim's 300 and the gold pack's 200
}

// The backend's own objectives: a new club holds three daily ones, two of
// the season and two of the club; each played match counts towards them,
// the match-ready data hands over the ones it moved (once), a reached target
// is claimed once, and the next day the daily ones start again.
TEST_P(BackendShop, ObjectivesCountEachMatchTowardsTheirTargetsAndTheDailyOnesRenew) {
    Shop shop(GetParam());
    // The record's key for the daily list is spelled this way, and the test has to use the same
    // spelling to find it. The IDs are in the order the backend lists them, which the loop below
    // checks by position.
    const std::vector<std::pair<const char*, std::vector<int>>> lists = {
        {"ObjcetivesDaily", {101, 102, 103}}, {"ObjectivesSeasonal", {201, 202}}, {"ObjectivesAccount", {301, 302}}};
    const std::map<int, std::int64_t> targets = {{101, 3}, {102, 2}, {103, 5}, {201, 10}, {202, 5}, {301, 50}, {302, 100}};
    // Flattens the three lists into one map from ID to progress and completion, so that a whole
    // state can be compared at once. The claimed flag is not part of it and is checked separately.
    auto progress = [&](const json& data) {
        std::map<int, std::pair<std::int64_t, bool>> seen;
        for (const auto& [member, ids] : lists)
            for (const auto& o : data[member]) seen[o["ID"].get<int>()] = {o["ProgressValue"].get<std::int64_t>(), o["complete"].get<bool>()};
        return seen;
    };
    {
        const json data = shop.data();
        for (const auto& [member, ids] : lists) {
            ASSERT_EQ(data[member].size(), ids.size()) << member;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const json& o = data[member][i];
                EXPECT_EQ(o["ID"], ids[i]);
                EXPECT_EQ(o["Value"][0], targets.at(ids[i]));
                EXPECT_EQ(o["Category"], o["Type"]) << "a claim sends the category of its list";
                EXPECT_EQ(o["ProgressValue"], 0);
                EXPECT_FALSE(o["complete"].get<bool>() || o["claimed"].get<bool>());
            }
        }
    }
    struct Match {
        std::int64_t goalsFor, goalsAgainst;
        std::map<int, std::pair<std::int64_t, bool>> after; // ID -> progress, complete
        // An objective belongs here only if the match changed it. 101 is missing from the fourth
        // match because it had already reached its target of 3.
        std::set<int> moved;                                 // the match-ready data's objectives
    };
    // Progress stops at the target: 103 counts goals and goes 2, 3, 3 and then 5, although the
    // last match would take it to 7. 302 counts the same goals towards 100 and does reach 7. 101
    // and 301 move with every match until the target, while 102, 201 and 202 move only on the 2-0
    // and the 4-0.
    const std::vector<Match> matches = {
        {2, 0, {{101, {1, false}}, {102, {1, false}}, {103, {2, false}}, {201, {1, false}}, {202, {1, false}}, {301, {1, false}}, {302, {2, false}}},
         {101, 102, 103, 201, 202, 301, 302}},
        {1, 1, {{101, {2, false}}, {102, {1, false}}, {103, {3, false}}, {201, {1, false}}, {202, {1, false}}, {301, {2, false}}, {302, {3, false}}},
         {101, 103, 301, 302}},
        {0, 2, {{101, {3, true}}, {102, {1, false}}, {103, {3, false}}, {201, {1, false}}, {202, {1, false}}, {301, {3, false}}, {302, {3, false}}},
         {101, 301}},
        {4, 0, {{101, {3, true}}, {102, {2, true}}, {103, {5, true}}, {201, {2, false}}, {202, {2, false}}, {301, {4, false}}, {302, {7, false}}},
         {102, 103, 201, 202, 301, 302}},
    };
    for (const auto& m : matches) {
        SCOPED_TRACE(std::to_string(m.goalsFor) + "-" + std::to_string(m.goalsAgainst));
        // The start hands out the ID that the result must name, so each match is a pair of calls.
        const std::string match = shop.call("StartOfflineMatch").body["matchId"];
        ASSERT_TRUE(succeeded(shop.call("SubmitOfflineMatchResult", {{"matchId", match}, {"homeGoals", m.goalsFor}, {"awayGoals", m.goalsAgainst}})));
        EXPECT_EQ(progress(shop.data()), m.after);
        const auto ready = shop.call("GVXGetMatchReadyData", {{"callLoc", 0}});
        ASSERT_TRUE(succeeded(ready)) << ready.text;
        std::set<int> moved;
        // A list with nothing moved may be absent, as the season's is after the 0-2, so each
        // member is looked for before it is read.
        const json& related = ready.body["updateMatchedRelatedData"];
        for (const char* member : {"updatedDailyObjectiveData", "updatedSeasonObjectiveData", "updatedAccountObjectiveData"})
            if (related.contains(member))
                for (const auto& o : related[member]) {
                    moved.insert(o["ID"].get<int>());
                    EXPECT_EQ(o["ProgressValue"], m.after.at(o["ID"].get<int>()).first);
                }
        EXPECT_EQ(moved, m.moved);
        // Asking again without a new match must bring no objectives, which shows that the first
        // reply used up the list of moved ones.
        const json again = shop.call("GVXGetMatchReadyData", {{"callLoc", 0}}).body["updateMatchedRelatedData"];
        for (const char* member : {"updatedDailyObjectiveData", "updatedSeasonObjectiveData", "updatedAccountObjectiveData"})
            EXPECT_FALSE(again.contains(member)) << "handed over once: " << again.dump();
    }

    // A reached target pays once; one not reached pays nothing.
    const auto cash = shop.data()["GVX_Cash"].get<std::int64_t>();
    const auto claim = shop.call("ClaimCompletedObjective", {{"objectiveId", 103}, {"objectiveCategory", 0}});
    ASSERT_TRUE(succeeded(claim)) << claim.text;
    // The reply spells the daily list's key differently from the stored record. Objective 103 is
    // third in the stored list but is found first here, so the reply carries the claimed objective
    // and not the full list.
    EXPECT_EQ(claim.body["updatedData"]["ObjectivesDaily"][0]["claimed"], true);
    EXPECT_FALSE(succeeded(shop.call("ClaimCompletedObjective", {{"objectiveId", 103}, {"objectiveCategory", 0}})));
    // 201 stands at 2 of 10. Neither this claim nor the repeated one may add to the 150 paid for
    // 103.
    EXPECT_FALSE(succeeded(shop.call("ClaimCompletedObjective", {{"objectiveId", 201}, {"objectiveCategory", 1}})));
    EXPECT_EQ(shop.data()["GVX_Cash"], cash + 150);

    // The next day the daily objectives start again, claimed one included;
    // the season's and the club's keep their progress.
    ASSERT_TRUE(succeeded(shop.call("AdvanceTestClock", {{"milliseconds", 24 * 3600 * 1000}})));
    const json renewed = shop.data();
    // Starts from the state after the last match and resets only the three daily entries, so 302,
    // for example, must still stand at 7.
    auto expected = matches.back().after;
    for (int id : {101, 102, 103}) expected[id] = {0, false};
    EXPECT_EQ(progress(renewed), expected);
    for (const auto& o : renewed["ObjcetivesDaily"]) EXPECT_FALSE(o["claimed"].get<bool>()) << o.dump();
}

// The game's level table (data/addressables/BattlePassJson.json), the one the
// backend pays by: level 1 pays 5 coins free and a silver pack premium,
// level 2 nothing free and two contract cards premium; level 1 is where a
// pass starts (0 XP), level 2 is reached at 120 XP, level 49 at 28,320 and
// level 50 at 29,400.
TEST_P(BackendShop, TheSeasonPassPaysEachLevelsRewardsOnce) {
    Shop shop(GetParam());
    shop.setBalances(2000, 0);
    // A level boost: level 2, its free reward (level 1's too), 60 coins.
    const auto boost = shop.call("GVXBuyNonIapItems", {{"productType", "SeasonPass"}, {"productID", 502}, {"purchaseType", 0}});
    ASSERT_TRUE(succeeded(boost)) << boost.text;
    // One level gained and 120 XP added, which is exactly what lies between level 1 at 0 XP and
    // level 2.
    EXPECT_EQ(boost.body["addedItems"]["battlePass"]["BPLevelUpAmt"], 1);
    EXPECT_EQ(boost.body["addedItems"]["battlePass"]["BPXPAdded"], 120);
    json pass = boost.body["updatedData"]["GVX_BattlePass"];
    EXPECT_EQ(pass["Level"], 2);
    // Level 2 has no free reward but is recorded as claimed all the same, so the list follows the
    // levels reached and not the rewards paid. The premium list stays empty until premium is
    // bought.
    EXPECT_EQ(pass["ClaimedFree"], json({1, 2}));
    EXPECT_EQ(pass["ClaimedPrem"], json::array());
    EXPECT_EQ(boost.body["updatedData"]["Credits"], 2000 - 60 + 5);

    // Premium pays the premium side of the levels reached, once.
    const auto premium = shop.call("GVXBuyNonIapItems", {{"productType", "SeasonPass"}, {"productID", 501}, {"purchaseType", 0}});
    ASSERT_TRUE(succeeded(premium)) << premium.text;
    pass = premium.body["updatedData"]["GVX_BattlePass"];
    EXPECT_TRUE(pass["IsPremium"].get<bool>());
    // Levels 1 and 2 were passed before premium was bought, so their premium rewards are paid at
    // the purchase: the silver pack of level 1 and the two contract cards of level 2.
    EXPECT_EQ(pass["ClaimedPrem"], json({1, 2}));
    EXPECT_EQ(premium.body["updatedData"]["Credits"], 2000 - 60 + 5 - 400);
    EXPECT_EQ(premium.body["updatedData"]["GVX_Packs"]["Silver#SeasonPass#2"], 1);
    EXPECT_EQ(shop.data()["ContractCards"]["2"], 2);
    // Buying premium a second time must fail without taking another 400 coins or paying the silver
    // pack again.
    const auto twice = shop.call("GVXBuyNonIapItems", {{"productType", "SeasonPass"}, {"productID", 501}, {"purchaseType", 0}});
    EXPECT_FALSE(succeeded(twice));
    EXPECT_EQ(shop.data()["Credits"], 2000 - 60 + 5 - 400);
    EXPECT_EQ(shop.data()["GVX_Packs"]["Silver#SeasonPass#2"], 1);

    // Climbing on pays both sides of each new level; the top level is refused before any charge.
    shop.edit([](json& d) {
        d["GVX_BattlePass"]["Level"] = 49;
        d["GVX_BattlePass"]["XP"] = 28320;
    });
    const auto toTop = shop.call("GVXBuyNonIapItems", {{"productType", "SeasonPass"}, {"productID", 502}, {"purchaseType", 0}});
    ASSERT_TRUE(succeeded(toTop)) << toTop.text;
    pass = toTop.body["updatedData"]["GVX_BattlePass"];
    EXPECT_EQ(pass["Level"], 50);
    EXPECT_EQ(pass["XP"], 29400);
    EXPECT_EQ(pass["ClaimedFree"].size(), 50u);
    EXPECT_EQ(pass["ClaimedPrem"].size(), 50u);
    // Read from the backend instead of worked out, since the rewards of the levels just climbed
    // may include coins.
    const auto credits = shop.data()["Credits"];
    EXPECT_FALSE(succeeded(shop.call("GVXBuyNonIapItems", {{"productType", "SeasonPass"}, {"productID", 502}, {"purchaseType", 0}})));
    EXPECT_EQ(shop.data()["Credits"], credits);
}

TEST_P(BackendShop, StoreBundlesAreGrantedOnlyForAVerifiedReceiptAndOnce) {
    StoreKeys store;
    StoreKeys forger;
    // The backend is told the store's public key and nothing of the forger's, so a receipt signed
    // by the forger is well formed but fails the signature check.
    Shop shop(GetParam(), shopOptions(json::object(), store.publicKeyFile()));
    const SignedInUser other = shop.calls.signIn(true, "other-device");
    // JWT times are in seconds, unlike the milliseconds used by the test clock. The receipts made
    // from this are valid for ten minutes.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Builds a receipt with every part open to choice, including the signing key, so that each
    // refused case below can be wrong in its own way.
    auto receipt = [&](const std::string& uid, const std::string& product, const std::string& transaction,
                       const std::string& key) {
        return backend::signRs256({{"sub", uid}, {"productId", product}, {"transactionId", transaction},
                                   {"iat", now}, {"exp", now + 600}}, key);
    };
    const auto credits = shop.data()["Credits"].get<std::int64_t>();
    const auto granted = shop.call("VerifyStorePurchase", {{"receipt", receipt(shop.user.uid, "tzl_credits_medium", "t-1", store.privateKey)}});
    ASSERT_TRUE(succeeded(granted)) << granted.text;
    EXPECT_EQ(granted.body["updatedData"]["Credits"], credits + 550);
    struct Refused {
        const char* why;
        std::string receipt;
    };
    // Apart from the repeated t-1, each signed receipt has a transaction ID of its own, so none of
    // them can be refused merely as a repeat. What is wrong is then the user, the key or the
    // product.
    const Refused refused[] = {
        {"the same transaction again", receipt(shop.user.uid, "tzl_credits_medium", "t-1", store.privateKey)},
        {"another user's receipt", receipt(other.uid, "tzl_credits_large", "t-2", store.privateKey)},
        {"a receipt of another key", receipt(shop.user.uid, "tzl_credits_large", "t-3", forger.privateKey)},
        {"a product the backend lacks", receipt(shop.user.uid, "tzl_gems", "t-4", store.privateKey)},
        {"no receipt at all", "not-a-receipt"},
    };
    for (const auto& r : refused) EXPECT_FALSE(succeeded(shop.call("VerifyStorePurchase", {{"receipt", r.receipt}}))) << r.why;
    // One grant of 550 in total, after five refused receipts.
    EXPECT_EQ(shop.data()["Credits"], credits + 550);
    const auto cash = shop.data()["GVX_Cash"].get<std::int64_t>();
    // A proper receipt with a new transaction is still granted after all the refusals, this time
    // in cash.
    ASSERT_TRUE(succeeded(shop.call("VerifyStorePurchase", {{"receipt", receipt(shop.user.uid, "tzl_cash_small", "t-5", store.privateKey)}})));
    EXPECT_EQ(shop.data()["GVX_Cash"], cash + 1000);
}

namespace {

// Fires the same request from `count` clients at once, each on its own
// connection, and counts the successes.
int raced(const Shop& shop, int count, const std::string& endpoint, const json& body) {
    std::vector<std::unique_ptr<BackendCalls>> clients;
    for (int i = 0; i < count; ++i) clients.push_back(std::make_unique<BackendCalls>(shop.backend));
    // Connect every client first, so the requests leave together.
    for (auto& client : clients) client->get("GetShopMetaData", shop.user.token);
    std::atomic<int> ready{0}, won{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            // Each thread reports itself and then waits until all have done so. Without this the
            // first requests could be finished before the last threads had even started, and
            // nothing would race.
            ++ready;
            while (ready.load() < count) std::this_thread::yield();
            if (succeeded(clients[static_cast<std::size_t>(i)]->call(endpoint, shop.user, body))) ++won;
        });
    // The threads use the local clients and counters by reference, so all must be joined before
    // the function returns, and before the count is read.
    for (auto& thread : threads) thread.join();
    return won.load();
}

} // namespace

TEST_P(BackendShop, TwentyPurchasesRacingForOneBalanceSpendItOnce) {
    Shop shop(GetParam());
    shop.setBalances(300, 0); // one silver pack (250), not two
    const json before = shop.data();
    // With 300 coins each request taken alone could pay the 250. Only a check and a charge made as
    // one step let a single one through; otherwise several could see the same 300.
    EXPECT_EQ(raced(shop, 20, "BuyPackGVX", {{"packID", "2"}, {"purchaseType", 0}}), 1);
    const json after = shop.data();
    EXPECT_EQ(after["Credits"], 50);
    EXPECT_EQ(after["GVX_Cash"], before["GVX_Cash"].get<std::int64_t>() + 100);
    EXPECT_EQ(after["GVX_Players"].size(), before["GVX_Players"].size() + 4);
    // Removes the fields a purchase may change and compares everything else, so a losing request
    // that left a trace anywhere in the club's data would be caught.
    json rest = after, was = before;
    for (auto* d : {&rest, &was})
        for (const char* changed : {"Credits", "GVX_Cash", "GVX_Players"}) d->erase(changed);
    EXPECT_EQ(rest, was);
}

TEST_P(BackendShop, TwentyClaimsRacingForOneRewardPayItOnce) {
    Shop shop(GetParam());
    // Replaces the daily list with a single finished objective worth 40 coins. itemID 1 is the
    // premium currency, which is kept in Credits.
    shop.edit([](json& d) {
        d["ObjcetivesDaily"] = json::array(
            {{{"ID", 9}, {"complete", true}, {"claimed", false}, {"Reward", {{"itemID", 1}, {"premiumCurrencyAmount", 40}}}}});
    });
    const json before = shop.data();
    EXPECT_EQ(raced(shop, 20, "ClaimCompletedObjective", {{"objectiveId", 9}, {"objectiveCategory", 0}}), 1);
    const json after = shop.data();
    // Exactly 40 coins more: a second payment would show here even if the reply to that request
    // had reported a failure.
    EXPECT_EQ(after["Credits"], before["Credits"].get<std::int64_t>() + 40);
    EXPECT_TRUE(after["ObjcetivesDaily"][0]["claimed"].get<bool>());
    json rest = after, was = before;
    for (auto* d : {&rest, &was})
        for (const char* changed : {"Credits", "ObjcetivesDaily"}) d->erase(changed);
    EXPECT_EQ(rest, was);
}

// Two services on one PostgreSQL database, as the backend grows past one
// machine: twenty purchases shared between them still spend one balance once.
TEST(BackendShopTwoServices, TwentyPurchasesAtTwoServicesOnOneDatabaseSpendABalanceOnce) {
    // A plain TEST with the store fixed, since the case is about two services sharing one database
    // server.
    Shop shop("postgres");
    BackendProcess::Options second = shopOptions();
    second.config["postgres"] = shop.postgres->connection();
    // The user signs in at the first service only. With the shared key the second accepts the same
    // token, which the status check on its clients confirms before the race.
    second.config["dataFolder"] = (shop.backend.folder() / "data").string(); // the same identity key
    // Declared after the shop, so this service is stopped first and the database outlives both.
    BackendProcess other(second);
    shop.setBalances(300, 0);
    const json before = shop.data();
    std::vector<std::unique_ptr<BackendCalls>> clients;
    // Odd numbers go to the second service and even ones to the first, ten clients each.
    for (int i = 0; i < 20; ++i)
        clients.push_back(i % 2 ? std::make_unique<BackendCalls>(other) : std::make_unique<BackendCalls>(shop.backend));
    for (auto& client : clients) ASSERT_EQ(client->get("GetShopMetaData", shop.user.token).status, 200);
    std::atomic<int> ready{0}, won{0};
    std::vector<std::thread> threads;
    for (auto& client : clients)
        threads.emplace_back([&, c = client.get()] {
            ++ready;
            while (ready.load() < 20) std::this_thread::yield();
            if (succeeded(c->call("BuyPackGVX", shop.user, {{"packID", "2"}, {"purchaseType", 0}}))) ++won;
        });
    for (auto& thread : threads) thread.join();
    // A lock inside one process cannot hold back the other, so it takes the shared database to
    // keep this at one success.
    EXPECT_EQ(won.load(), 1);
    const json after = shop.data();
    EXPECT_EQ(after["Credits"], 50);
    EXPECT_EQ(after["GVX_Players"].size(), before["GVX_Players"].size() + 4);
}

TEST_P(BackendShop, AMatchEarnsSeasonPassXpAndPaysTheLevelsItReaches) {
    Shop shop(GetParam());
    const auto credits = shop.data()["Credits"].get<std::int64_t>();
    // Plays one offline match and gives back the pass as the result's own reply shows it, so XP
    // and level are checked without another load.
    const auto play = [&](int home, int away) {
        const std::string match = shop.call("StartOfflineMatch").body["matchId"];
        const auto reply = shop.call("SubmitOfflineMatchResult", {{"matchId", match}, {"homeGoals", home}, {"awayGoals", away}});
        EXPECT_TRUE(succeeded(reply)) << reply.text;
        return reply.body["updatedBattlePass"];
    };
    // 1-1: playing 50, the draw 25, a goal 10: 85, still level 1; its 5 coins paid.
    json pass = play(1, 1);
    EXPECT_EQ(pass["XP"], 85);
    EXPECT_EQ(pass["Level"], 1);
    EXPECT_EQ(pass["ClaimedFree"], json({1}));
    EXPECT_EQ(shop.data()["Credits"], credits + 5);
    // 3-0: 50 + 50, the clean sheet 20, three goals 30: 150, 235 in all:
    // level 2 (120), which pays nothing free; level 3 is at 260.
    pass = play(3, 0);
    // 85 from the first match and 150 from this one. The total passes 120 but not 260, so the club
    // gains one level; the coins stay the same because level 1 was already paid and level 2 has no
    // free reward.
    EXPECT_EQ(pass["XP"], 235);
    EXPECT_EQ(pass["Level"], 2);
    EXPECT_EQ(pass["ClaimedFree"], json({1, 2}));
    EXPECT_EQ(shop.data()["Credits"], credits + 5);
}

// The store stand-in as the game uses it: a receipt bought from its process
// over HTTP goes with the direct purchase of that bundle for real money; the
// backend grants it once, and refuses it for another product, a receipt of
// another user, and a real-money bundle without a receipt.
TEST_P(BackendShop, ABundleSoldByTheStoreStandInIsGrantedWithTheDirectPurchaseOnce) {
    StoreProcess store;
    // The backend is given the public key of the running store process, so it can check the
    // receipts bought from it. The store is declared first and outlives the shop.
    Shop shop(GetParam(), shopOptions(json::object(), store.publicKeyFile().string()));
    const SignedInUser other = shop.calls.signIn(true, "other-device");
    const std::string address = store.address();
    // Drops the address's last character, since httplib::Client takes scheme, host and port
    // without a closing slash.
    httplib::Client client(address.substr(0, address.size() - 1));
    // Gives the store's answer as JSON. If the request itself fails the result is null, and text
    // that is not JSON gives a discarded value instead of an exception.
    auto buy = [&client](const std::string& uid, const std::string& product) {
        const auto reply = client.Post("/purchase", json{{"userId", uid}, {"productId", product}}.dump(), "application/json");
        return reply ? json::parse(reply->body, nullptr, false) : json();
    };
    // Starts from a real-money purchase (purchaseType 3) of bundle 602, and lets the given fields
    // add to it or replace parts of it. Each case then states only what is different.
    auto direct = [&shop](const json& fields) {
        json body = {{"productType", "Credits"}, {"productID", 602}, {"purchaseType", 3}};
        body.update(fields);
        return shop.call("GVXBuyNonIapItems", body);
    };
    // The store refuses what it does not sell.
    EXPECT_TRUE(buy(shop.user.uid, "tzl_gems").contains("error"));
    const auto credits = shop.data()["Credits"].get<std::int64_t>();
    const json sale = buy(shop.user.uid, "tzl_credits_medium");
    ASSERT_TRUE(sale.value("receipt", json()).is_string()) << sale.dump() << store.output();
    // The receipt for tzl_credits_medium fits the default product 602, so this is the matching
    // pair that the refused cases depart from.
    const auto granted = direct({{"receipt", sale["receipt"]}});
    ASSERT_TRUE(succeeded(granted)) << granted.text;
    EXPECT_EQ(granted.body["updatedData"]["Credits"], credits + 550);
    EXPECT_EQ(granted.body["addedItems"]["PremiumCurrency"], 550);
    struct Refused {
        const char* why;
        json fields;
    };
    // The buy() calls run while the array is built, so those receipts are new and come from the
    // store itself. The second is unspent but bought for 602 and used for 603; the third does fit
    // 603 but belongs to the other user.
    const Refused refused[] = {
        {"the same receipt again", {{"receipt", sale["receipt"]}}},
        {"the receipt of a bag for a chest", {{"receipt", buy(shop.user.uid, "tzl_credits_medium")["receipt"]}, {"productID", 603}}},
        {"another user's receipt", {{"receipt", buy(other.uid, "tzl_credits_large")["receipt"]}, {"productID", 603}}},
        {"no receipt", json::object()},
        {"coins for a coin bundle", {{"purchaseType", 0}}},
    };
    for (const auto& r : refused) EXPECT_FALSE(succeeded(direct(r.fields))) << r.why;
    // Just the first grant's 550: none of the refused purchases paid coins or took any.
    EXPECT_EQ(shop.data()["Credits"], credits + 550);
    // A cash bundle the same way.
    const auto cash = shop.data()["GVX_Cash"].get<std::int64_t>();
    // Type, product and receipt replace the defaults while purchaseType stays at real money, so
    // the cash bundle takes the same path as the coins.
    const auto wad = direct({{"productType", "Cash"}, {"productID", 701}, {"receipt", buy(shop.user.uid, "tzl_cash_small")["receipt"]}});
    ASSERT_TRUE(succeeded(wad)) << wad.text;
    EXPECT_EQ(shop.data()["GVX_Cash"], cash + 1000);
}
