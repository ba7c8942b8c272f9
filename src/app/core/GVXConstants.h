/*
 * Gathers compile-time limits, costs and key prefixes with the enumerations that give the app's
 * kinds their fixed numbers. It holds no state: the numbers are inlined wherever they are used,
 * and the language list is reached through a function. The enumerators carry explicit 32-bit
 * values, so reordering a list changes nothing while changing a number changes what a stored or
 * exchanged value means.
 */
#pragma once
// The game's own fixed values: limits, costs, name limits, asset key
// prefixes, squad-cap thresholds, the selectable languages and the
// enumerations shared by the app's features.
#include "app/core/TranslationObject.h"

#include <cstdint>
#include <vector>

namespace GVX {

class GVXConstants {
public:
    static constexpr std::int32_t TrainingCardCreditBaseCost = 250;
    static constexpr std::int32_t TrainingFacilityUpgradeBaseCashCost = 500;
    static constexpr std::int32_t StadiumFacilityUpgradeBaseCreditsCost = 250;
    static constexpr std::int32_t BaseCompleteTrainingUpgradeCreditCost = 250;
    static constexpr std::int32_t MaxNumberOfPlayerCards = 400;
    static constexpr std::int32_t MaxNumberOfTrainingCards = 400;
    static constexpr std::int32_t MaxStadiumLevel = 8;
    static constexpr std::int32_t MaxTrainingFacilityLevel = 10;
    // At 24 a page, a full set of 400 cards takes 17 pages, the last one holding 16.
    static constexpr std::int32_t CardsPerPage = 24;
    // The asset prefixes end in a slash, so a name is appended to them directly.
    static constexpr const char* AddressablesEntryBadge = "ClubBadges/";
    static constexpr const char* AddressablesEntryKit = "ClubKits/";
    static constexpr const char* AddressablesEntryKitTextures = "ClubKitTextures/";
    static constexpr const char* AddressablesEntryCompletedBagde = "CompletedClubBadges/";
    static constexpr const char* AddressablesNameplates = "Nameplates/";
    static constexpr std::int32_t MinimumCharacterLimit = 3;
    static constexpr std::int32_t MaximumCharacterLimit = 18;
    // Kinds of name given to the name checks; only the club name has the
    // club limits.
    static constexpr const char* StadiumName = "Stadium Name";
    // These kinds are plain character pointers: compare their text, since == between two of them
    // compares addresses.
    static constexpr const char* ClubName = "Club Name";
    static constexpr const char* CLanName = "Clan Name";
    static constexpr std::int32_t MaxMatchPacks = 4;
    static constexpr std::int32_t MinNumberOfPlayers = 16;
    static constexpr std::int32_t minNumberOfGamesForClanAccess = 10;
    // The five squad-cap steps rise strictly from 300 to 550; code that tests them in order relies
    // on that.
    static constexpr std::int32_t SquadCapUndercap = 300;
    static constexpr std::int32_t SquadCapWarning1 = 400;
    static constexpr std::int32_t SquadCapWarning2 = 450;
    static constexpr std::int32_t SquadCapSoftCap = 500;
    static constexpr std::int32_t SquadCapMaxCap = 550;
    static constexpr std::int32_t ClanCreationCost = 200;
    static constexpr std::int32_t CreditcostPerClubValuePoint = 20;

    // The languages of the language settings and the language choice.
    static const std::vector<TranslationObject>& AvailableLangs();

    enum class MatchType : std::int32_t {
        Division = 0, Friendly = 1, FirstTimeUser = 2, Offline = 3, Tournament = 4, Tutorial = 5,
    };
    // Ids 1 to 12 run in threes, so (id - 1) / 3 gives the PackGroup and (id - 1) % 3 the
    // PackTier: GoldUltimate is 8, which gives group 2 (Gold) and tier 1 (Ultimate). The ids from
    // 900 and from 1000 lie outside this rule.
    enum class PackType : std::int32_t {
        Bronze = 1, BronzeUltimate = 2, BronzeUltimatePlus = 3,
        Silver = 4, SilverUltimate = 5, SilverUltimatePlus = 6,
        Gold = 7, GoldUltimate = 8, GoldUltimatePlus = 9,
        Diamond = 10, DiamondUltimate = 11, DiamondUltimatePlus = 12,
        RandomPlayerPack_1 = 900, RandomPlayerPack_2 = 901, RandomPlayerPack_3 = 902, RandomPlayerPack_4 = 903,
        LowTierRelegationPack = 1000, LowTierMidTablePack = 1001, LowTierPromotionPack = 1002,
        LowTierChampionPack = 1003, HighTierRelegationPack = 1004, HighTierMidTablePack = 1005,
        HighTierPromotionPack = 1006, HighTierChampionPack = 1007,
    };
    enum class PackGroup : std::int32_t { Bronze = 0, Silver = 1, Gold = 2, Diamond = 3 };
    enum class PackTier : std::int32_t { Standard = 0, Ultimate = 1, UltimatePlus = 2 };
    enum class CosmeticType : std::int32_t {
        Kit = 0, Badge = 1, Nameplate = 2, Stadium_Seat = 3, Stadium_CornerFlag = 4,
        Stadium_PitchStyle = 5, Stadium_PitchLine = 6, Stadium_NetColour = 7, Compressed_Badge = 8,
    };
    enum class PlayerBoostType : std::int32_t { Injury = 0, Suspension = 1 };
    // Runs clockwise from north in eighths, so the opposite side is (value + 4) % 8: East, 2,
    // faces West, 6.
    enum class StadiumPosition : std::int32_t {
        North = 0, North_East = 1, East = 2, South_East = 3, South = 4, South_West = 5, West = 6, North_West = 7,
    };
    enum class ObjectiveType : std::int32_t { Daily = 0, Seasonal = 1, Club = 2, Promo = 3 };
    enum class AreaToCheck : std::int32_t { EndMatch = 0, PlayerExchange = 1, UpgradeFacility = 2 };
    enum class MatchResult : std::int32_t { Win = 0, Lose = 1, Draw = 2 };
    // Kinds of pack content as the backend names them.
    enum class PackItemsServer : std::int32_t {
        // Not interchangeable by a cast with the client kinds below: FreeCurrency is 0 here and 1
        // there, and UnOpenedPack is 2 here and 3 there.
        FreeCurrency = 0, PremiumCurrency = 1, UnOpenedPack = 2, ContractCard = 3, MatchReadyCard = 4,
        SelectedPlayer = 5, RandomPlayer = 6, Cosmetic = 7, DraftPoints = 8, BattlePassXP = 9,
        BattlePassLevel = 10, BattlePassPremium = 11,
    };
    // Kinds of pack content as the pack screens show them.
    enum class PackItemsClient : std::int32_t {
        None = 0, FreeCurrency = 1, PremiumCurrency = 2, UnOpenedPack = 3, GreyCard = 4, GreenCard = 5,
        BlueCard = 6, PurpleCard = 7, GoldCard = 8,
    };
    enum class PackObtainType : std::int32_t { Shop = 0, Match = 1 };
    enum class ClanType : std::int32_t { Open = 0, InviteOnly = 1 };
    enum class UserDivision : std::int32_t { Division = 0 };
};

}  // namespace GVX
