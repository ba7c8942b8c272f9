// The purchase pipeline against the real backend: products loaded from it,
// purchases checked against the account, sent through the server purchaser
// and ended on the shop bus in exactly one end event, with the spinner
// gone; the account takes what the backend answers.
#include "app/backend/BackendClientFixture.h"
#include "support/StoredRecord.h"

#include "app/account/GVXAccount.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/requests/GetUpdatedShopProducts.h"
#include "economy/shop/ServerPurchaser.h"
#include "economy/shop/ShopLoader.h"

using json = nlohmann::json;

namespace {

// What the shop bus and the loader's hooks saw.
struct ShopRecord {
    // Events are stored as copies, so the tests can read them after the emit has returned.
    std::vector<Shop::Events::PurchaseComplete> completed;
    std::vector<Shop::Events::PurchaseError> errors;
    std::vector<std::string> packScenes;
    int spinnersShown = 0, spinnersHidden = 0;

    void onComplete(const Shop::Events::PurchaseComplete& e) { completed.push_back(e); }
    void onError(const Shop::Events::PurchaseError& e) { errors.push_back(e); }
    // Completions and errors together. A purchase must raise this by exactly one, whichever way it
    // ends.
    std::size_t ends() const { return completed.size() + errors.size(); }
};

}  // namespace

// Joins a loader and a server purchaser to the backend fixture. Two buses are in play: the
// loader's own Events carries the purchase ends, and the fixture's bus carries the
// insufficient-funds modal.
class ShopPurchaseTest : public BackendClientTest {
protected:
    void SetUp() override {
        // The base comes first, since the steps below use the backend connection and the account
        // record.
        BackendClientTest::SetUp();
        loadCustomerRecord();
        loader = std::make_unique<GVX::ShopLoader>(bus);
        loader->ShowSpinner = [this] { ++record.spinnersShown; };
        loader->HideSpinner = [this] { ++record.spinnersHidden; };
        loader->LoadPackOpeningScene = [this](const json&, const std::string& key) { record.packScenes.push_back(key); };
        // The purchaser does not send requests itself; it hands them to this function, which
        // passes them to the fixture's call queue.
        purchaser = std::make_shared<GVX::ServerPurchaser>(*loader, bus, [this](const auto& request) {
            calls.RequestServerCall(request);
        });
        // Types 1 and 0 are the cash and coin currencies the tests pay with.
        loader->Controller.RegisterProductHandler(Shop::ProductHandler::Purchaser, purchaser, {1, 0});
        loader->Events.AddListener(&record, &ShopRecord::onComplete);
        loader->Events.AddListener(&record, &ShopRecord::onError);
        bus.AddListener(this, &ShopPurchaseTest::onInsufficientFunds);
        // Products come last, when handler and listeners are in place. The load resets the
        // controller, and purchases still find their handler afterwards, so Reset must keep the
        // handlers.
        loadProducts();
    }
    void TearDown() override {
        // The bus belongs to the base and the record to this object, so the listeners leave before
        // either is taken down.
        bus.RemoveListener(GVX::EventDelegate<GVX::InsufficentFundsModalOpts>(this, &ShopPurchaseTest::onInsufficientFunds));
        loader->Events.RemoveListener(GVX::EventDelegate<Shop::Events::PurchaseComplete>(&record, &ShopRecord::onComplete));
        loader->Events.RemoveListener(GVX::EventDelegate<Shop::Events::PurchaseError>(&record, &ShopRecord::onError));
        BackendClientTest::TearDown();
        // Checked once the base has finished: the purchaser may hold no request that never got its
        // answer.
        EXPECT_EQ(purchaser->InFlight(), 0u);
    }

    void loadProducts() {
        // The categories are static and outlive a test, so products of an earlier load would
        // otherwise mix with the new ones.
        GVX::GetUpdatedShopProducts::Categories.clear();
        bool ended = false;
        calls.RequestServerCallAsync(std::make_shared<GVX::GetUpdatedShopProducts>(), [&](std::exception_ptr) { ended = true; });
        ASSERT_TRUE(pump([&] { return ended; }));
        json data = json::object();
        // Rebuilds the shape the loader reads, an object of category names to product lists,
        // placed under "data" below.
        for (const auto& [category, products] : GVX::GetUpdatedShopProducts::Categories) data[category] = products;
        loader->Controller.Reset();
        loader->LoadProducts({{"data", data}});
    }

    // Buys and waits for the purchase's one end.
    void buy(std::int32_t currency, const Shop::Product& product) {
        // Ends are counted from here, so that purchases made earlier in the same test do not
        // satisfy the wait.
        const auto before = record.ends();
        loader->PurchaseProduct(currency, product);
        ASSERT_TRUE(pump([&] { return record.ends() > before; }));
        EXPECT_EQ(record.ends(), before + 1);
        // Also holds for a purchase refused before any request: whatever was shown must have been
        // hidden again by its end.
        EXPECT_EQ(record.spinnersHidden, record.spinnersShown) << product.Name;
    }

