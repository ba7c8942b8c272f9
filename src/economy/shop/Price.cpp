/*
 * Builds a price from JSON, with defaults for members that are missing, null or of the wrong type.
 */
#include "economy/shop/Price.h"

#include "economy/shop/CaseInsensitiveJson.h"

namespace Shop {

Price Price::FromJson(const nlohmann::json& object) {
    Price price;
    price.ID = MemberOr<std::int32_t>(object, "ID", 0);
    price.Name = MemberOr<std::string>(object, "Name", "");
    price.Cost = MemberOr<std::int64_t>(object, "Cost", 0);
    price.SaleCost = MemberOr<std::int64_t>(object, "SaleCost", 0);
    // Stays unset, not empty, without an array; Product::GetCostByTypeAndDivision tells by this
    // whether to use the division's cost or the plain Cost.
    if (const auto* byDivision = FindMember(object, "CostsByDivision"); byDivision && byDivision->is_array())
        price.CostsByDivision = byDivision->get<std::vector<std::int64_t>>();
    price.Symbol = MemberOr<std::string>(object, "Symbol", "");
    price.CostLabel = MemberOr<std::string>(object, "CostLabel", "");
    price.SaleCostLabel = MemberOr<std::string>(object, "SaleCostLabel", "");
    return price;
}

}  // namespace Shop
