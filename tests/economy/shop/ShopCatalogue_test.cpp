// The shop catalogue: validation, lookups, categories, prices with and
// without a sale, availability and the handlers by currency type.
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopExceptions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Shop::Product;
using Shop::ProductHandler;
using Shop::ShopController;

namespace {

// A handler without effect, for cases that only ask which handler is registered.
struct NullHandler : Shop::IProductHandler {
    int runs = 0;
    void Run(const Product&, const std::any&, bool) override { ++runs; }
};

// Builds a product priced in currency type 0 alone, with the external ID made from the name. The
// sale cost is written into the stored price afterwards and counts for nothing until the caller
// puts the product on sale.
Product priced(std::int32_t id, const std::string& name, std::int64_t coins, std::int64_t saleCoins) {
    Product p(id, "ext_" + name, name, "", 1);
    p.AddPrice(0, "Coins", coins, "", std::to_string(coins));
    p.GetPriceByType(0)->SaleCost = saleCoins;
    return p;
}

}  // namespace

TEST(ShopCatalogue, ValidationNamesWhatIsMissing) {
    ShopController shop;
    // A category without products still leaves the catalogue empty for Validate.
    shop.GetCategoryOrCreate(2, "Pack", false);
    try {
        shop.Validate();
        FAIL() << "an empty catalogue validated";
    } catch (const Shop::Exceptions::MissingProductsException& e) {
        EXPECT_STREQ(e.what(), "Products are missing or invalid: Products are missing. You can load products in by "
                               "creating a Category and adding Products. Then add to the Shop by calling "
                               "ShopLoader.AddCategory().");
    }
    shop.GetCategoryOrCreate(2, "Pack", false).AddProduct(priced(1, "Bronze Pack", 100, 75));
    // The product is priced in type 0 and this handler serves type 3, so validation goes on
    // failing, now for the handler instead of the products.
    shop.RegisterProductHandler(ProductHandler::StorePurchaser, std::make_shared<NullHandler>(), {3});
    EXPECT_THROW(shop.Validate(), Shop::Exceptions::MissingHanderException);
    shop.RegisterProductHandler(ProductHandler::Purchaser, std::make_shared<NullHandler>(), {1, 0});
    EXPECT_NO_THROW(shop.Validate());
}

TEST(ShopCatalogue, CategoriesKeepTheirIdAndProductsTheirOrder) {
    ShopController shop;
    auto& cosmetics = shop.GetCategoryOrCreate(3, "Cosmetics", false);
    cosmetics.AddProduct(priced(1001, "Kit 1", 50, 0));
    cosmetics.AddProduct(priced(1002, "Kit 2", 80, 0));
    // The name finds the category. The differing ID 5 is ignored: the category keeps ID 3, and its
    // products carry 3 too.
    auto& again = shop.GetCategoryOrCreate(5, "Cosmetics", false);
    EXPECT_EQ(again.ID, 3);
    EXPECT_EQ(again.Products.size(), 2u);
    EXPECT_EQ(again.Products[1].CategoryID, 3);
    // With true as the last argument the existing category comes back emptied, so this check has
    // to follow those that read its products.
    EXPECT_EQ(shop.GetCategoryOrCreate(5, "Cosmetics", true).Products.size(), 0u);
    EXPECT_TRUE(shop.GetProductsByCategoryName("Nothing").empty());
}

TEST(ShopCatalogue, TheSalePriceCountsOnlyWhileOnSale) {
    struct Case {
        std::int64_t cost, sale;
        bool onSale;
        std::int64_t charged;
    };
    // The last case has a sale price of 0 and charges 0: zero is a real price here and does not
    // fall back to the normal cost of 250.
    const Case cases[] = {{250, 187, false, 250}, {250, 187, true, 187}, {250, 0, true, 0}};
    for (const auto& c : cases) {
        Product p = priced(2, "Silver Pack", c.cost, c.sale);
        p.SetSale(c.onSale);
        EXPECT_EQ(p.GetCostByType(0), c.charged);
        EXPECT_EQ(p.GetCostByType(1), 0); // no cash price
        p.GetPriceByType(0)->CostsByDivision = std::vector<std::int64_t>{10, 20, 30};
        // Divisions index the list from 0, so division 2 reads the third entry, 30.
        EXPECT_EQ(p.GetCostByTypeAndDivision(0, 2), 30); // division prices ignore the sale
    }
}

