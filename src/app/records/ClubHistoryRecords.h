#pragma once
// Records of a club's history: league finances by key, manager points
// awarded with the translation key of their reason, and a player's rating
// changes.
#include "platform/DateTime.h"

#include <cstdint>
#include <map>
#include <string>

namespace GVX {

struct LeagueFinances {
    std::map<std::int16_t, double> keyValues;
};

enum class ManagerPointAwardType : std::int32_t { WonMatch = 0, WonComp = 1 };

struct ManagerPointAward {
    std::string ReasonTextKey;
    std::int32_t ManagerPoints = 0;
};

struct PlayerRatingHistory {
    DateTime date;
    std::uint8_t oldRating = 0;
    std::uint8_t newRating = 0;
    std::int16_t change = 0;
};

}  // namespace GVX
