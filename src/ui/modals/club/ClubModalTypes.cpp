#include "ui/modals/club/ClubModalTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/modals/club/PlayerProfileModal.h"
#include "ui/modals/club/SwapPlayerModal.h"

namespace GVX::ClubModalTypes {

void Register() {
    if (!ComponentTypes::Has("GVX.PlayerProfileModal")) ComponentTypes::Register<PlayerProfileModal>("GVX.PlayerProfileModal");
    if (!ComponentTypes::Has("GVX.SwapPlayerModal")) ComponentTypes::Register<SwapPlayerModal>("GVX.SwapPlayerModal");
    static const bool once = [] {
        ModalController::ListenFor<PlayerProfileModalOpts>();
        ModalController::ListenFor<SwapPlayerModalOpts>();
        ModalController::ListenFor<ReleasePlayerOpts>();
        ModalController::ListenFor<RemovePlayerFromTacticsOpts>();
        ModalController::ListenFor<SwapPlayerOpts>();
        return true;
    }();
    (void)once;
}

}  // namespace GVX::ClubModalTypes
