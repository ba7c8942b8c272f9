/*
 * Sends a pack purchase: Validate rejects a negative pack ID, SetupServerCall adds both stored
 * values to the post data, and ServerCallBack applies the pack result before returning the whole
 * reply.
 */
#include "app/backend/requests/BuyPack.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"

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
    // The pack ID goes in as text, 7 as "7", while the purchase type is added as an integer.
    postData->Add("packID", std::to_string(PackID));
    postData->Add("purchaseType", PurchaseType);
    ServerCallBase::SetupServerCall();
}

void BuyPack::MakeAjaxRequest() { PostReportingRefusals(); }

std::any BuyPack::ServerCallBack(const json& reply) {
    ReplyApplication::ApplyPackResult(reply);
    return reply;
}

}  // namespace GVX
