#pragma once
// The purchase handler of the two in-game currencies: buys a cosmetic or a
// pack through their backend requests and anything else (season-pass
// products) by the direct purchase post, and ends each purchase on the shop
// bus. The backend prices every purchase; what is sent is what is bought,
// never what it costs.
//
// Every purchase ends: a request its own checks refuse, a reply that
// reports no success and a failed exchange all end in PurchaseError with
// the reason, and the error listener a request registers on the app bus is
// removed again when the request ends either way.
#include "app/backend/ServerCallBase.h"
#include "economy/shop/ShopController.h"

#include <functional>
#include <list>
#include <memory>

namespace GVX {

class ShopLoader;

class ServerPurchaser : public Shop::IProductHandler {
public:
    using Send = std::function<void(const std::shared_ptr<ServerCallBase>&)>;

    // `send` starts a request object (the app's request controller).
    ServerPurchaser(ShopLoader& loader, EventManager& appBus, Send send);
    ~ServerPurchaser() override;

    EventManager& Events;
    Shop::ShopController& Controller;

    void Run(const Shop::Product& product, const std::any& purchaseData, bool onSale) override;

    // Purchases whose request has not ended (a failed one's retry is the
    // failure modal's, and ends through the request's callback).
    std::size_t InFlight() const { return pending_.size(); }

private:
    struct Pending;
    void runRequest(const std::shared_ptr<Pending>& pending, const std::shared_ptr<ServerCallBase>& request);
    void directPost(const Shop::Product& product, std::int32_t currencyType, bool onSale);
    void finish(Pending* pending);

    EventManager& appBus_;
    Send send_;
    std::list<std::shared_ptr<Pending>> pending_;
};

}  // namespace GVX
