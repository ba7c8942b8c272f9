#pragma once
// The events of the shop's own bus (a second event bus, owned by the shop
// loader): the pre-purchase check, a purchase handed to the store, and the
// two ends of every purchase; plus the two app-bus events of the shop's
// regeneration.
#include "app/events/EventBase.h"
#include "economy/shop/Product.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Shop::Events {

class BaseEvent : public GVX::EventBase {};

class PrePurchase : public BaseEvent {
public:
    enum class FailureReason : std::int32_t {
        NotEnoughCurrency = 0, InvalidCurrencyType = 1, PurchaserNotFound = 2, MustBeIAP = 3, Generic = 4,
    };
    using Validated = std::function<void(const Product&, std::int32_t, bool, std::optional<FailureReason>)>;

    Product product;
    std::int32_t currencyType = 0;
    Validated OnValidated;

    PrePurchase(Product p, std::int32_t currency, Validated validated)
        : product(std::move(p)), currencyType(currency), OnValidated(std::move(validated)) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("product", product.ToString());
        f("currencyType", currencyType);
    }
};

class PurchaseInitiated : public BaseEvent {
public:
    Product product;
    explicit PurchaseInitiated(Product p) : product(std::move(p)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("product", product.ToString()); }
};

class PurchaseComplete : public BaseEvent {
public:
    Product product;
    std::int32_t currencyType = 0;
    std::any data; // none, the parsed backend reply, or the pack result (JSON)

    PurchaseComplete(Product p, std::int32_t currency, std::any d = {})
        : product(std::move(p)), currencyType(currency), data(std::move(d)) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("product", product.ToString());
        f("currencyType", currencyType);
    }
};

class PurchaseError : public BaseEvent {
public:
    Product product;
    std::optional<PrePurchase::FailureReason> reasonEnum;
    std::optional<std::string> reasonString;
    std::int32_t currencyType = 0;

    PurchaseError(Product p, std::string reason) : product(std::move(p)), reasonString(std::move(reason)) {}
    PurchaseError(Product p, std::optional<PrePurchase::FailureReason> reason, std::int32_t currency)
        : product(std::move(p)), reasonEnum(reason), currencyType(currency) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("product", product.ToString());
        f("reasonEnum", reasonEnum ? static_cast<std::int32_t>(*reasonEnum) : -1);
        f("reasonString", reasonString.value_or(""));
        f("currencyType", currencyType);
    }
};

// App bus: the shop waits for its regeneration; the cosmetic screens are to redraw.
class AwaitingShopRegen : public BaseEvent {};
class RefreshShopCosmeticScreens : public BaseEvent {};

}  // namespace Shop::Events
