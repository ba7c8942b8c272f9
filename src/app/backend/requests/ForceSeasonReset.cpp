/*
 * Posts the reset itself and folds the reply into the customer data. The first handler passes the
 * reply to ServerCallBack, which stores the data and returns the season part; the second judges
 * that result, logs or emits the completion event, and ends the exchange.
 */
#include "app/backend/requests/ForceSeasonReset.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/events/AppEvents.h"
#include "app/json/JsonFields.h"
#include "platform/Debug.h"

namespace GVX {

void ForceSeasonReset::MakeAjaxRequest() {
    // The handlers hold this pointer, so the request outlives the asynchronous post. It must
    // already be owned by a shared_ptr, or shared_from_this throws.
    auto self = std::static_pointer_cast<ForceSeasonReset>(shared_from_this());
    auto ajax = ajaxRequest;
    auto body = postData;
    ajax->PostAsyncGVXDataCallback(
        *body, dataTitle, [self](const json& reply) { return self->ServerCallBack(reply); },
        [self, ajax, body](std::any result) {
            // An empty result counts as a failure, just like a ServerFailObject.
            if (!result.has_value() || result.type() == typeid(ServerFailObject)) {
                Debug::LogError("Failed to force a season reset");
            } else {
                self->Events().Emit(OnCompletedFlowStep(FlowStepCompletedDebug{}));
            }
            self->EndFirstExchange();
        },
        [self, ajax, body](std::exception_ptr) { self->EndFirstExchange(); });
}

ForceSeasonReset::ForceSeasonReset() {
    dataTitle = AjaxRequest::DataTitles::SeasonResetOrvexTempTest;
}

void ForceSeasonReset::SetupServerCall() {
    
    ServerCallBase::SetupServerCall();
}

std::any ForceSeasonReset::ServerCallBack(const json& reply) {
    auto record = std::make_shared<CustomerData>();
    Json::Read(reply, *record);
    auto& controller = CustomerDataController::Instance();
    // Replaces Userdata alone; the holder's other fields stay as they were.
    if (controller.CustomerDataHolder) controller.CustomerDataHolder->Userdata = record->Userdata;
    const auto& reset = reply.at("seasonResetData");
    if (auto it = reset.find("PlayerData"); it != reset.end()) ReplyApplication::RegisterPlayerData(*it);
    // Read into a local first, so a read that throws leaves the previous seasonEndData in place.
    SeasonEndData read;
    Json::Read(reset, read);
    controller.seasonEndData = std::move(read);
    return reset;
}

}  // namespace GVX
