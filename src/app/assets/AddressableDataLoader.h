#pragma once
// Turns what a screen wants to show into the catalogue key of a sprite: a
// sprite type and an item number (icons, pack art, card backings, emotes), or
// a cosmetic type and an item number (kits, badges, name plates, stadium
// items). A key is the sheet name, "[", the sprite's name prefix, the number
// and "]"; the part up to the prefix is the sheet key. It also holds the
// download labels fetched before start-up goes on.
#include "app/core/GVXConstants.h"
#include "app/records/CardConstants.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

// One cosmetic type's key ranges: sprite prefixes with the item numbers
// (first to last, inclusive) each sheet holds.
struct AddressableCosmeticCategory {
    struct Range {
        std::string prefix;
        std::int32_t first = 0;
        std::int32_t last = 0;
        std::string FullKey(std::int32_t id) const { return prefix + std::to_string(id) + "]"; }
        std::string SmallKey(std::int32_t id) const { return prefix + std::to_string(id) + "-small]"; }
    };
    GVXConstants::CosmeticType type = GVXConstants::CosmeticType::Kit;
    std::vector<Range> ranges;
};

class AddressableDataLoader {
public:
    enum class AddressableSpriteType : std::int32_t {
        None = 0, Kits = 1, Badges = 2, CornerFlags = 3, Nameplates = 4, PitchPatterns = 5,
        DivisionPatterns = 6, BronzePack = 7, SilverPack = 8, GoldPack = 9, DiamondPack = 10,
        Coins = 11, Cash = 12, LargePlayerCard = 13, DraftPoints = 14, StadiumIcon = 15,
        TraningIcon = 16, CoinsHQ = 17, CashHQ = 18, Emotes = 19, ConnectionIcon = 20, DrillChevron = 21,
    };

    static inline const std::string AddressableCornerFlagsKey = "CornerFlagsSpriteSheet[cornerflag";
    static inline const std::string CornerFlagSpriteSheetPrependKey = AddressableCornerFlagsKey;
    static inline const std::string AddressableNameplateKey = "NameplateSpriteSheet[nameplate";
    static inline const std::string AddressablePitchPatternKey = "PitchPatternsSpriteSheet[pitchpatterns";
    static inline const std::string AddressableDivisionPatternKey = "DivisionSpriteSheet[div";
    static inline const std::string AddressableBronzePackKey = "CardPackSpriteSheet[Card_Pack_Bronze";
    static inline const std::string AddressableSilverPackKey = "CardPackSpriteSheet[Card_Pack_Silver";
    static inline const std::string AddressableGoldPackKey = "CardPackSpriteSheet[Card_Pack_Gold";
    static inline const std::string AddressableBluePackKey = "CardPackSpriteSheet[Card_Pack_Blue";
    static inline const std::string AddressableCoinsKey = "CoinsSpriteSheet[Credit";
    static inline const std::string AddressableCashKey = "CashSpriteSheet[Money";
    static inline const std::string AddressableDraftPoints = "DraftPoints[TZL_Draft-Points-";
    static inline const std::string AddressableStadium = "IconSpriteSheet[stadiumicon";
    static inline const std::string AddressableTraining = "IconSpriteSheet[trainingicon";
    static inline const std::string AddressableCoinIcon = "IconSpriteSheet[coin";
    static inline const std::string AddressableCashIcon = "IconSpriteSheet[cash";
    static inline const std::string AddressableEmoteKey = "EmoteSpriteSheet[emotesprites_";
    static inline const std::string AddressablesConnectionIconKey = "TZL_Connection_Icons[TZL_Connection_Icons_";
    static inline const std::string AddressablesDrillChevron = "drillchevronspritesheet[chevron";

    static inline const std::string PlayerCardLargeBase = "LargePlayerCardSpriteSheet[cardtype";
    static inline const std::string PlayerCardLargeSpecial1 = "TZLSpecialCards1[cardtype";
    static inline const std::string PlayerCardLargeSpecial2 = "TZLSpecialCards2[cardtype";
    static inline const std::string PlayerCardLargeSpecial3 = "TZLSpecialCards3[cardtype";
    static inline const std::string PlayerCardLargeSpecial4 = "TZLSpecialCards4[cardtype";
    static inline const std::string PlayerCardSmallBase = "SmallPlayerCardSpriteSheet[smallcardtype";
    static inline const std::string PlayerCardSmallSpecial1 = "smallTZLSpecialCards1[smallcardtype";
    static inline const std::string PlayerCardSmallSpecial2 = "smallTZLSpecialCards2[smallcardtype";
    static inline const std::string StaffCard = "SmallSpecialPlayerCardSpriteSheet[smallcardtype";
    static inline const std::string KitSpriteSheet_1PrependKey = "KitSpriteSheet1[kit";
    static inline const std::string KitSpriteSheet_2PrependKey = "KitSpriteSheet2[kit";
    static inline const std::string KitSpriteSheet_3PrependKey = "KitSpriteSheet3[kit";
    static inline const std::string KitSpriteSheet_4PrependKey = "KitSpriteSheet4[kit";
    static inline const std::string BadgeSpriteSheet_1PrependKey = "BadgeSpriteSheet1[badge";
    static inline const std::string BadgeSpriteSheet_2PrependKey = "BadgeSpriteSheet2[badge";
    static inline const std::string BadgeSpriteSheet_3PrependKey = "BadgeSpriteSheet3[badge";
    static inline const std::string BadgeSpriteSheet_1SmallPrependKey = "BadgeSpriteSheetSmall1[badge";
    static inline const std::string BadgeSpriteSheet_2SmallPrependKey = "BadgeSpriteSheetSmall2[badge";
    static inline const std::string BadgeSpriteSheet_3SmallPrependKey = "BadgeSpriteSheetSmall3[badge";

    // The labels whose assets the launch loading screen downloads (the union).
    static inline std::vector<std::string> AddressbaleLabelKeys{"Core", "Match"};

    AddressableDataLoader() { PopulateCosmeticList(); }

    // The sheet key of a sprite type; the caller appends the number and "]".
    static std::string GetKeyByType(AddressableSpriteType type, std::int32_t id,
                                    std::optional<CardConstants::PlayerCardType> cardType = std::nullopt);
    static std::string GetCorrectKitSpriteSheet(std::int32_t id);
    static std::string GetCorrectBadgeSpiteSheet(std::int32_t id);
    static std::string GetCorrectLargeCardSpiteSheet(std::int32_t cardType);
    static std::string GetCorrectSmallCardSpiteSheet(std::int32_t cardType);
    static std::string GetAddressableLargeCardSprite(std::int32_t cardType) { return GetCorrectLargeCardSpiteSheet(cardType); }
    // The decimal id and "]", or "]" alone for 0.
    static std::string AddressableAppendKey(std::int32_t id);

    // The range of the type's first category that holds the ID; none when
    // the type has no category or no range holds it.
    std::optional<AddressableCosmeticCategory::Range> GetTypeByTypeAndID(GVXConstants::CosmeticType type,
                                                                         std::int32_t id) const;

    std::vector<AddressableCosmeticCategory> AddressableCosmeticCategories;

private:
    void PopulateCosmeticList();
};

}  // namespace GVX
