/*
 * Makes the club modals known in two places: each component class under a type name, and each
 * option record with the modal controller, which listens for it. The two halves treat a repeated
 * call differently: the type names are checked each time, while the listeners are added a single
 * time. The lists do not pair up one to one, since some records have no class of their own here
 * and some classes have no matching record.
 */
#include "ui/modals/club/ClubModalTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/modals/club/DraftModals.h"
#include "ui/modals/club/PlayerProfileModal.h"
#include "ui/modals/club/SquadCapSellModal.h"
#include "ui/modals/club/SquadSearchModals.h"
#include "ui/modals/club/StadiumUpgradeOpts.h"
#include "ui/modals/club/SwapPlayerModal.h"
#include "ui/modals/club/TacticsModals.h"
#include "ui/modals/club/TrainingModals.h"

namespace GVX::ClubModalTypes {

void Register() {
    // A name that is already registered is left as it is, so neither a repeated call nor an
    // earlier registration is overwritten. The string has to match the name used in the layout
    // files letter for letter.
    if (!ComponentTypes::Has("GVX.PlayerProfileModal")) ComponentTypes::Register<PlayerProfileModal>("GVX.PlayerProfileModal");
    if (!ComponentTypes::Has("GVX.SquadCapSellModal")) ComponentTypes::Register<SquadCapSellModal>("GVX.SquadCapSellModal");
    if (!ComponentTypes::Has("GVX.TacticsFormationModal"))
        ComponentTypes::Register<TacticsFormationModal>("GVX.TacticsFormationModal");
    if (!ComponentTypes::Has("GVX.TacticsValidationModal"))
        ComponentTypes::Register<TacticsValidationModal>("GVX.TacticsValidationModal");
    if (!ComponentTypes::Has("GVX.SaveTacticsModal")) ComponentTypes::Register<SaveTacticsModal>("GVX.SaveTacticsModal");
    if (!ComponentTypes::Has("GVX.TrainingDrillsSelectionModal"))
        ComponentTypes::Register<TrainingDrillsSelectionModal>("GVX.TrainingDrillsSelectionModal");
    if (!ComponentTypes::Has("GVX.TrainingUpgradeModal")) ComponentTypes::Register<TrainingUpgradeModal>("GVX.TrainingUpgradeModal");
    if (!ComponentTypes::Has("GVX.SelectDraftPlayerModal"))
        ComponentTypes::Register<SelectDraftPlayerModal>("GVX.SelectDraftPlayerModal");
    if (!ComponentTypes::Has("GVX.ConfirmDraftSelectionModal"))
        ComponentTypes::Register<ConfirmDraftSelectionModal>("GVX.ConfirmDraftSelectionModal");
    if (!ComponentTypes::Has("GVX.DraftPointInfoModal")) ComponentTypes::Register<DraftPointInfoModal>("GVX.DraftPointInfoModal");
    // Not a modal but one candidate's slot inside SelectDraftPlayerModal, which adds the component
    // itself where a slot lacks it.
    if (!ComponentTypes::Has("GVX.DraftPlayerSelect")) ComponentTypes::Register<DraftPlayerSelect>("GVX.DraftPlayerSelect");
    if (!ComponentTypes::Has("GVX.AdvancedSearchModal")) ComponentTypes::Register<AdvancedSearchModal>("GVX.AdvancedSearchModal");
    if (!ComponentTypes::Has("GVX.PlayerPositionSearchModal"))
        ComponentTypes::Register<PlayerPositionSearchModal>("GVX.PlayerPositionSearchModal");
    if (!ComponentTypes::Has("GVX.SwapPlayerModal")) ComponentTypes::Register<SwapPlayerModal>("GVX.SwapPlayerModal");
    // A local static is initialised once in the life of the program, so later calls skip the whole
    // block and no record is listened for twice. A new record type belongs inside it.
    static const bool once = [] {
        ModalController::ListenFor<PlayerProfileModalOpts>();
        ModalController::ListenFor<SwapPlayerModalOpts>();
        // This record and the two after it derive from GenericModalOpts, so they have no component
        // class of their own above.
        ModalController::ListenFor<ReleasePlayerOpts>();
        ModalController::ListenFor<RemovePlayerFromTacticsOpts>();
        ModalController::ListenFor<SwapPlayerOpts>();
        ModalController::ListenFor<SquadCapWarningOpts>();
        ModalController::ListenFor<TacticsFormationModalOpts>();
        ModalController::ListenFor<TrainingDrillsSelectionModalOpts>();
        ModalController::ListenFor<SelectDraftPlayerModalOpts>();
        ModalController::ListenFor<ConfirmDraftSelectionModalOpts>();
        ModalController::ListenFor<DraftPointInfoModalOpts>();
        ModalController::ListenFor<AdvancedSearchModalOpts>();
        ModalController::ListenFor<SearchPlayerPosModalOpts>();
        ModalController::ListenFor<StartStadiumUpgradeOpts>();
        ModalController::ListenFor<FinishStadiumUpgradeOpts>();
        ModalController::ListenFor<FinishStadiumUpgradeEarlyOpts>();
        return true;
    }();
    (void)once;
}

}  // namespace GVX::ClubModalTypes
