#pragma once
// Key ranges of one cosmetic kind in the asset catalogue: each range maps
// item IDs FirstID to LastID onto asset keys with a common prefix.
#include "app/core/GVXConstants.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GVX {

struct AddressableCosmeticType {
    std::string ItemPrependKey;
    std::int32_t FirstID = 0;
    std::int32_t LastID = 0;  // inclusive

    std::string GetAddressableEntryKey(std::int32_t id) const { return ItemPrependKey + std::to_string(id) + "]"; }
    std::string GetCompressedAssetEntryKey(std::int32_t id) const {
        return ItemPrependKey + std::to_string(id) + "-small]";
    }
};

struct AddressableCosmeticCategory {
    GVXConstants::CosmeticType AddressableType;
    std::string ProductCategory;
    std::vector<AddressableCosmeticType> AddressableCosmeticTypes;

    explicit AddressableCosmeticCategory(GVXConstants::CosmeticType type) : AddressableType(type) {}

    // The first range holding the ID; null when none does.
    const AddressableCosmeticType* GetItemByID(std::int32_t id) const {
        for (const auto& range : AddressableCosmeticTypes)
            if (range.FirstID <= id && id <= range.LastID) return &range;
        return nullptr;
    }
};

}  // namespace GVX
