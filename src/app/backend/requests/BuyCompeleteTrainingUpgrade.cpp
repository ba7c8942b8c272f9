/*
 * Asks the backend to finish the upgrade at once and applies the credits, timer and level from its
 * reply. The local account serves for the checks before sending; the new balance is taken from the
 * reply, not worked out from CreditsCost.
 */
#include "app/backend/requests/BuyCompeleteTrainingUpgrade.h"

#include "app/account/GVXAccount.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallServices.h"
#include "app/json/JsonFields.h"

namespace GVX {

BuyCompeleteTrainingUpgrade::BuyCompeleteTrainingUpgrade(std::int64_t creditsCost, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_CompleteTrainingFacilityUpgrade;
    CreditsCost = creditsCost;
    PostCallbackEvent = std::move(event);
}

void BuyCompeleteTrainingUpgrade::Validate() {
    ServerCallBase::Validate();
    GVXAccount account;
    if (account.TrainingFacilityLevel() >= 10) throw ServerCallException("Training already at max level");
    // Exact funds are enough: with 50 held, a cost of 50 passes and 51 is refused.
    if (account.PremiumCurrency() - CreditsCost < 0) {
        // Must come before the throw, which leaves the method.
        Events().Emit(InsufficentFundsModalOpts(InsufficentFundsModalOpts::Currency::Coins));
        throw ServerCallException("Insufficient funds");
    }
}

void BuyCompeleteTrainingUpgrade::SetupServerCall() {
    postData->Add("instantfinish", true);
    ServerCallBase::SetupServerCall();
}

void BuyCompeleteTrainingUpgrade::ServerCallBack(const json& reply) {
    GVXAccount account;
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(reply.at("updatedCredits")));
    account.SetTrainingFacilityTimer(Json::ReadInteger<std::int64_t>(reply.at("updatedTrainingFacilityUpgradeTime")));
    account.SetTrainingFacilityLevel(Json::ReadInteger<std::int32_t>(reply.at("updatedTrainingFacilityLevel")));
    // The upgrade is finished, so its scheduled notification would be out of date.
    ServerCallServices::CancelNotification(101);
}

}  // namespace GVX
