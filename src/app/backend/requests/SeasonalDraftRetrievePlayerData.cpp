/*
 * Posts the request itself instead of using the base class's exchange, registers the returned
 * player records, then passes them to Callback. A result holding a ServerFailObject becomes a
 * toast, and an empty result is dropped without a call. Both the result and the exception handler
 * finish with EndFirstExchange.
 */
#include "app/backend/requests/SeasonalDraftRetrievePlayerData.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallServices.h"

namespace GVX {

void SeasonalDraftRetrievePlayerData::MakeAjaxRequest() {
    // The object must be owned by a shared_ptr, or shared_from_this throws. The handlers capture
    // this pointer, which keeps the request alive until its answer arrives.
    auto self = std::static_pointer_cast<SeasonalDraftRetrievePlayerData>(shared_from_this());
    auto ajax = ajaxRequest;
    auto body = postData;
    if (showLoadingSpinner) ServerCallServices::ShowSpinner();
    ajax->PostAsyncGVXDataCallback(
        *body, dataTitle, [self](const json& reply) { return self->ServerCallBack(reply); },
        [self, ajax, body](std::any result) {
            if (result.type() == typeid(ServerFailObject))
                ServerCallServices::ShowToast(std::any_cast<const ServerFailObject&>(result).ErrorMsg);
            else if (result.has_value() && self->Callback)
                self->Callback(result);
            self->EndFirstExchange();
        },
        [self, ajax, body](std::exception_ptr) { self->EndFirstExchange(); });
}

SeasonalDraftRetrievePlayerData::SeasonalDraftRetrievePlayerData(std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::seasonDraftRetrievePlayerData;
    Callback = std::move(callback);
}

void SeasonalDraftRetrievePlayerData::SetupServerCall() {
    
    ServerCallBase::SetupServerCall();
}

std::any SeasonalDraftRetrievePlayerData::ServerCallBack(const json& reply) {
    const auto& records = reply.at("draftPlayerData");
    ReplyApplication::RegisterPlayerData(records);
    // The result holds its own copy of the records, so it does not depend on how long the reply
    // lives.
    return records;
}

}  // namespace GVX
