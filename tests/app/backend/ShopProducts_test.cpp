// The shop products reply: each "data" key lands in its category (cosmetic
// types and whole numbers in "Cosmetics"), unknown keys are logged and
// skipped, a repeated fetch adds to the lists, and the keys are taken in
// the order of their names.
#include "app/backend/requests/GetUpdatedShopProducts.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(ShopProducts, KeysLandInTheirCategoriesInTheOrderOfTheirNames) {
    GVX::GetUpdatedShopProducts::Categories.clear();
    GVX::GetUpdatedShopProducts request;
    const json reply = json::parse(R"({"data": {"pack": [{"id": 1}], "Pack": [{"id": 2}], "kit": [{"id": 3}],
                                                "7": [{"id": 4}], "Cash": [{"id": 5}], "Gems": [{"id": 6}]}})");
    ErrorLog log;
    request.ServerCallBack(reply);
    const auto& categories = GVX::GetUpdatedShopProducts::Categories;
    EXPECT_EQ(categories.size(), 3u);
    // "Pack" comes before "pack" by name, whatever the reply's order.
    EXPECT_EQ(json(categories.at("Pack")), json::parse(R"([{"id": 2}, {"id": 1}])"));
    EXPECT_EQ(json(categories.at("Cosmetics")), json::parse(R"([{"id": 4}, {"id": 3}])"));
    EXPECT_EQ(json(categories.at("Cash")), json::parse(R"([{"id": 5}])"));
    EXPECT_TRUE(log.mentions("Product category 'Gems' from server, not found in clientside supported cosmetics types."));
    request.ServerCallBack(json::parse(R"({"data": {"Cash": [{"id": 8}]}})"));
    EXPECT_EQ(categories.at("Cash").size(), 2u);
    GVX::GetUpdatedShopProducts::Categories.clear();
}

}  // namespace
