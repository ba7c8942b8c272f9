/*
 * Assigns three lambdas to static hooks of the app core; each asks the services for what it needs
 * when it runs, not when it is installed.
 */
#include "ui/club/ClubHooks.h"

#include "app/backend/requests/StartFacilityLevelUpgrade.h"
#include "app/core/AppControllerServices.h"
#include "ui/club/map/FacilitiesData.h"
#include "ui/club/map/StadiumRecord.h"
#include "ui/club/tactics/AutoPick.h"

namespace GVX {

void InstallClubHooks(const ClubServices& services) {
    // The lambdas keep this pointer after the function returns, so the services object must
    // outlive them.
    const ClubServices* club = &services;
    AppControllerServices::AutoPickTeam = [club] { AutoPick::AutoPickTeam(*club); };
    AppControllerServices::SetStadiumCapacity = [club] {
        FacilitiesData tables(*club);
        tables.InitStadiumPieceCapacities();
        ClubStadium stadium = club->Account().Stadium();
        SetStadiumCapacity(stadium, tables);
        club->Account().SetStadium(stadium);
    };
    // Each level step from the stadium's level to the target, as the backend charges it.
    StartFacilityLevelUpgrade::StartStadiumUpgradeCost = [club](std::int32_t target) {
        std::int64_t cash = 0;
        // From level 2 to target 4 this adds the prices for 2 and 3; a target not above the level
        // costs 0.
        for (std::int32_t level = club->Account().Stadium().Level; level < target; ++level)
            cash += FacilityPrices::StartStadiumUpgradeCost(level);
        return cash;
    };
}

}  // namespace GVX
