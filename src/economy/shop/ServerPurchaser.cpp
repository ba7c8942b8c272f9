/*
 * Buys shop products through the backend and reports the outcome as PurchaseComplete or
 * PurchaseError on Events. Run picks the path by the product's category: 3 sends BuyCosmetic, 2
 * sends BuyPack, and the others are posted directly. The two request paths keep a Pending in
 * pending_ and an error listener on the app bus until finish removes both. The direct post needs
 * neither, since its own callbacks carry the outcome.
 */
#include "economy/shop/ServerPurchaser.h"

#include "app/backend/ReplyApplication.h"
#include "app/backend/requests/BuyCosmetic.h"
#include "app/backend/requests/BuyPack.h"
#include "economy/shop/ShopEvents.h"
#include "economy/shop/ShopLoader.h"
#include "platform/Debug.h"

namespace GVX {

using nlohmann::json;

// One purchase in flight: its product, currency and request, and the error
// listener it holds on the app bus while the request runs.
struct ServerPurchaser::Pending {
    ServerPurchaser* owner = nullptr;
    Shop::Product product;
    std::int32_t currencyType = 0;
    // Weak because the request's callback holds this object by shared pointer; a strong pointer
    // back would keep both alive for good.
    std::weak_ptr<ServerCallBase> request;
    bool listening = false;

    void onServerCallError(const ServerCallError& e) {
        // The bus delivers errors of other calls as well, so only the one for this request counts.
        if (e.ServerCall != request.lock()) return;
        // The framework drops this listener after the error; a retry from
        // the failure modal registers nothing again, so its success still
        // ends in PurchaseComplete through the request's callback.
        listening = false;
        // Copied before finish takes this purchase out of the owner's list.
        const auto keep = product;
        owner->finish(this);
        owner->Events.Emit(Shop::Events::PurchaseError(keep, std::string()));
    }
};

ServerPurchaser::ServerPurchaser(ShopLoader& loader, EventManager& appBus, Send send)
    : Events(loader.Events), Controller(loader.Controller), appBus_(appBus), send_(std::move(send)) {}

ServerPurchaser::~ServerPurchaser() {
    // The delegates point at the Pending objects, so they are removed before the list lets go of
    // those.
    for (auto& pending : pending_)
        if (pending->listening)
            appBus_.RemoveListener(EventDelegate<ServerCallError>(pending.get(), &Pending::onServerCallError));
}

void ServerPurchaser::finish(Pending* pending) {
    // After a server error the flag is already down, and only the list entry is left to remove.
    if (pending->listening) {
        pending->listening = false;
        appBus_.RemoveListener(EventDelegate<ServerCallError>(pending, &Pending::onServerCallError));
    }
    // Finding no match is fine: when a retry succeeds after an error, finish runs a second time
    // for the same purchase.
    pending_.remove_if([&](const auto& p) { return p.get() == pending; });
}

void ServerPurchaser::runRequest(const std::shared_ptr<Pending>& pending, const std::shared_ptr<ServerCallBase>& request) {
    pending->request = request;
    // Registered before sending, so that an error raised during the send is heard. The flag goes
    // up before it too, because finish may run inside send_.
    request->AddServerErrorListener(appBus_, EventDelegate<ServerCallError>(pending.get(), &Pending::onServerCallError));
    pending->listening = true;
    try {
        send_(request);
    } catch (const ServerCallException& refused) {
        // Refused by its own checks: nothing was sent, and the purchase ends here.
        const auto product = pending->product;
        finish(pending.get());
        Events.Emit(Shop::Events::PurchaseError(product, refused.Reason()));
    }
}

void ServerPurchaser::Run(const Shop::Product& product, const std::any& purchaseData, bool onSale) {
    // The pointer form of any_cast gives null, not an exception, when the type differs. The match
    // is exact: data holding a std::int64_t, or nothing at all, ends as currency type 0.
    const auto* currency = std::any_cast<std::int32_t>(&purchaseData);
    const std::int32_t currencyType = currency ? *currency : 0;
    auto pending = std::make_shared<Pending>();
    pending->owner = this;
    pending->product = product;
    pending->currencyType = currencyType;
    // onSale reaches the backend only through the default branch; the two request classes are not
    // given it.
    switch (product.CategoryID) {
    case 3: {
        // Listed before the request runs, so the destructor can find its listener and finish can
        // remove it.
        pending_.push_back(pending);
        auto request = std::make_shared<BuyCosmetic>(json{{"ID", product.ID}, {"Type", product.Type}}, currencyType,
                                                     [this, pending, product, currencyType] {
                                                         // The purchase is taken off the list before the
                                                         // event goes out, so listeners run with its
                                                         // bookkeeping already done.
                                                         finish(pending.get());
                                                         Events.Emit(Shop::Events::PurchaseComplete(product, currencyType));
                                                     });
        runRequest(pending, request);
        return;
    }
    case 2: {
        pending_.push_back(pending);
        auto request = std::make_shared<BuyPack>(product.ID, currencyType, [this, pending, product, currencyType](const std::any& result) {
            finish(pending.get());
            // The result is handed on only when it holds JSON; otherwise the event carries an
            // empty std::any.
            const json* reply = std::any_cast<json>(&result);
            Events.Emit(Shop::Events::PurchaseComplete(product, currencyType, reply ? std::any(*reply) : std::any()));
        });
        runRequest(pending, request);
        return;
    }
    default: directPost(product, currencyType, onSale); return;
    }
}

void ServerPurchaser::directPost(const Shop::Product& product, std::int32_t currencyType, bool onSale) {
    // Shared because the callbacks run after this function may have returned; the outcome callback
    // captures the request and the body to keep them alive until then.
    auto ajax = std::make_shared<AjaxRequest>();
    auto body = std::make_shared<PostData>();
    body->Add("productType", product.Type);
    body->Add("productID", product.ID);
    body->Add("purchaseType", currencyType);
    body->Add("onSale", onSale);
    // Carries the reply between callbacks: the data callback fills it, and the outcome callback
    // reads it.
    auto reply = std::make_shared<json>();
    ajax->PostAsyncGVXData(
        *body, AjaxRequest::DataTitles::gvx_BuyNonIapItem, [reply](const json& r) { *reply = r; },
        [](const HttpOutcome& outcome) { Debug::LogError("Purchase failed: " + outcome.error + " " + outcome.body); },
        [this, ajax, body, reply, product, currencyType](const DataFromServerOpts& outcome) {
            if (outcome.Success) {
                // The reply is applied before the event is emitted, so listeners to
                // PurchaseComplete run after the update.
                ReplyApplication::UpdateItems(*reply);
                Events.Emit(Shop::Events::PurchaseComplete(product, currencyType, std::any(*reply)));
                return;
            }
            // A reply that reports no success is a failure, with the backend's reason.
            const std::string reason = outcome.ErrorMessage.value_or(std::string());
            Debug::LogError("Purchase of " + product.Name + " refused: " + reason);
            Events.Emit(Shop::Events::PurchaseError(product, reason));
        },
        [this, product](std::exception_ptr) {
            // The buyer's side gets a fixed text here; the exception itself is not passed on.
            Events.Emit(Shop::Events::PurchaseError(product, std::string("the purchase reply could not be applied")));
        });
}

}  // namespace GVX