    // Gives a reference into the catalogue, so it must not be kept across loadProducts, which
    // resets the catalogue. An unknown name throws, and the failure then says which product was
    // missing.
    Shop::Product& product(const std::string& name) {
        auto* found = loader->Controller.GetProductByName(name);
        if (!found) throw std::runtime_error("no product " + name);
        return *found;
    }

    void onInsufficientFunds(const GVX::InsufficentFundsModalOpts&) { ++insufficientFunds; }

    std::unique_ptr<GVX::ShopLoader> loader;
    std::shared_ptr<GVX::ServerPurchaser> purchaser;
    ShopRecord record;
    int insufficientFunds = 0;
};

TEST_F(ShopPurchaseTest, APackBoughtWithCoinsOpensItsSceneAndTheBalanceIsTheBackends) {
    EXPECT_NO_THROW(loader->Validate());
    ASSERT_EQ(loader->Controller.GetProductsByCategoryName("Pack").size(), 4u);
    EXPECT_EQ(product("Kit 1").CategoryID, 3);
    GVX::GVXAccount account(CustomerDataController::Instance());
    // Taken before the purchase, as the account object reads the record the purchase changes. The
    // pack adds three players to it.
    const auto squad = account.Players().size();
    buy(0, product("Bronze Pack"));
    ASSERT_EQ(record.completed.size(), 1u) << (record.errors.empty() ? "" : record.errors[0].reasonString.value_or(""));
    // The starting coins pay for exactly one Bronze Pack, and that is why the second purchase
    // below is short.
    EXPECT_EQ(account.PremiumCurrency(), 0);
    EXPECT_EQ(account.Players().size(), squad + 3);
    ASSERT_EQ(record.packScenes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(record.packScenes[0].rfind("Bronze#", 0), 0u) << record.packScenes[0];

    // Now short of coins: refused before any request, with the insufficient-funds modal.
    buy(0, product("Bronze Pack"));
    ASSERT_EQ(record.errors.size(), 1u);
    EXPECT_EQ(record.errors[0].reasonEnum, Shop::Events::PrePurchase::FailureReason::NotEnoughCurrency);
    EXPECT_EQ(insufficientFunds, 1);
    EXPECT_EQ(backend->lastRequest("/BuyPackGVX")["body"].is_string(), true);
}

TEST_F(ShopPurchaseTest, APurchaseTheBackendRefusesEndsInAnErrorAndTheSpinnerGoes) {
    // The account believes it holds coins the backend does not have.
    GVX::GVXAccount account(CustomerDataController::Instance());
    // Changes the client's record only. The purchase passes the local check on the balance and
    // meets its refusal in the backend.
    account.UpdatePremiumCurrency(100000);
    buy(0, product("Gold Pack"));
    ASSERT_EQ(record.errors.size(), 1u);
    EXPECT_TRUE(record.completed.empty());
    EXPECT_EQ(record.errors[0].product.Name, "Gold Pack");

    // A pack product its own request refuses (a negative ID) ends too, and sends nothing.
    Shop::Product stray = product("Gold Pack");
    // The product was copied, so the bad ID does not reach the catalogue.
    stray.ID = -1;
    buy(0, stray);
    ASSERT_EQ(record.errors.size(), 2u);
    EXPECT_EQ(record.errors[1].reasonString.value_or(""), "Pack ID cannot be less than 0");
}

TEST_F(ShopPurchaseTest, ACosmeticStaysOwnedAcrossProductLoads) {
    buy(1, product("Kit 1"));
    ASSERT_EQ(record.completed.size(), 1u);
    GVX::GVXAccount account(CustomerDataController::Instance());
    EXPECT_EQ(account.Cosmetics_Kits(), std::vector<std::int32_t>({1}));
    EXPECT_EQ(account.GVXCash(), 0);
    EXPECT_TRUE(product("Kit 1").Purchased);
    // The reload resets the catalogue, so the owned mark on Kit 1 has to be made anew, and must
    // not spread to Kit 2.
    loadProducts();
    EXPECT_TRUE(product("Kit 1").Purchased);
    EXPECT_FALSE(product("Kit 2").Purchased);
}

TEST_F(ShopPurchaseTest, ADirectPurchaseTheBackendRefusesIsAFailureWithItsReason) {
    // Edited in the backend and then loaded again, so both sides start from 1000 coins and the
    // purchase is not refused for money.
    editStoredRecord(*backend, uid, [](json& r) { r["Userdata"]["Credits"] = 1000; });
    loadCustomerRecord();
    buy(0, product("Premium Season Pass"));
    ASSERT_EQ(record.completed.size(), 1u) << (record.errors.empty() ? "" : record.errors[0].reasonString.value_or(""));
    GVX::GVXAccount account(CustomerDataController::Instance());
    // 1000 less the price of 400, plus the 5 coins of the free level, leaves 605.
    EXPECT_EQ(account.PremiumCurrency(), 1000 - 400 + 5); // level 1 pays 5 coins free
    // Bought twice: the backend refuses, and the purchase ends in an error naming why.
    buy(0, product("Premium Season Pass"));
    ASSERT_EQ(record.errors.size(), 1u);
    EXPECT_EQ(record.errors[0].reasonString.value_or(""), "the season pass is premium already");
    EXPECT_EQ(record.completed.size(), 1u);
}
