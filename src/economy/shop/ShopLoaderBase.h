#pragma once
// The store-neutral purchase pipeline: the catalogue, the shop's own event
// bus, and PurchaseProduct, which validates the catalogue, shows the
// spinner, runs the pre-purchase check on the bus and hands a valid
// purchase to the handler of its currency type. Every purchase ends in
// PurchaseComplete or PurchaseError on the bus; the loader registers first
// for both at construction, so it hears each end before any screen.
#include "app/events/EventManager.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopEvents.h"

#include <cstdint>
#include <functional>

namespace Shop {

class ShopLoaderBase {
public:
    GVX::EventManager Events;
    ShopController Controller;

    // Spinner hooks of the UI shell; headless by default.
    std::function<void()> ShowSpinner = [] {};
    std::function<void()> HideSpinner = [] {};

    ShopLoaderBase();
    virtual ~ShopLoaderBase();
    ShopLoaderBase(const ShopLoaderBase&) = delete;
    ShopLoaderBase& operator=(const ShopLoaderBase&) = delete;

    void Validate() const { Controller.Validate(); }
    void PurchaseProduct(std::int32_t currencyType, const Product& product);
    void PrePurchaseValidated(const Product& product, std::int32_t currencyType, bool valid,
                              std::optional<Events::PrePurchase::FailureReason> reason);
    void Reset() { Controller.Reset(); }
    // Removes the loader's four listeners.
    virtual void Destroy();

    virtual void OnPurchaseInitiated(const Events::PurchaseInitiated& e);
    virtual void OnPrePurchase(const Events::PrePurchase& e);
    virtual void OnPurchaseComplete(const Events::PurchaseComplete& e);
    virtual void OnPurchaseError(const Events::PurchaseError& e);

private:
    // The bus calls these; they pass on to the virtual operations.
    void prePurchase(const Events::PrePurchase& e) { OnPrePurchase(e); }
    void purchaseInitiated(const Events::PurchaseInitiated& e) { OnPurchaseInitiated(e); }
    void purchaseComplete(const Events::PurchaseComplete& e) { OnPurchaseComplete(e); }
    void purchaseError(const Events::PurchaseError& e) { OnPurchaseError(e); }
    bool listening_ = false;
};

}  // namespace Shop
