/*
 * Reads products from the catalogue's JSON and answers questions about their prices and
 * availability. The price updates and cost lookups go through GetPriceByType, so they agree on
 * which entry a currency type means. Reading is lenient: most members fall back to a default when
 * they are missing or of another type.
 */
#include "economy/shop/Product.h"

#include "economy/shop/CaseInsensitiveJson.h"

namespace Shop {
namespace {

// A missing member and one that is not a string both count as no date.
std::optional<DateTime> dateMember(const nlohmann::json& object, const char* name) {
    const auto* found = FindMember(object, name);
    if (!found || !found->is_string()) return std::nullopt;
    return DateTime::ParseIso8601(found->get<std::string>());
}

}  // namespace

std::string Product::ToString() const {
    return "ID: " + std::to_string(ID) + ", Name: " + Name + ", CategoryID: " + std::to_string(CategoryID);
}

void Product::AddPrice(std::int32_t id, std::string name, std::int64_t cost, std::string symbol, std::string costLabel) {
    Prices.emplace_back(id, std::move(name), cost, std::move(symbol), std::move(costLabel));
}

// Changes the full cost only. While the product is on sale, GetCostByType goes on returning the
// unchanged SaleCost. An unknown type changes nothing.
void Product::UpdatePrice(std::int32_t id, std::int64_t cost) {
    if (auto* price = GetPriceByType(id)) price->Cost = cost;
}

void Product::UpdatePriceCostLabel(std::int32_t id, std::string costLabel) {
    if (auto* price = GetPriceByType(id)) price->CostLabel = std::move(costLabel);
}

// The first match wins when a type occurs twice. The pointer leads into Prices, so adding a price
// can invalidate it.
Price* Product::GetPriceByType(std::int32_t id) {
    for (auto& price : Prices)
        if (price.ID == id) return &price;
    return nullptr;
}

const Price* Product::GetPriceByType(std::int32_t id) const {
    for (const auto& price : Prices)
        if (price.ID == id) return &price;
    return nullptr;
}

std::int64_t Product::GetCostByType(std::int32_t id) const {
    const auto* price = GetPriceByType(id);
    if (!price) return 0;
    // With Cost 100 and SaleCost 80 this gives 80 on sale and 100 otherwise.
    return OnSale ? price->SaleCost : price->Cost;
}

std::int64_t Product::GetCostByTypeAndDivision(std::int32_t id, std::int32_t division) const {
    const auto* price = GetPriceByType(id);
    if (!price) return 0;
    // The division is a zero-based index: costs 10, 20, 30 and division 1 give 20. Outside the
    // list, at throws std::out_of_range; a negative division turns into a huge index and throws
    // too.
    if (price->CostsByDivision) return price->CostsByDivision->at(static_cast<std::size_t>(division));
    return price->Cost;
}

bool Product::IsAvailable(const DateTime& localNow) const {
    // Only the start decides whether there is a range, so an end date alone leaves the answer to
    // the flag.
    if (!AvailableFrom) return Available;
    // Both ends are inclusive, and the Available flag plays no part here.
    return localNow >= *AvailableFrom && AvailableUntil && localNow <= *AvailableUntil;
}

// CategoryID is not read from the object. It stays 0 until Category::AddProduct or SetCategory
// sets it, and ServerPurchaser picks its request by it.
Product Product::FromJson(const nlohmann::json& object) {
    Product p;
    p.ID = MemberOr<std::int32_t>(object, "ID", 0);
    p.SK = MemberOr<std::string>(object, "SK", "");
    p.PK = MemberOr<std::string>(object, "PK", "");
    p.ExternalIdentifier = MemberOr<std::string>(object, "ExternalIdentifier", "");
    p.ExternalIdentifierSale = MemberOr<std::string>(object, "ExternalIdentifierSale", "");
    p.Name = MemberOr<std::string>(object, "Name", "");
    p.Description = MemberOr<std::string>(object, "Description", "");
    // An element that is not an object still adds a price, with every field at its default.
    if (const auto* prices = FindMember(object, "Prices"); prices && prices->is_array())
        for (const auto& price : *prices) p.Prices.push_back(Price::FromJson(price));
    p.OnSale = MemberOr<bool>(object, "OnSale", false);
    p.Quantity = MemberOr<std::int32_t>(object, "Quantity", 0);
    p.Type = MemberOr<std::string>(object, "Type", "");
    p.SingleUse = MemberOr<bool>(object, "SingleUse", false);
    // Elements that are not strings are skipped.
    if (const auto* chances = FindMember(object, "ContentChances"); chances && chances->is_array())
        for (const auto& chance : *chances)
            if (chance.is_string()) p.ContentChances.push_back(chance.get<std::string>());
    // Kept as raw JSON of whatever type the load has.
    if (const auto* image = FindMember(object, "ImageReference")) p.ImageReference = *image;
    p.AssetReference = MemberOr<std::string>(object, "AssetReference", "");
    p.AssetType = MemberOr<std::int32_t>(object, "AssetType", 0);
    p.Available = MemberOr<bool>(object, "Available", false);
    p.AvailableFrom = dateMember(object, "AvailableFrom");
    p.AvailableUntil = dateMember(object, "AvailableUntil");
    // metaData stays unset without an object; an empty object sets it with defaults.
    if (const auto* meta = FindMember(object, "metaData"); meta && meta->is_object()) {
        GVX::ShopDataContainer data;
        data.SK = MemberOr<std::string>(*meta, "SK", "");
        data.PK = MemberOr<std::string>(*meta, "PK", "");
        data.SubType = MemberOr<std::string>(*meta, "SubType", "");
        data.Table = MemberOr<std::string>(*meta, "Table", "");
        data.UseDivision = MemberOr<bool>(*meta, "useDivision", false);
        p.metaData = data;
    }
    return p;
}

}  // namespace Shop
