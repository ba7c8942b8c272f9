/*
 * Buys an item with its own form of the POST, which keeps the reason for a failure so that it can
 * be reported at the end. A success runs the optional delegate and then the analytics event, as in
 * the other POST flavours, and the reply's items go through ReplyApplication.
 */
#include "app/backend/requests/BuyCosmetic.h"

#include "app/account/GVXAccount.h"
#include "app/backend/ReplyApplication.h"

namespace GVX {

void BuyCosmetic::MakeAjaxRequest() {
    auto self = std::static_pointer_cast<BuyCosmetic>(shared_from_this());
    auto ajax = ajaxRequest;
    auto body = postData;
    // One callback learns the reason and a later one reports it, so both share this string. If it
    // is still empty, the general text is used.
    auto failure = std::make_shared<std::string>();
    ajax->PostAsyncGVX(
        *body, AjaxRequest::DataTitles::gvx_BuyNonIapItem, [self](const json& reply) { self->ServerCallBack(reply); },
        [failure](const HttpOutcome& outcome) {
            *failure = AjaxRequest::FailureMessage(outcome, AjaxRequest::TitleName(AjaxRequest::DataTitles::gvx_BuyNonIapItem));
        },
        [self, ajax, body, failure](bool ok) {
            if (ok) {
                if (self->PostSerCallDel) self->PostSerCallDel();
                self->OnFirebaseEvent();
                return;
            }
            // One report: the listeners hear the failure and the modal shows
            // the backend's reason (or the exchange's), with a retry.
            self->EmitServerErrorDel(failure->empty() ? std::string("Failed Server Call") : *failure);
        },
        [self, ajax, body](std::exception_ptr) { self->EndWithoutDelivery(); });
}

BuyCosmetic::BuyCosmetic(nlohmann::json product, std::int32_t purchaseType, std::function<void()> action) {
    dataTitle = AjaxRequest::DataTitles::buyNonIapItem;
    Product = std::move(product);
    PurchaseType = purchaseType;
    PostSerCallDel = std::move(action);
    // MakeAjaxRequest here neither shows nor hides the spinner, and the flag agrees with that.
    showLoadingSpinner = false;
}

void BuyCosmetic::Validate() {
    ServerCallBase::Validate();
    // A product without an ID reads as -1 and is refused, while 0 passes.
    if (Product.value("ID", -1) < 0) throw ServerCallException("Product ID cannot be less than 0");
}

void BuyCosmetic::SetupServerCall() {
    postData->Add("productType", Product.value("Type", std::string()));
    postData->Add("productID", Product.value("ID", -1));
    postData->Add("purchaseType", PurchaseType);
    ServerCallBase::SetupServerCall();
}

void BuyCosmetic::ServerCallBack(const json& reply) {
    ReplyApplication::UpdateItems(reply);
}

}  // namespace GVX
