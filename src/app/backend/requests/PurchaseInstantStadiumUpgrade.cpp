/*
 * Checks the credits, sends the price with the chosen pieces and level, and writes the returned
 * balance and pieces to the account.
 */
#include "app/backend/requests/PurchaseInstantStadiumUpgrade.h"

#include "app/account/GVXAccount.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/json/JsonFields.h"

namespace GVX {

PurchaseInstantStadiumUpgrade::PurchaseInstantStadiumUpgrade(std::int32_t creditCost, std::vector<std::int32_t> upgradePieces,
                                                             std::int32_t upgradeLevel, std::function<void()> callback) {
    CreditCost = creditCost;
    UpgradePieces = std::move(upgradePieces);
    UpgradeLevel = upgradeLevel;
    PostSerCallDel = std::move(callback);
}

void PurchaseInstantStadiumUpgrade::Validate() {
    // Tested ahead of the common check, so a user short of credits gets the funds modal first. A
    // balance equal to the cost passes; 90 against 100 gives -10 and is refused.
    if (GVXAccount().PremiumCurrency() - CreditCost < 0) {
        Events().Emit(InsufficentFundsModalOpts(InsufficentFundsModalOpts::Currency::Coins));
        throw ServerCallException("Insufficient funds");
    }
    ServerCallBase::Validate();
}

void PurchaseInstantStadiumUpgrade::SetupServerCall() {
    // The price goes out as a string holding JSON, not as a nested object: a cost of 100 becomes
    // the text of an object with "Credits" set to 100.
    postData->Add("itemprice", nlohmann::ordered_json{{"Credits", CreditCost}}.dump(2));
    postData->Add("upgradespieces", UpgradePieces);
    postData->Add("upgradelevel", UpgradeLevel);
    ServerCallBase::SetupServerCall();
}

void PurchaseInstantStadiumUpgrade::ServerCallBack(const json& reply) {
    GVXAccount account;
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(reply.at("updatedCredits")));
    auto stadium = account.Stadium();
    // The pieces are read into a copy of the stadium, which takes effect only through SetStadium.
    Json::Read(reply.at("upgradedStadiumPieces"), stadium.StadiumPieces);
    account.SetStadium(stadium);
    ServerCallServices::CancelNotification(102);
}

}  // namespace GVX
