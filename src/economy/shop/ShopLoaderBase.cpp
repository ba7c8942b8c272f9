/*
 * Drives a purchase over the shop's event bus. PurchaseProduct checks the catalogue and emits
 * PrePurchase; the listener answers through the callback carried by that event, and
 * PrePurchaseValidated then runs the currency's handler or emits PurchaseError. Bus events reach
 * the virtual operations through private forwarders, so a subclass changes a stage by overriding
 * it.
 */
#include "economy/shop/ShopLoaderBase.h"

#include "economy/shop/ShopExceptions.h"

#include <iostream>

namespace Shop {

ShopLoaderBase::ShopLoaderBase() {
    Events.AddListener(this, &ShopLoaderBase::prePurchase);
    Events.AddListener(this, &ShopLoaderBase::purchaseInitiated);
    Events.AddListener(this, &ShopLoaderBase::purchaseComplete);
    Events.AddListener(this, &ShopLoaderBase::purchaseError);
    listening_ = true;
}

// The derived part is already destroyed here, so an override of Destroy is not reached; the base
// version still removes the listeners bound to this object.
ShopLoaderBase::~ShopLoaderBase() { ShopLoaderBase::Destroy(); }

void ShopLoaderBase::Destroy() {
    // Makes a repeated call harmless, so the destructor may follow an explicit Destroy.
    if (!listening_) return;
    listening_ = false;
    Events.RemoveListener(GVX::EventDelegate<Events::PrePurchase>(this, &ShopLoaderBase::prePurchase));
    Events.RemoveListener(GVX::EventDelegate<Events::PurchaseInitiated>(this, &ShopLoaderBase::purchaseInitiated));
    Events.RemoveListener(GVX::EventDelegate<Events::PurchaseComplete>(this, &ShopLoaderBase::purchaseComplete));
    Events.RemoveListener(GVX::EventDelegate<Events::PurchaseError>(this, &ShopLoaderBase::purchaseError));
}

void ShopLoaderBase::PurchaseProduct(std::int32_t currencyType, const Product& product) {
    try {
        Validate();
    } catch (const Exceptions::MissingHanderException& e) {
        // Listeners get the event and the caller gets the rethrown exception. The spinner is not
        // up yet, but OnPurchaseError still calls HideSpinner, so that hook must accept a hide
        // without a show.
        Events.Emit(Events::PurchaseError(product, e.what()));
        throw;
    } catch (const ShopException& e) {
        Events.Emit(Events::PurchaseError(product, e.what()));
        throw;
    }
    ShowSpinner();
    Events.Emit(Events::PrePurchase(product, currencyType,
                                    [this](const Product& p, std::int32_t currency, bool valid,
                                           std::optional<Events::PrePurchase::FailureReason> reason) {
                                        PrePurchaseValidated(p, currency, valid, reason);
                                    }));
}

void ShopLoaderBase::PrePurchaseValidated(const Product& product, std::int32_t currencyType, bool valid,
                                          std::optional<Events::PrePurchase::FailureReason> reason) {
    if (!valid) {
        Events.Emit(Events::PurchaseError(product, reason, currencyType));
        return;
    }
    auto* handler = Controller.GetProductHandlerByCurrencyType(currencyType);
    if (!handler) {
        Events.Emit(Events::PurchaseError(product, Events::PrePurchase::FailureReason::PurchaserNotFound, currencyType));
        return;
    }
    // The currency travels as a std::any holding exactly std::int32_t, the type StorePurchaser
    // casts back to.
    handler->Run(product, std::any(currencyType), product.OnSale);
}

void ShopLoaderBase::OnPurchaseInitiated(const Events::PurchaseInitiated&) {
    std::cout << "ShopLoaderBase.OnPurchaseInitiated()" << std::endl;
}

void ShopLoaderBase::OnPrePurchase(const Events::PrePurchase& e) {
    std::cout << "ShopLoaderBase.OnPrePurchase()" << std::endl;
    // Accepts unconditionally. An override must call OnValidated itself, or the purchase stops
    // here with the spinner showing.
    e.OnValidated(e.product, e.currencyType, true, std::nullopt);
}

void ShopLoaderBase::OnPurchaseComplete(const Events::PurchaseComplete& e) {
    std::cout << "ShopLoaderBase.OnPurchaseComplete()" << std::endl;
    Controller.ProductPurchased(&e.product);
}

void ShopLoaderBase::OnPurchaseError(const Events::PurchaseError&) {
    HideSpinner();
    std::cout << "ShopLoaderBase.OnPurchaseError()" << std::endl;
}

}  // namespace Shop
