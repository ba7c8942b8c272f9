/*
 * Answers questions about stadium and training upgrades: capacities, costs, build times and the
 * time left. End times come from the account as milliseconds since the Unix epoch and are compared
 * with the server's time, from which the early-finish prices follow. The services are held by
 * pointer and must outlive this object.
 */
#include "ui/club/map/FacilitiesData.h"

#include "app/account/CustomerDataController.h"
#include "app/core/Constants.h"
#include "app/core/Translation.h"

#include <cstdio>

namespace GVX {

FacilitiesData::FacilitiesData(const ClubServices& services, Clock serverClock)
    : services_(&services), clock_(std::move(serverClock)) {}

DateTime FacilitiesData::ServerTime() const {
    // A clock given to the constructor takes precedence over the customer data's server time.
    return clock_ ? clock_() : CustomerDataController::Instance().ServerTime;
}

// Has to run before GetStandCapacity, whose at() throws for a part that has no entry yet.
void FacilitiesData::InitStadiumPieceCapacities() {
    StadiumPieceCapacities[StadiumPartID::Corner] = CornerCapacities;
    StadiumPieceCapacities[StadiumPartID::Goal] = GoalCapacities;
    StadiumPieceCapacities[StadiumPartID::Pitch] = PitchCapacities;
}

std::int32_t FacilitiesData::GetStandCapacity(StadiumPartID part, std::int32_t level) const {
    return StadiumPieceCapacities.at(part).at(static_cast<std::size_t>(level));
}

std::int64_t FacilitiesData::GetStartStadiumUpgradeCost(std::int32_t) const {
    return FacilityPrices::StartStadiumUpgradeCost(services_->Account().FacilityLevel());
}

std::string FacilitiesData::BuildTimeText(std::int32_t minutes) {
    // The operators work from left to right: 1500 minutes give 1 day, then 60 / 60 = 1 hour and 0
    // minutes, shown as "1.01:00:00". Below a day the day part is left out, so 90 minutes read
    // "01:30:00".
    const int days = minutes / 1440, hours = minutes % 1440 / 60, mins = minutes % 60;
    char text[32];
    if (days > 0)
        std::snprintf(text, sizeof text, "%d.%02d:%02d:00", days, hours, mins);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:00", hours, mins);
    return text;
}

std::string FacilitiesData::TimeToCompleteStadiumUpgrade(std::int32_t level) const {
    // Levels count from 1 and the table from 0, so level 1 reads the first entry. Level 0 would
    // wrap to a huge index, and at() throws.
    const std::string time = BuildTimeText(StadiumUpgradeStartTimes.at(static_cast<std::size_t>(level - 1)));
    return Translation::TemplateReplace(Translation::GetText("gvx-time-required"), {{"Time", time}});
}

TimeSpan FacilitiesData::RemainingStadiumTimeSpan() const {
    // The result turns negative once the end time has passed.
    return Constants::UnixEpochTime().AddMilliseconds(services_->Account().Stadium().BuildTime) - ServerTime();
}

TimeSpan FacilitiesData::RemainingTrainingUpgradeTimeSpan() const {
    return Constants::UnixEpochTime().AddMilliseconds(services_->Account().TrainingFacilityTimer()) - ServerTime();
}

// Stays true after the time has run out, for as long as the account keeps a build time.
bool FacilitiesData::StadiumUpgradeInProgress() const { return services_->Account().Stadium().BuildTime > 0; }

bool FacilitiesData::StadiumUpgradeComplete() const {
    // A build time of 0 means no upgrade. Its end would fall in 1970 and look long past, so it is
    // ruled out first.
    return services_->Account().Stadium().BuildTime >= 1 && RemainingStadiumUpgradeTime() < 0;
}

std::int32_t FacilitiesData::CalculateStadiumCreditsCost() const {
    // The price is worked out from whole milliseconds; the cast drops the fraction.
    const auto ms = static_cast<std::int64_t>(RemainingStadiumTimeSpan().TotalMilliseconds());
    return static_cast<std::int32_t>(FacilityPrices::FinishEarlyCredits(ms));
}

double FacilitiesData::CalculateTrainingCreditsCost() const {
    const auto ms = static_cast<std::int64_t>(RemainingTrainingUpgradeTimeSpan().TotalMilliseconds());
    return static_cast<double>(FacilityPrices::TrainingUpgradeCredits(ms));
}

}  // namespace GVX
