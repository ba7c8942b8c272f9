// The coins and cash tabs from the shipped shop group against the real
// backend: each lists the backend's bundles smallest first with its amount
// and price, drawn and read back as pixels; cash bought for coins by taps is
// the backend's (its coins price taken, the cash paid) and a purchase it
// refuses leaves the account as it was with the tile buyable again; a coin
// bundle goes to the real-money store, and without one its purchase ends
// with the spinner gone and nothing charged, while with the local store
// stand-in (a process of its own) it is bought there and the backend grants
// it for the store's receipt; the embedded coins shop shows only its first
// tiles.
#include "economy/screens/CashScreen.h"
#include "economy/screens/CoinsScreen.h"
#include "economy/shop/ShopInstall.h"
#include "support/ShopTabScene.h"
#include "support/LogCapture.h"
#include "support/StoreFront.h"

#include <gtest/gtest.h>

using namespace GVX;
using nlohmann::json;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {

struct CurrencyTabs : shoptest::ShopTabScene {
    CurrencyTabs() : ShopTabScene("currency-tabs") {}
    static int spinners(GameObject* tile) {
        int n = 0;
        for (Transform* child : tile->transform()->children())
            if (child->gameObject()->name == "Spinner") ++n;
        return n;
    }
};

// The tabs with the store stand-in running and the backend holding its key.
struct StoreCurrencyTabs : StoreFront, shoptest::ShopTabScene {
    StoreCurrencyTabs() : ShopTabScene("store-currency-tabs", 150, withStore(), store.address()) {}
};

// The tabs with a store address where no store answers.
struct DeadStoreTabs : shoptest::ShopTabScene {
    DeadStoreTabs() : ShopTabScene("dead-store-tabs", 150, {}, "http://127.0.0.1:9/") {}
};

}  // namespace

TEST_F(CurrencyTabs, TheCashTabListsTheBundlesForCoinsAndABuyByTapsIsTheBackends) {
    auto* screen = open<CashScreen>(S::Cash);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->productTiles.size(), 3u);
    struct Row {
        const char *amount, *price;
    };
    const Row rows[] = {{"1,000", "100"}, {"5,500", "500"}, {"12,000", "1,000"}};
    frame();
    const render::Texture& f = Draw("shop-cash");
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* tile = screen->productTiles[i].get();
        EXPECT_EQ(textAt(tile, "Image/ProductAmount"), rows[i].amount);
        EXPECT_EQ(textAt(tile, "x_Button_Coins/ButtonText"), rows[i].price);
        const ui::Rect r = OnScreen(tile);
        EXPECT_TRUE(Near(At(f, r.x + 6, r.y + r.height - 6), Hex("#196F3D"), 0.05f));
        EXPECT_TRUE(Near(Centre(f, Find(tile, "x_Button_Coins")), Hex("#B7950B"), 0.3f) ||
                    Brightest(f, Find(tile, "x_Button_Coins/ButtonText")) > 0.7f);
        EXPECT_GT(Brightest(f, Find(tile, "Image/ProductAmount")), 0.7f);
    }
    GameObject* wad = screen->productTiles[0].get();
    Tap(Find(wad, "x_Button_Coins"));
    ASSERT_TRUE(genericModal()) << "the cash confirmation opens";
    EXPECT_EQ(textAt(genericModal(), "Modal_Template/Buttons/ConfirmButton/ButtonText"), "100") << "a coins price";
    Confirm();
    ASSERT_TRUE(BackendMenuSession::pump([&] { return account().GVXCash() == 1000; }));
    json stored = session.stored();
    EXPECT_EQ(stored["Credits"].get<std::int64_t>(), 50);
    EXPECT_EQ(stored["GVX_Cash"].get<std::int64_t>(), 1000);
    EXPECT_EQ(account().PremiumCurrency(), 50);
    frame();
    EXPECT_TRUE(buttonAt(wad, "x_Button_Coins")->interactable());
    EXPECT_EQ(spinners(wad), 0);

    // The account believes in coins the backend does not hold: it refuses.
    account().UpdatePremiumCurrency(1000);
    GameObject* roll = screen->productTiles[1].get();
    Tap(Find(roll, "x_Button_Coins"));
    Confirm();
    EXPECT_FALSE(buttonAt(roll, "x_Button_Coins")->interactable()) << "while the purchase runs";
    EXPECT_EQ(spinners(roll), 1);
    ASSERT_TRUE(BackendMenuSession::pump([&] { return buttonAt(roll, "x_Button_Coins")->interactable(); }));
    frame();
    EXPECT_EQ(spinners(roll), 0);
    EXPECT_EQ(session.stored(), stored) << "the account is as it was";
}

