#pragma once
// The one object through which the club's tactics screens read and edit
// the account's tactics record: it edits the record in place, keeps a
// snapshot of the record as last saved (so the match entry can tell whether
// anything changed), keeps the holders of the six instruction roles, and
// swaps two tactics cards with the rules that move those roles along.
#include "me/geometry/Ref.h"
#include "me/setup/Tactics.h"
#include "me/setup/cTactics.h"
#include "ui/club/ClubServices.h"
#include "ui/club/tactics/TacticsCardState.h"
#include "ui/club/tactics/TacticsConstants.h"

#include <cstdint>
#include <map>
#include <vector>

namespace GVX {

class TacticsController {
public:
    using Role = TacticsConstants::TacticsInstructionRole;
    using SwapType = TacticsConstants::TacticSwapType;
    using Area = TacticsConstants::TacticsUsage;

    std::int32_t captainPlayerID = 0, captainLineupIndex = -1;
    std::int32_t penaltyPlayerID = 0, penaltyLineupIndex = -1;
    std::int32_t freeKickLeftPlayerID = 0, freeKickLeftLineupIndex = -1;
    std::int32_t freeKickRightPlayerID = 0, freeKickRightLineupIndex = -1;
    std::int32_t cornerLeftPlayerID = 0, cornerLeftLineupIndex = -1;
    std::int32_t cornerRightPlayerID = 0, cornerRightLineupIndex = -1;
    std::map<Role, std::int32_t> roleIDs;
    ME::Ref<ME::cTactics> TacticsObject;
    ME::Ref<ME::cTactics> TempTactics;

    // The program's controller, made on first call over the installed services.
    static TacticsController& GetInstance();
    explicit TacticsController(const ClubServices& services = ClubServices::Current());

    void InitTactics();
    void SetupInstructionRoles();
    void MakeTempTactics();
    void SaveTactics();
    bool TacticsChanged() const;

    std::uint8_t GetFormationID() const;
    // Ids without a formation-table row are not stored.
    void SetFormationID(int formationID);
    std::vector<Tactics::PlayerRoles> GetPlayerRoles(int slot) const;
    std::vector<Tactics::PlayerRoles> GetUpdatedPlayerRoles(int slot) const { return GetPlayerRoles(slot); }
    std::int32_t GetPlayerRoleIndex(int slot) const;
    void SetPlayerRole(int slot, std::int32_t roleIndex);
    void SetPlayerInstructionID(Role role, std::int32_t playerID);
    void SetPlayerInstructionIndex(Role role, std::uint8_t slot);
    std::int32_t GetPlayerInstructionID(Role role) const;
    std::uint8_t GetPlayerInstructionIndex(Role role) const;
    void AssignInstructionRole(Role role, int slot);
    void AddPlayerToLineup(std::int32_t playerID, int slot);

    static SwapType GetSwapType(Area first, Area second);
    void SwapPlayer(TacticsCardState& card1, TacticsCardState& card2);
    void SwapPlayerInstRoles(std::int32_t idA, std::int32_t idB, int slotA, int slotB);
    void SwapInstrRoleIndexs(std::int32_t idA, std::int32_t idB, int slotA, int slotB);
    static void SwapTacticsArea(TacticsCardState& card1, TacticsCardState& card2);
    float GetTotalTeamCohesion() const;
    static int SwitchPosXFormationData(int column);

private:
    // The account's record; a fresh one is given to an account without any.
    ME::cTactics& record() const;
    std::int32_t* holderMember(Role role) const;
    ME::cInstructions::TacticsOption* slotOption(Role role) const;
    std::vector<Role> rolesHeldBy(std::int32_t playerID) const;

    const ClubServices* services_;
};

}  // namespace GVX
