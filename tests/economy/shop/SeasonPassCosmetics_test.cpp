// A season-pass purchase reply's owned cosmetic lists: each list the reply
// holds under "updatedData" replaces the account's list of the same key, the
// pitch styles too, and the lists it does not hold stay as they were.
#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/json/JsonFields.h"
#include "economy/shop/ShopLoader.h"

#include <gtest/gtest.h>

using nlohmann::json;

TEST(SeasonPassCosmetics, EachListTheReplyHoldsReplacesTheAccountsAndNoOther) {
    const json base = {{"Cosmetics_Kits", {1}},
                       {"Cosmetics_Badges", {1}},
                       {"Cosmetics_Banners", {1}},
                       {"Cosmetics_StadiumSeats", {1}},
                       {"Cosmetics_StadiumCornerFlags", {1}},
                       {"Cosmetics_StadiumPitchStyles", {1}}};
    for (const auto& [key, unusedValue] : base.items()) {
        SCOPED_TRACE(key);
        CustomerDataController::Instance().LoadCustomerRecord({{"userdata", base}});
        GVX::EventManager bus;
        GVX::ShopLoader loader(bus);
        loader.UpdateBattlePass({{"updatedData", {{key, {1, 4}}}}});
        const json after = json::parse(GVX::Json::Write(CustomerDataController::Instance().CustomerDataHolder->Userdata).dump());
        for (const auto& [other, list] : base.items())
            EXPECT_EQ(after[other], other == key ? json({1, 4}) : json({1})) << other;
    }
}
