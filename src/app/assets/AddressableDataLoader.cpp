/*
 * Maps sprite types, card types and cosmetic numbers to sheet keys, the part of a catalogue key
 * before the number and "]". There are two routes: static functions that choose a key by fixed
 * number bands, and a per-object table that the constructor fills through PopulateCosmeticList and
 * GetTypeByTypeAndID searches. The static route answers an unmatched number with an empty string,
 * the table route with an empty optional.
 */
#include "app/assets/AddressableDataLoader.h"

namespace GVX {

using SpriteType = AddressableDataLoader::AddressableSpriteType;

// The id only matters for kits and badges, where it picks the sheet, and cardType only for
// LargePlayerCard. Kit 30 gives "KitSpriteSheet2[kit", to which the caller still adds "30]".
std::string AddressableDataLoader::GetKeyByType(AddressableSpriteType type, std::int32_t id,
                                                std::optional<CardConstants::PlayerCardType> cardType) {
    switch (type) {
        case SpriteType::Kits: return GetCorrectKitSpriteSheet(id);
        case SpriteType::Badges: return GetCorrectBadgeSpiteSheet(id);
        case SpriteType::CornerFlags: return AddressableCornerFlagsKey;
        case SpriteType::Nameplates: return AddressableNameplateKey;
        case SpriteType::PitchPatterns: return AddressablePitchPatternKey;
        case SpriteType::DivisionPatterns: return AddressableDivisionPatternKey;
        case SpriteType::BronzePack: return AddressableBronzePackKey;
        case SpriteType::SilverPack: return AddressableSilverPackKey;
        case SpriteType::GoldPack: return AddressableGoldPackKey;
        case SpriteType::DiamondPack: return AddressableBluePackKey;
        case SpriteType::Coins: return AddressableCoinsKey;
        case SpriteType::Cash: return AddressableCashKey;
        case SpriteType::LargePlayerCard:
            // Without a card type no sheet can be chosen, so the result is empty.
            return cardType ? GetAddressableLargeCardSprite(static_cast<std::int32_t>(*cardType)) : std::string();
        case SpriteType::DraftPoints: return AddressableDraftPoints;
        case SpriteType::StadiumIcon: return AddressableStadium;
        case SpriteType::TraningIcon: return AddressableTraining;
        case SpriteType::CoinsHQ: return AddressableCoinIcon;
        case SpriteType::CashHQ: return AddressableCashIcon;
        case SpriteType::Emotes: return AddressableEmoteKey;
        case SpriteType::ConnectionIcon: return AddressablesConnectionIconKey;
        case SpriteType::DrillChevron: return AddressablesDrillChevron;
        // Covers None and values outside the enum.
        default: return {};
    }
}

// Numbers run on across sheets and don't restart: kit 25 is the first on the second sheet and
// keeps the number 25 in its key.
std::string AddressableDataLoader::GetCorrectKitSpriteSheet(std::int32_t id) {
    if (id >= 1 && id <= 24) return KitSpriteSheet_1PrependKey;
    if (id >= 25 && id <= 48) return KitSpriteSheet_2PrependKey;
    if (id >= 49 && id <= 60) return KitSpriteSheet_3PrependKey;
    return {};
}

std::string AddressableDataLoader::GetCorrectBadgeSpiteSheet(std::int32_t id) {
    if (id >= 1 && id <= 36) return BadgeSpriteSheet_1PrependKey;
    if (id >= 37 && id <= 61) return BadgeSpriteSheet_2PrependKey;
    if (id >= 62 && id <= 127) return BadgeSpriteSheet_3PrependKey;
    return {};
}

// Type 13 falls in the 13 to 18 band and gives "TZLSpecialCards2[cardtype". The separate value 999
// shares the last sheet with 25 to 29.
std::string AddressableDataLoader::GetCorrectLargeCardSpiteSheet(std::int32_t t) {
    if (t >= 0 && t <= 6) return PlayerCardLargeBase;
    if (t >= 7 && t <= 12) return PlayerCardLargeSpecial1;
    if (t >= 13 && t <= 18) return PlayerCardLargeSpecial2;
    if (t >= 19 && t <= 24) return PlayerCardLargeSpecial3;
    if ((t >= 25 && t <= 29) || t == 999) return PlayerCardLargeSpecial4;
    return {};
}

// The bands differ from the large cards: 7 to 18 share one sheet here, and 999 has a sheet of its
// own. Type 13 gives "smallTZLSpecialCards1[smallcardtype".
std::string AddressableDataLoader::GetCorrectSmallCardSpiteSheet(std::int32_t t) {
    if (t >= 0 && t <= 6) return PlayerCardSmallBase;
    if (t >= 7 && t <= 18) return PlayerCardSmallSpecial1;
    if (t >= 19 && t <= 29) return PlayerCardSmallSpecial2;
    if (t == 999) return StaffCard;
    return {};
}

std::string AddressableDataLoader::AddressableAppendKey(std::int32_t id) {
    // Zero stands for a sprite without a number, so 0 gives "]" and 7 gives "7]".
    return id == 0 ? std::string("]") : std::to_string(id) + "]";
}

// Returns a copy of the range, so the result stays usable if the table is filled again. Badge 40
// finds the range 37 to 61, whose FullKey(40) is "BadgeSpriteSheet2[badge40]".
std::optional<AddressableCosmeticCategory::Range> AddressableDataLoader::GetTypeByTypeAndID(
    GVXConstants::CosmeticType type, std::int32_t id) const {
    for (const auto& category : AddressableCosmeticCategories) {
        if (category.type != type) continue;
        // Both ends belong to the range, and the ranges filled in below don't overlap within a
        // type, so at most one of them matches.
        for (const auto& range : category.ranges)
            if (range.first <= id && id <= range.last) return range;
        return std::nullopt;  // only the type's first category is searched
    }
    return std::nullopt;
}

void AddressableDataLoader::PopulateCosmeticList() {
    using C = GVXConstants::CosmeticType;
    // Assigns the whole table, so a second call replaces the entries and doesn't double them. Each
    // type needs to stay in one entry, because the search stops at the first. Compressed_Badge has
    // its own sheets, whose sprites are named through SmallKey: 40 gives
    // "BadgeSpriteSheetSmall2[badge40-small]".
    AddressableCosmeticCategories = {
        {C::Kit,
         {{KitSpriteSheet_1PrependKey, 1, 24}, {KitSpriteSheet_2PrependKey, 25, 48},
          {KitSpriteSheet_3PrependKey, 49, 72}, {KitSpriteSheet_4PrependKey, 73, 83}}},
        {C::Badge,
         {{BadgeSpriteSheet_1PrependKey, 1, 36}, {BadgeSpriteSheet_2PrependKey, 37, 61},
          {BadgeSpriteSheet_3PrependKey, 62, 97}}},
        {C::Compressed_Badge,
         {{BadgeSpriteSheet_1SmallPrependKey, 1, 36}, {BadgeSpriteSheet_2SmallPrependKey, 37, 61},
          {BadgeSpriteSheet_3SmallPrependKey, 62, 97}}},
        {C::Stadium_CornerFlag, {{AddressableCornerFlagsKey, 1, 9}}},
        {C::Stadium_PitchStyle, {{AddressablePitchPatternKey, 1, 4}}},
        {C::Nameplate, {{AddressableNameplateKey, 1, 41}}},
    };
}

}  // namespace GVX
