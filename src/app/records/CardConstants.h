#pragma once
// Card types of player cards: the five tiers and the special and promotional
// types, the wildcard types they map to, the card view sizes, the training
// cards, the asset names of the card art and the rating band of each tier.
#include <array>
#include <cstdint>

namespace GVX::CardConstants {

enum class PlayerCardType : std::int32_t {
    Silver = 0, Green = 1, Blue = 2, Purple = 3, Gold = 4, CaptainCard = 5, SeasonPass = 6,
    ChristmasPromoCard = 7, EuropeanHeroesPromo = 8, EuropeanStars = 9, CopaAmerica = 10,
    EuropeanChampionshipEuros = 11, FlairFeast = 12, GoalkeepingGreats = 13, IronMen = 14, LaunchEventCard = 15,
    HotProspects = 16, Leaders = 17, LightningFast = 18, PrecisionPassers = 19, RockSolid = 20, RoleSwitch = 21,
    RetroRewind = 22, SouthAmericanHeroes = 23, SouthAmericanStars = 24, StPatricksDay = 25, Teamoftheweek = 26,
    WorldCupFinals = 27, TeamoftheMonth = 28, WorldCupKnockouts = 29, None = 30,
};

// The same names and numbers, except 6, and no None.
enum class WildcardType : std::int32_t {
    Silver = 0, Green = 1, Blue = 2, Purple = 3, Gold = 4, CaptainCard = 5, SeasonPassPlayerCard = 6,
    ChristmasPromoCard = 7, EuropeanHeroesPromo = 8, EuropeanStars = 9, CopaAmerica = 10,
    EuropeanChampionshipEuros = 11, FlairFeast = 12, GoalkeepingGreats = 13, IronMen = 14, LaunchEventCard = 15,
    HotProspects = 16, Leaders = 17, LightningFast = 18, PrecisionPassers = 19, RockSolid = 20, RoleSwitch = 21,
    RetroRewind = 22, SouthAmericanHeroes = 23, SouthAmericanStars = 24, StPatricksDay = 25, Teamoftheweek = 26,
    WorldCupFinals = 27, TeamoftheMonth = 28, WorldCupKnockouts = 29,
};

enum class CardSize : std::int32_t { Large = 0, Small = 1, SmallTactics = 2, LargeElite = 3, MatchTactics = 4 };

enum class TrainingCardID : std::int32_t {
    TrainingAttk1 = 0, TrainingAttk2 = 1, TrainingAttk3 = 2, TrainingAttk4 = 3, TrainingAttk5 = 4,
    TrainingDef1 = 5, TrainingDef2 = 6, TrainingDef3 = 7, TrainingDef4 = 8, TrainingDef5 = 9,
    TrainingTech1 = 10, TrainingTech2 = 11, TrainingTech3 = 12, TrainingTech4 = 13, TrainingTech5 = 14,
    TrainingPhys1 = 15, TrainingPhys2 = 16, TrainingPhys3 = 17, TrainingPhys4 = 18, TrainingPhys5 = 19,
    TrainingGK1 = 20, TrainingGK2 = 21, TrainingGK3 = 22, TrainingGK4 = 23, TrainingGK5 = 24,
};

// The ordinary tiers a card can be levelled through; gold is not one.
inline constexpr std::array<PlayerCardType, 4> NormalCards{PlayerCardType::Silver, PlayerCardType::Green,
                                                           PlayerCardType::Blue, PlayerCardType::Purple};

// Asset names of the card art.
inline constexpr const char* SilverCard = "SilverCard";
inline constexpr const char* GreenCard = "GreenCard";
inline constexpr const char* BlueCard = "BlueCard";
inline constexpr const char* PurpleCard = "PurpleCard";
inline constexpr const char* GoldCard = "GoldCard";
inline constexpr const char* SeasonPass = "SeasonPass";
inline constexpr const char* SilverCardSmall = "SmallSilverCard";
inline constexpr const char* GreenCardSmall = "SmallGreenCard";
inline constexpr const char* BlueCardSmall = "SmallBlueCard";
inline constexpr const char* PurpleCardSmall = "SmallPurpleCard";
inline constexpr const char* GoldCardSmall = "SmallGoldCard";
inline constexpr const char* SeasonPassSmall = "SmallSeasonPassCard";
inline constexpr const char* LargePlayerCardSpriteSheet = "LargePlayerCardSpriteSheet";
inline constexpr const char* SmallPlayerCardSpriteSheet = "SmallPlayerCardSpriteSheet";
inline constexpr const char* LargeSpecialCardSpriteSheet = "LargeSpecialPlayerCardSpriteSheet";
inline constexpr const char* SmallSpecialCardSpriteSheet = "SmallSpecialPlayerCardSpriteSheet";
inline constexpr const char* PromoCards = "PromoCards";
inline constexpr const char* SmallPromoCards = "SmallPromoCards";
inline constexpr const char* LargePlayerCard = "LargePlayerCard";
inline constexpr const char* SmallPlayerCard = "SmallPlayerCard";
inline constexpr const char* PlayerCard = "PlayerCard";
inline constexpr const char* ElitePlayerCard = "ElitePlayerCard";
inline constexpr const char* TrainingCards = "TrainingCards";
inline constexpr const char* AttackTrainingCard = "attacking";
inline constexpr const char* DefenceTrainingCard = "defending";
inline constexpr const char* TechTrainingCard = "technical";
inline constexpr const char* PhysicalTrainingCard = "physical";
inline constexpr const char* GoalkeepingTrainingCard = "GK";

// The rating band of each tier, which bounds a rating slider by the chosen
// card types: the lower end comes down by two per level a card of the tier
// can gain (its MaxLevel in the card-type criteria of the server metadata).
// A tier the criteria do not hold fails with std::out_of_range.
int SilverMinValue();
int SilverMaxValue();
int GreenMinValue();
int GreenMaxValue();
int BlueMinValue();
int BlueMaxValue();
int PurpleMinValue();
int PurpleMaxValue();
int GoldMinValue();
int GoldMaxValue();

}  // namespace GVX::CardConstants
