/*
 * Finds the shop product for a full pack ID by rebuilding its catalogue key, and gives none when
 * the ID has fewer than three fields or the loader, category or product is not there.
 */
#include "economy/packs/PackCatalogueRecord.h"

#include "app/data/StaticData.h"
#include "economy/shop/ShopInstall.h"

namespace GVX {

std::optional<Shop::Product> PackCatalogueRecord(const std::string& packID) {
    const auto fields = StaticData::ConvertPackIDToStringArray(packID);
    ShopLoader* loader = fields.size() >= 3 ? ShopInstall::Loader() : nullptr;
    Shop::Category* packs = loader ? loader->Controller.GetCategoryByName("Pack") : nullptr;
    if (!packs) return std::nullopt;
    // The type is left out of the key: "Free#Gold#7" looks for "Pack#Gold#7".
    const std::string key = "Pack#" + fields[1] + "#" + fields[2];
    for (const auto& product : packs->Products)
        if (product.metaData && product.metaData->SK == key) return product;
    return std::nullopt;
}

}  // namespace GVX
