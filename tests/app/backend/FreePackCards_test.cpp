// A free pack whose result holds cards: the account is given the cards the
// reveal shows, and its currencies grow by the amounts the pack added.
#include "BackendClientFixture.h"
#include "ScriptedTlsServer.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/OpenFreePack.h"

// The record is loaded from the real backend first, and only then is the client pointed at a
// scripted server that answers the pack request with fixed cards and amounts. The account is
// compared before and after that single request.
TEST_F(BackendClientTest, AFreePacksCardsAreTheAccountsToo) {
    loadCustomerRecord();
    GVX::GVXAccount account;
    const auto cash = account.GVXCash();
    const auto credits = account.PremiumCurrency();
    ASSERT_FALSE(account.HasPlayer(377));
    const json card = {{"PlayerID", 377}, {"PlayerDataID", 377}, {"CardType", 1}, {"GamesPlayed", 0}, {"GoalsScored", 0},
                       {"CleanSheets", 0}, {"Assists", 0},        {"ManOfTheMatch", 0}, {"LastMatchRating", 0.0}};
    // The totals of 999999 disagree with the added amounts on purpose of the check: had they been
    // copied into the account, both balance assertions would fail. Only the 50 added credits may
    // show.
    const json reply = {{"success", true},
                        {"updatedData", {{"FreePackNextAvailable", 4102444800000}, {"GVX_Players", {{"377", card}}},
                                         {"GVX_Cash", 999999}, {"Credits", 999999}}},
                        {"addedItems", {{"FreeCurrency", 0}, {"PremiumCurrency", 50}}}};
    ScriptedTlsServer scripted(*backend, 200, "OK", reply.dump());
    configure([&](GVX::BackendConfig& c) { c.mainBaseAddress = scripted.baseAddress(); });
    // The replaced ping reports an answer at once, so no real connection is timed.
    internet.Ping = [](const std::string&, std::chrono::milliseconds) { return 1; };
    calls.RequestServerCall(std::make_shared<GVX::OpenFreePack>());
    // Having nothing in flight is not enough by itself; the new pack time shows that the reply was
    // applied.
    ASSERT_TRUE(pump([&] { return AjaxRequest::InFlight() == 0 && account.FreePackNextAvailable() == 4102444800000; }));
    EXPECT_TRUE(account.HasPlayer(377));
    EXPECT_EQ(account.GVXCash(), cash);          // no cash added: untouched
    EXPECT_EQ(account.PremiumCurrency(), credits + 50);
}
