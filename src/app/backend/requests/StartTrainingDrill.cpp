/*
 * Posts a player, a slot and a drill type, then replaces the account's training with the one in
 * the reply and applies the objective updates it carries.
 */
#include "app/backend/requests/StartTrainingDrill.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/json/JsonFields.h"

namespace GVX {

StartTrainingDrill::StartTrainingDrill(std::int32_t playerID, std::int32_t trainingSlotID, std::int32_t drillType, std::shared_ptr<EventBase> event) {
    dataTitle = AjaxRequest::DataTitles::StartTrainingDrill;
    // The parameters hide fields of the same name, so `this->` is needed to reach the fields.
    this->playerID = playerID;
    this->trainingSlotID = trainingSlotID;
    this->drillType = drillType;
    PostCallbackEvent = std::move(event);
    SetFireBaseEventParams("trainingStarted");
}

void StartTrainingDrill::SetupServerCall() {
    postData->Add("playerId", playerID);
    postData->Add("trainingSlotId", trainingSlotID);
    postData->Add("drillType", drillType);
    ServerCallBase::SetupServerCall();
}

void StartTrainingDrill::ServerCallBack(const json& reply) {
    GVXAccount account;
    // Starts from a fresh record rather than the account's, so nothing is patched into the old
    // training. A reply without GVX_Training throws before the account is changed.
    Training training;
    Json::Read(reply.at("GVX_Training"), training);
    account.SetTraining(training);
    ReplyApplication::ApplyObjectiveUpdates(reply, Events());
}

}  // namespace GVX
