#include "app/backend/requests/BuyPack.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"
#include "app/backend/ServerCallServices.h"

namespace GVX {

BuyPack::BuyPack(std::int32_t packID, std::int32_t purchaseType, std::function<void(const std::any&)> callback) {
    dataTitle = AjaxRequest::DataTitles::buyPack;
    PackID = packID;
    PurchaseType = purchaseType;
    UpdateUICallback = std::move(callback);
}

void BuyPack::Validate() {
    ServerCallBase::Validate();
    if (PackID < 0) throw ServerCallException("Pack ID cannot be less than 0");
}

void BuyPack::SetupServerCall() {
    postData->Add("packID", std::to_string(PackID));
    postData->Add("purchaseType", PurchaseType);
    ServerCallBase::SetupServerCall();
}

void BuyPack::MakeAjaxRequest() {
    auto self = std::static_pointer_cast<BuyPack>(shared_from_this());
    auto ajax = ajaxRequest;
    auto body = postData;
    auto result = std::make_shared<std::any>();
    if (showLoadingSpinner) ServerCallServices::ShowSpinner();
    ajax->PostAsyncGVXData(
        *body, dataTitle, [self, result](const json& reply) { *result = self->ServerCallBack(reply); }, {},
        [self, ajax, body, result](const DataFromServerOpts& outcome) {
            if (!outcome.Success) {
                self->EmitServerErrorDel(outcome.ErrorMessage.value_or("Failed Server Call"));
                return;
            }
            if (self->showLoadingSpinner) ServerCallServices::HideSpinner();
            if (self->UpdateUICallback) self->UpdateUICallback(*result);
            self->OnFirebaseEvent();
        },
        [self, ajax, body](std::exception_ptr) { self->EmitServerErrorDel("Failed Server Call"); });
}

std::any BuyPack::ServerCallBack(const json& reply) {
    ReplyApplication::ApplyPackResult(reply);
    return reply;
}

}  // namespace GVX
