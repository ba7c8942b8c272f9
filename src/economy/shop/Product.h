#pragma once
// A product of the shop catalogue: its identity and texts, its prices (one
// per currency type), its sale and purchased flags, what it delivers and the
// backend table data. The cost in a currency follows the sale flag only
// through GetCostByType; division prices ignore it.
#include "economy/shop/Price.h"
#include "platform/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

// The product's backend table data.
struct ShopDataContainer {
    std::string SK;
    std::string PK;
    std::string SubType; // groups the products of one Type (the club-items tab groups by it)
    std::string Table;
    bool UseDivision = false;
};

}  // namespace GVX

namespace Shop {

class Purchasable {
public:
    bool Purchased = false;
    bool Purchasing = false;
    void SetPurchased(bool purchased) { Purchased = purchased; }
    void SetPurchasing(bool purchasing) { Purchasing = purchasing; }
};

class Product : public Purchasable {
public:
    std::int32_t ID = 0;
    std::string SK;
    std::string PK;
    std::string ExternalIdentifier;
    std::string ExternalIdentifierSale;
    std::string Name;
    std::string Description;
    std::vector<Price> Prices;
    bool OnSale = false;
    std::int32_t Quantity = 0;
    std::int32_t CategoryID = 0;
    std::string Type;
    bool SingleUse = false;
    std::vector<std::string> ContentChances;
    nlohmann::json ImageReference;
    std::string AssetReference;
    std::int32_t AssetType = 0;
    bool Available = false;
    std::optional<DateTime> AvailableFrom;
    std::optional<DateTime> AvailableUntil;
    std::optional<GVX::ShopDataContainer> metaData;

    Product() = default;
    Product(std::int32_t id, std::string externalIdentifier, std::string name, std::string description,
            std::int32_t quantity)
        : ID(id), ExternalIdentifier(std::move(externalIdentifier)), Name(std::move(name)),
          Description(std::move(description)), Quantity(quantity) {}
    virtual ~Product() = default;

    virtual std::string ToString() const;

    void SetCategory(std::int32_t id) { CategoryID = id; }
    void SetType(std::string type) { Type = std::move(type); }
    void SetImage(nlohmann::json image) { ImageReference = std::move(image); }
    void SetID(std::int32_t id) { ID = id; }
    void SetName(std::string name) { Name = std::move(name); }
    void SetDescription(std::string text) { Description = std::move(text); }
    void SetQuantity(std::int32_t quantity) { Quantity = quantity; }
    void SetContentChances(std::vector<std::string> chances) { ContentChances = std::move(chances); }
    void SetSale(bool onSale) { OnSale = onSale; }
    void SetSingleUse(bool singleUse) { SingleUse = singleUse; }
    void SetAsset(std::int32_t type, std::string assetRef) {
        AssetType = type;
        AssetReference = std::move(assetRef);
    }

    void AddPrice(std::int32_t id, std::string name, std::int64_t cost, std::string symbol, std::string costLabel);
    void UpdatePrice(std::int32_t id, std::int64_t cost);
    void UpdatePriceCostLabel(std::int32_t id, std::string costLabel);
    Price* GetPriceByType(std::int32_t id);
    const Price* GetPriceByType(std::int32_t id) const;
    // 0 without a price of the type; the sale cost while on sale, else the cost.
    std::int64_t GetCostByType(std::int32_t id) const;
    // 0 without a price of the type; the division's cost when there are
    // division costs (the division must lie within them), else the cost.
    std::int64_t GetCostByTypeAndDivision(std::int32_t id, std::int32_t division) const;
    bool HasAvailableDateRange() const { return AvailableFrom.has_value(); }
    // The Available flag without a date range; else whether `localNow` lies
    // within it (a start without an end is never available).
    bool IsAvailable(const DateTime& localNow) const;
    bool IsPurchasable() const { return !SingleUse || !Purchased; }

    // A product object of a product load: member names are the field names,
    // matched without regard to case.
    static Product FromJson(const nlohmann::json& object);
};

}  // namespace Shop
