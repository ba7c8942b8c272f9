#pragma once
// Automatic line-ups. The user's pick fills the 16 slots from the owned
// cards, best rated first, position by position, then names the captain
// and the set-piece takers; the filtered pick does the same from the cards
// of a league, country and club first. Either line-up always passes the
// line-up validation (no footballer twice) and fills every slot that the
// squad's different footballers can fill. The bot pick arranges a
// computer team's records into line-up order.
#include "app/records/TeamData.h"
#include "ui/club/ClubServices.h"

#include <array>
#include <cstdint>

namespace GVX {

class FormationHelper;

class AutoPick {
public:
    static constexpr std::int32_t GoalkeeperMask = 1;
    static constexpr std::int32_t AnyDef = 126;
    static constexpr std::int32_t AnyMid = 8176;
    static constexpr std::int32_t Fwd = 57344;
    static constexpr std::int32_t AnyPosition = 65535;
    static constexpr std::int32_t AnyOutfield = 65534;

    static std::array<std::int32_t, 16> GetPositionsRequired(const FormationHelper& helper);
    static void AutoPickTeam(const ClubServices& services = ClubServices::Current());
    // All three 0: AutoPickTeam. Otherwise the cards of the league (LeagueID),
    // country and club (ClubID) given (0: any) are picked first, and the slots
    // they leave empty are filled from the other cards.
    static void AutoPickBasedOnOptions(std::int32_t leagueID, std::int32_t countryID, std::int32_t clubID,
                                       const ClubServices& services = ClubServices::Current());
    static void PickBestPlayerInstructions(const ClubServices& services = ClubServices::Current());
    static void PickBestCaptainRole(const ClubServices& services = ClubServices::Current());
    static std::int32_t GetAllEmptyPositionsIndex(const ClubServices& services = ClubServices::Current());
    static TeamData& AutoPickBotTeam(TeamData& team, const ClubServices& services = ClubServices::Current());
};

}  // namespace GVX