TEST(ShopCatalogue, AvailabilityNeedsBothEndsOfItsWindow) {
    const DateTime now = *DateTime::ParseIso8601("2026-12-31T12:00:00Z");
    Product p = priced(1, "Offer", 10, 0);
    p.Available = true;
    // With neither end of the window set, the Available flag decides alone.
    EXPECT_TRUE(p.IsAvailable(now));
    p.AvailableFrom = *DateTime::ParseIso8601("2026-12-01T00:00:00Z");
    EXPECT_FALSE(p.IsAvailable(now)); // a start with no end
    p.AvailableUntil = *DateTime::ParseIso8601("2027-01-01T00:00:00Z");
    EXPECT_TRUE(p.IsAvailable(now));
    // The window closed one second before now, so the product is gone although its flag is still
    // true.
    p.AvailableUntil = *DateTime::ParseIso8601("2026-12-31T11:59:59Z");
    EXPECT_FALSE(p.IsAvailable(now));
}

TEST(ShopCatalogue, HandlersResolveThroughTheirCurrencyTypes) {
    ShopController shop;
    auto purchaser = std::make_shared<NullHandler>();
    auto store = std::make_shared<NullHandler>();
    shop.RegisterProductHandler(ProductHandler::Purchaser, purchaser, {1, 0});
    shop.RegisterProductHandler(ProductHandler::StorePurchaser, store, {3});
    // The refused registration leaves the earlier ones as they were: the lookups below still give
    // type 0 to the purchaser and type 3 to the store.
    EXPECT_THROW(shop.RegisterProductHandler(ProductHandler::StorePurchaser, store, {0}), std::invalid_argument);
    EXPECT_EQ(shop.GetProductHandlerByCurrencyType(0), purchaser.get());
    EXPECT_EQ(shop.GetProductHandlerByCurrencyType(2), nullptr);
    // Removing the handler kind once clears both currency types it was registered for, and leaves
    // type 3 alone.
    shop.RemoveProductHandler(ProductHandler::Purchaser);
    EXPECT_EQ(shop.GetProductHandlerByCurrencyType(0), nullptr);
    EXPECT_EQ(shop.GetProductHandlerByCurrencyType(1), nullptr);
    EXPECT_EQ(shop.GetProductHandlerByCurrencyType(3), store.get());
}

TEST(ShopCatalogue, MarkingAProductOutsideTheCatalogueChangesNothing) {
    ErrorLog log;
    ShopController shop;
    shop.GetCategoryOrCreate(2, "Pack", false).AddProduct(priced(7, "Gold Pack", 500, 0));
    Product stray = priced(7, "Gold Pack", 500, 0);
    // The copy has the ID of a real product but names a category the catalogue does not hold.
    // Marking through the pointer therefore finds nothing and logs an error, while marking by ID 7
    // below finds the real one.
    stray.CategoryID = 9;
    shop.ProductPurchased(&stray);
    EXPECT_FALSE(shop.GetProductByID(7)->Purchased);
    EXPECT_TRUE(log.mentions("Product with id 7 null on purchase"));
    shop.ProductPurchased(7);
    EXPECT_TRUE(shop.GetProductByID(7)->Purchased);
    EXPECT_EQ(shop.GetProductByName("Gold Pack")->ID, 7);
    EXPECT_EQ(shop.GetProductByExternalID("ext_Gold Pack")->ID, 7);
}