TEST_F(CurrencyTabs, TheCoinsTabListsTheStoresBundlesAndAPurchaseWithoutAStoreEndsChargingNothing) {
    auto* screen = open<CoinsScreen>(S::Coins);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->isInitialised);
    ASSERT_EQ(screen->packTiles.size(), 3u);
    struct Row {
        const char *amount, *price;
    };
    const Row rows[] = {{"100", "0.99"}, {"550", "4.99"}, {"1,200", "9.99"}};
    frame();
    const render::Texture& f = Draw("shop-coins");
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* tile = screen->packTiles[i].get();
        ASSERT_TRUE(tile->activeInHierarchy());
        EXPECT_EQ(textAt(tile, "Image/ProductAmount"), rows[i].amount);
        EXPECT_EQ(textAt(tile, "x_Button_Coins/ButtonText"), rows[i].price);
        const ui::Rect r = OnScreen(tile);
        EXPECT_TRUE(Near(At(f, r.x + 6, r.y + r.height - 6), Hex("#7D6608"), 0.05f));
        EXPECT_GT(Brightest(f, Find(tile, "x_Button_Coins/ButtonText")), 0.7f);
    }
    // The default showcase names no bundle of this backend: its tiles stay as they are.
    EXPECT_FALSE(Find(screen->scrollViewContent.get(), "CashRow2/Credits5")->activeSelf());
    const json stored = session.stored();
    GameObject* first = screen->packTiles[0].get();
    Tap(Find(first, "x_Button_Coins"));
    frame();
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        frame();
        return spinners(first) == 0;
    })) << "the purchase ended";
    EXPECT_EQ(session.stored(), stored);
    screen->RepopulateShop(2);
    EXPECT_TRUE(screen->packTiles[1]->activeSelf());
    EXPECT_FALSE(screen->packTiles[2]->activeSelf());
    EXPECT_EQ(screen->scrollViewContent->transform()->childCount(), 2);
}

TEST_F(StoreCurrencyTabs, ACoinBundleBoughtByTapsIsSoldByTheStoreAndGrantedByTheBackend) {
    auto* screen = open<CoinsScreen>(S::Coins);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->packTiles.size(), 3u);
    // Each purchase's spinner listens on the shop bus only while it runs.
    EventManager& shopBus = ShopInstall::Loader()->Events;
    const int listeners = shopBus.DelegateLookupCount();
    GameObject* handful = screen->packTiles[0].get();
    Tap(Find(handful, "x_Button_Coins"));
    EXPECT_EQ(CurrencyTabs::spinners(handful), 1) << "while the purchase runs";
    EXPECT_GT(shopBus.DelegateLookupCount(), listeners);
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        frame();
        return CurrencyTabs::spinners(handful) == 0;
    })) << "the purchase ended";
    EXPECT_EQ(session.stored()["Credits"].get<std::int64_t>(), 250) << store.output();
    EXPECT_EQ(account().PremiumCurrency(), 250) << "the account shows the backend's balance, not more";
    EXPECT_NE(store.output().find("sold tzl_credits_small to " + session.uid), std::string::npos) << store.output();
    // Again: a new sale, a new receipt, granted too.
    GameObject* bag = screen->packTiles[1].get();
    Tap(Find(bag, "x_Button_Coins"));
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        frame();
        return CurrencyTabs::spinners(bag) == 0;
    }));
    EXPECT_EQ(session.stored()["Credits"].get<std::int64_t>(), 800);
    EXPECT_EQ(account().PremiumCurrency(), 800);
    EXPECT_TRUE(buttonAt(bag, "x_Button_Coins")->interactable());
    EXPECT_EQ(shopBus.DelegateLookupCount(), listeners) << "no purchase's listener outlives it";
}

TEST_F(DeadStoreTabs, ABundleWhoseStoreDoesNotAnswerEndsInAnErrorWithItsReasonChargingNothing) {
    LogLines log;
    auto* screen = open<CoinsScreen>(S::Coins);
    ASSERT_TRUE(screen);
    const json stored = session.stored();
    GameObject* handful = screen->packTiles[0].get();
    Tap(Find(handful, "x_Button_Coins"));
    ASSERT_TRUE(BackendMenuSession::pump([&] {
        frame();
        return CurrencyTabs::spinners(handful) == 0;
    })) << "the purchase ended";
    EXPECT_TRUE(log.mentions("Store purchase of Handful of Coins failed: the store refused")) << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_EQ(session.stored(), stored);
    EXPECT_EQ(account().PremiumCurrency(), 150);
    EXPECT_TRUE(buttonAt(handful, "x_Button_Coins")->interactable());
}
