#pragma once
// The stadium's and the training ground's price and time rules, one copy
// for the client that shows them and the backend that charges them (the
// backend includes this header and nothing else of the client): the build
// minutes and cash cost of each stadium upgrade, the seats of each stand,
// and the credits for finishing timed work early.
#include <array>
#include <cmath>
#include <cstdint>

namespace GVX::FacilityPrices {

inline constexpr std::int32_t MaxStandLevel = 8;
inline constexpr std::int32_t MaxStadiumCapacity = 128000;

// Seats of one stand by stadium level 0 to 8.
inline constexpr std::array<std::int32_t, 9> CornerCapacities{0, 0, 500, 1000, 2000, 4000, 5000, 7000, 8000};
inline constexpr std::array<std::int32_t, 9> GoalCapacities{0, 500, 1000, 2000, 4000, 8000, 10000, 14000, 16000};
inline constexpr std::array<std::int32_t, 9> PitchCapacities{0, 1000, 2000, 4000, 8000, 16000, 20000, 28000, 32000};

// Build minutes of the upgrade to level L at index L - 1.
inline constexpr std::array<std::int32_t, 8> StadiumUpgradeStartTimes{0, 60, 120, 300, 480, 720, 1080, 1440};
// Cash cost of the upgrade from level L to L + 1 at index L.
inline constexpr std::array<std::int64_t, 8> StadiumUpgradeStartCosts{0, 2500, 7500, 12500, 20000, 30000, 45000, 60000};

inline constexpr std::int64_t MinuteMs = 60LL * 1000;
inline constexpr std::int64_t QuarterHourMs = 15 * MinuteMs;
// What a rewarded video takes off a running upgrade.
inline constexpr std::int64_t RewardedVideoMs = 10 * MinuteMs;

// Finishing a stadium upgrade or a training drill early: 10 credits for
// every started quarter of an hour left; nothing once the time has come.
constexpr std::int64_t FinishEarlyCredits(std::int64_t remainingMs) {
    return remainingMs <= 0 ? 0 : (remainingMs + QuarterHourMs - 1) / QuarterHourMs * 10;
}

// Finishing the training-facility upgrade early: 25 credits per 15 minutes
// left, the minutes rounded to the nearest whole one (halves to even), at
// least 1.
inline std::int64_t TrainingUpgradeCredits(std::int64_t remainingMs) {
    const double minutes = std::nearbyint(static_cast<double>(remainingMs) / static_cast<double>(MinuteMs));
    const double value = minutes / 15.0 * 25.0;
    return value < 1 ? 1 : static_cast<std::int64_t>(value);
}

// Start cost of the upgrade from `currentLevel` to the next; 0 outside 0 to 7.
constexpr std::int64_t StartStadiumUpgradeCost(std::int32_t currentLevel) {
    return currentLevel >= 0 && currentLevel < 8 ? StadiumUpgradeStartCosts[static_cast<std::size_t>(currentLevel)] : 0;
}

// Build time of the upgrade to `level` (1 to 8) in milliseconds; 0 outside.
constexpr std::int64_t StadiumBuildMs(std::int32_t level) {
    return level >= 1 && level <= 8 ? StadiumUpgradeStartTimes[static_cast<std::size_t>(level - 1)] * MinuteMs : 0;
}

}  // namespace GVX::FacilityPrices
