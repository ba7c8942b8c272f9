/*
 * Buys a product in two exchanges: the store is asked for a receipt on a background thread, then
 * the backend is sent that receipt. Results are handled only while the purchaser still exists,
 * which the callbacks learn from a weak pointer to alive_. Success updates the account and emits
 * PurchaseComplete; failures go through fail, which logs and emits PurchaseError on the loader's
 * bus. The bus is held by reference, so the loader must outlive the purchaser.
 */
#include "economy/shop/StorePurchaser.h"

#include "app/backend/AjaxRequest.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "app/backend/MainLoop.h"
#include "app/backend/ReplyApplication.h"
#include "economy/shop/ShopEvents.h"
#include "economy/shop/ShopLoader.h"
#include "platform/Debug.h"

namespace GVX {

using nlohmann::json;

StorePurchaser::StorePurchaser(ShopLoader& loader, std::string storeAddress)
    : events_(loader.Events), store_(std::move(storeAddress)) {
    // Run appends "purchase" directly, so "host" becomes "host/" and gives "host/purchase". An
    // empty address stays empty.
    if (!store_.empty() && store_.back() != '/') store_ += '/';
}

void StorePurchaser::fail(const Shop::Product& product, const std::string& reason) {
    Debug::LogError("Store purchase of " + product.Name + " failed: " + reason);
    events_.Emit(Shop::Events::PurchaseError(product, reason));
}

void StorePurchaser::Run(const Shop::Product& product, const std::any& purchaseData, bool) {
    // The pointer form of any_cast yields null instead of throwing when the data holds another
    // type; the currency type then falls back to 3.
    const auto* currency = std::any_cast<std::int32_t>(&purchaseData);
    const std::int32_t currencyType = currency ? *currency : 3;
    const auto user = FirebaseControllerAuthentication::CurrentUser();
    if (!user) return fail(product, "nobody is signed in");
    if (product.ExternalIdentifier.empty()) return fail(product, "the product has no store identifier");
    HttpRequest request;
    request.method = "POST";
    request.url = store_ + "purchase";
    request.body = json{{"userId", user->uid}, {"productId", product.ExternalIdentifier}}.dump();
    request.headers = {{"Content-Type", "application/json"}};
    request.timeout = std::chrono::seconds(15);
    std::weak_ptr<int> alive = alive_;
    // The worker uses only its own copies. The captured this is not dereferenced until the posted
    // task has found alive unexpired on the main loop.
    HttpExchange::RunInBackground([this, alive, request, product, currencyType] {
        HttpOutcome outcome = HttpExchange::Perform(request);
        MainLoop::Instance().Post([this, alive, outcome = std::move(outcome), product, currencyType] {
            if (alive.expired()) return;
            // With exceptions turned off, a malformed body parses to a discarded value, which
            // fails is_object below and is treated as a refusal.
            const json reply = json::parse(outcome.body, nullptr, false);
            if (!outcome.error.empty() || !reply.is_object() || !reply.value("receipt", json()).is_string()) {
                // The store's own error text wins over the transport error. With neither, as for
                // an empty JSON object, the reason is "no receipt".
                std::string why = reply.is_object() && reply.value("error", json()).is_string()
                                      ? reply["error"].get<std::string>()
                                      : outcome.error.empty() ? std::string("no receipt") : outcome.error;
                return fail(product, "the store refused: " + why);
            }
            buyWithReceipt(product, currencyType, reply["receipt"].get<std::string>());
        });
    });
}

void StorePurchaser::buyWithReceipt(const Shop::Product& product, std::int32_t currencyType, const std::string& receipt) {
    // The request, its body and the reply are shared with the completion callback, which keeps
    // them alive after this function returns.
    auto ajax = std::make_shared<AjaxRequest>();
    auto body = std::make_shared<PostData>();
    body->Add("productType", product.Type);
    body->Add("productID", product.ID);
    body->Add("purchaseType", currencyType);
    body->Add("receipt", receipt);
    auto reply = std::make_shared<json>();
    std::weak_ptr<int> alive = alive_;
    ajax->PostAsyncGVXData(
        *body, AjaxRequest::DataTitles::gvx_BuyNonIapItem, [reply](const json& r) { *reply = r; },
        [](const HttpOutcome& outcome) { Debug::LogError("Store purchase failed: " + outcome.error + " " + outcome.body); },
        [this, alive, ajax, body, reply, product, currencyType](const DataFromServerOpts& outcome) {
            if (alive.expired()) return;
            if (outcome.Success) {
                // The account is updated before the event goes out, so listeners to
                // PurchaseComplete already see the new balances.
                ReplyApplication::UpdateItems(*reply);
                events_.Emit(Shop::Events::PurchaseComplete(product, currencyType, std::any(*reply)));
                return;
            }
            fail(product, outcome.ErrorMessage.value_or(std::string("the backend refused the store's receipt")));
        },
        [this, alive, product](std::exception_ptr) {
            if (!alive.expired()) fail(product, "the purchase reply could not be applied");
        });
}

}  // namespace GVX
