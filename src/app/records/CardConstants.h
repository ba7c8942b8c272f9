#pragma once
// Card types of player cards: the five tiers and the special and promotional
// types, the wildcard types they map to, and the card view sizes.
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

}  // namespace GVX::CardConstants
