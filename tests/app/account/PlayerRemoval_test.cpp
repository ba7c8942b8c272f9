// Removing owned players (a sale, an exchange): the cards leave the account
// and every training slot that held one of them is emptied, while the other
// players' slots and cards stay as they were.
#include "app/account/GVXAccount.h"
#include "support/FreshStaticData.h"

#include <gtest/gtest.h>

namespace {

using namespace GVX;
using nlohmann::json;

json card(std::int32_t id) { return {{"PlayerID", id}, {"PlayerDataID", 5000 + id}, {"CardType", 1}}; }
json slot(std::int32_t player, std::int32_t state) {
    return {{"PlayerID", player}, {"DrillCompleteTime", 99}, {"DrillType", 2}, {"DrillState", state}, {"DrillLevel", 1}};
}

TEST(PlayerRemoval, EverySlotOfARemovedPlayerIsEmptiedAndTheOthersStay) {
    ResetStaticData();
    CustomerDataController customers;
    GVXAccount account{customers};
    customers.LoadCustomerRecord(json{
        {"Userdata",
         {{"GVX_Players", {{"1", card(1)}, {"2", card(2)}, {"3", card(3)}}},
          {"GVX_Training", {{"Level", 2}, {"TrainingSlots", {slot(1, 1), slot(2, 1), slot(1, 2), json::object()}}}},
          {"UserManagerProfile", json::object()}}}});
    account.RemovePlayersWithID({1, 7});
    EXPECT_EQ(account.Players().count(1), 0u);
    EXPECT_EQ(account.Players().size(), 2u);
    const auto& slots = account.Training().TrainingSlots;
    ASSERT_EQ(slots.size(), 4u);
    // An emptied slot reads as a new one: no player, no drill.
    EXPECT_EQ(slots[0], json::object());
    EXPECT_EQ(slots[1], slot(2, 1));
    EXPECT_EQ(slots[2], json::object());
    EXPECT_EQ(slots[3], json::object());
    EXPECT_EQ(account.Training().Level, 2);
    ResetStaticData();
}

}  // namespace
