#include "ui/modals/club/ClubModalTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/modals/club/PlayerProfileModal.h"
#include "ui/modals/club/SquadCapSellModal.h"
#include "ui/modals/club/StadiumUpgradeOpts.h"
#include "ui/modals/club/SwapPlayerModal.h"
#include "ui/modals/club/TacticsModals.h"

namespace GVX::ClubModalTypes {

void Register() {
    if (!ComponentTypes::Has("GVX.PlayerProfileModal")) ComponentTypes::Register<PlayerProfileModal>("GVX.PlayerProfileModal");
    if (!ComponentTypes::Has("GVX.SquadCapSellModal")) ComponentTypes::Register<SquadCapSellModal>("GVX.SquadCapSellModal");
    if (!ComponentTypes::Has("GVX.TacticsFormationModal"))
        ComponentTypes::Register<TacticsFormationModal>("GVX.TacticsFormationModal");
    if (!ComponentTypes::Has("GVX.TacticsValidationModal"))
        ComponentTypes::Register<TacticsValidationModal>("GVX.TacticsValidationModal");
    if (!ComponentTypes::Has("GVX.SaveTacticsModal")) ComponentTypes::Register<SaveTacticsModal>("GVX.SaveTacticsModal");
    if (!ComponentTypes::Has("GVX.SwapPlayerModal")) ComponentTypes::Register<SwapPlayerModal>("GVX.SwapPlayerModal");
    static const bool once = [] {
        ModalController::ListenFor<PlayerProfileModalOpts>();
        ModalController::ListenFor<SwapPlayerModalOpts>();
        ModalController::ListenFor<ReleasePlayerOpts>();
        ModalController::ListenFor<RemovePlayerFromTacticsOpts>();
        ModalController::ListenFor<SwapPlayerOpts>();
        ModalController::ListenFor<SquadCapWarningOpts>();
        ModalController::ListenFor<TacticsFormationModalOpts>();
        ModalController::ListenFor<StartStadiumUpgradeOpts>();
        ModalController::ListenFor<FinishStadiumUpgradeOpts>();
        ModalController::ListenFor<FinishStadiumUpgradeEarlyOpts>();
        return true;
    }();
    (void)once;
}

}  // namespace GVX::ClubModalTypes
