#pragma once
// The stadium's compiled-in tables (stand seats by part and level, build
// minutes and start costs per upgrade) and every question about the running
// timers: how long the stadium upgrade and the training-facility upgrade
// still take on the server clock, whether they are finished, and what
// finishing them at once costs in credits. The prices are the backend's
// rules (FacilityPrices.h): the client shows what the backend will charge.
#include "platform/DateTime.h"
#include "ui/club/ClubServices.h"
#include "ui/club/map/FacilityPrices.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace GVX {

class FacilitiesData {
public:
    enum class StadiumPartID : std::int32_t { Corner = 0, Pitch = 1, Goal = 2 };
    enum class PitchStyle : std::int32_t { Square = 0, Circular = 1, UnKept = 2 };
    static constexpr std::int32_t MaxStandLevel = FacilityPrices::MaxStandLevel;
    static constexpr std::int32_t MaxStadiumCapacity = FacilityPrices::MaxStadiumCapacity;

    std::map<StadiumPartID, std::array<std::int32_t, 9>> StadiumPieceCapacities;
    std::array<std::int32_t, 9> CornerCapacities = FacilityPrices::CornerCapacities;
    std::array<std::int32_t, 9> GoalCapacities = FacilityPrices::GoalCapacities;
    std::array<std::int32_t, 9> PitchCapacities = FacilityPrices::PitchCapacities;
    std::array<std::int32_t, 8> StadiumUpgradeStartTimes = FacilityPrices::StadiumUpgradeStartTimes;
    std::array<std::int64_t, 8> StadiumUpgradeStartCosts = FacilityPrices::StadiumUpgradeStartCosts;

    // The server clock; the customer data's by default.
    using Clock = std::function<DateTime()>;
    explicit FacilitiesData(const ClubServices& services = ClubServices::Current(), Clock serverClock = {});

    void InitStadiumPieceCapacities();
    // std::out_of_range for a level outside 0 to 8.
    std::int32_t GetStandCapacity(StadiumPartID part, std::int32_t level) const;
    // The cost of the upgrade from the current facility level to the next
    // (the argument is not consulted).
    std::int64_t GetStartStadiumUpgradeCost(std::int32_t level) const;
    // "gvx-time-required" with the build time of the upgrade to the level.
    std::string TimeToCompleteStadiumUpgrade(std::int32_t level) const;
    // The build time as [d.]hh:mm:ss.
    static std::string BuildTimeText(std::int32_t minutes);
    TimeSpan RemainingStadiumTimeSpan() const;
    TimeSpan RemainingTrainingUpgradeTimeSpan() const;
    double RemainingStadiumUpgradeTime() const { return RemainingStadiumTimeSpan().TotalMilliseconds(); }
    double GetRemainingTrainingUpgradeTime() const { return RemainingTrainingUpgradeTimeSpan().TotalMilliseconds(); }
    bool StadiumUpgradeInProgress() const;
    bool StadiumUpgradeComplete() const;
    // What the backend charges to finish the stadium upgrade now.
    std::int32_t CalculateStadiumCreditsCost() const;
    double CalculateTrainingCreditsCost() const;

    DateTime ServerTime() const;

private:
    const ClubServices* services_;
    Clock clock_;
};

}  // namespace GVX
