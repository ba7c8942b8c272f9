#pragma once
// The purchase handler of real money: a coin or cash bundle is bought from
// the local in-app store stand-in, which answers a receipt signed with its
// own key, and the receipt goes to the backend with the direct purchase;
// the backend verifies it and grants the bundle, and the account takes the
// balances it answers. The client decides nothing: it relays the store's
// receipt as it got it.
//
// Every purchase ends once on the shop bus: the store's refusal, a store
// that cannot be reached, the backend's refusal and a failed exchange end
// in PurchaseError with the reason.
#include "app/events/EventManager.h"
#include "economy/shop/ShopController.h"

#include <memory>
#include <string>

namespace GVX {

class ShopLoader;

class StorePurchaser : public Shop::IProductHandler {
public:
    // `storeAddress`: the stand-in's base address ("http://127.0.0.1:PORT/").
    StorePurchaser(ShopLoader& loader, std::string storeAddress);

    void Run(const Shop::Product& product, const std::any& purchaseData, bool onSale) override;

private:
    void buyWithReceipt(const Shop::Product& product, std::int32_t currencyType, const std::string& receipt);
    void fail(const Shop::Product& product, const std::string& reason);

    EventManager& events_;
    std::string store_;
    // Gone with the purchaser: answers arriving later find it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GVX
