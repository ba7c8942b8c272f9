/*
 * Completes the training facility upgrade: Validate checks the level and whether an upgrade can
 * run now, the request adds no fields of its own, and the reply supplies the new credits, timer
 * and level.
 */
#include "app/backend/requests/CompleteTrainingUpgrade.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ServerCallServices.h"
#include "app/json/JsonFields.h"

namespace GVX {

CompleteTrainingUpgrade::CompleteTrainingUpgrade(std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::gvx_CompleteTrainingFacilityUpgrade;
    PostCallbackEvent = std::move(event);
}

void CompleteTrainingUpgrade::Validate() {
    ServerCallBase::Validate();
    GVXAccount account;
    // Level 9 may still go up; level 10 is the top and is refused before the timing is considered.
    if (account.TrainingFacilityLevel() >= 10) throw ServerCallException("Training already at max level");
    if (!account.CanRunTrainingFacilityUpgrade()) throw ServerCallException("Cannot upgrade at this time");
}

void CompleteTrainingUpgrade::SetupServerCall() {
    ServerCallBase::SetupServerCall();
}

void CompleteTrainingUpgrade::ServerCallBack(const json& reply) {
    GVXAccount account;
    // Each value is read with at, which throws if the key is missing, so the credits may already
    // be stored when a later key fails.
    account.UpdatePremiumCurrency(Json::ReadInteger<std::int64_t>(reply.at("updatedCredits")));
    account.SetTrainingFacilityTimer(Json::ReadInteger<std::int64_t>(reply.at("updatedTrainingFacilityUpgradeTime")));
    account.SetTrainingFacilityLevel(Json::ReadInteger<std::int32_t>(reply.at("updatedTrainingFacilityLevel")));
    ServerCallServices::CancelNotification(101);
}

}  // namespace GVX
