#include "economy/cosmetics/CosmeticScreens.h"

#include "economy/cosmetics/ColourSelectModal.h"
#include "economy/cosmetics/CosmeticModalRecords.h"
#include "economy/cosmetics/EditClubModal.h"
#include "economy/cosmetics/ObjectiveTab.h"
#include "economy/cosmetics/SelectorModal.h"
#include "economy/cosmetics/StadiumCosmeticModal.h"
#include "platform/scene/ComponentTypes.h"
#include "ui/modals/ModalController.h"

namespace GVX::CosmeticScreens {

void Register() {
    ComponentTypes::RegisterOnce<ColourSelectModal>("GVX.ColourSelectModal");
    ComponentTypes::RegisterOnce<EditClubModal>("GVX.EditClubModal");
    ComponentTypes::RegisterOnce<ObjectiveTab>("GVX.ObjectiveTab");
    ComponentTypes::RegisterOnce<SelectorModal>("GVX.SelectorModal");
    ComponentTypes::RegisterOnce<StadiumCosmeticModal>("GVX.StadiumCosmeticModal");
    static const bool once = [] {
        ModalController::ListenFor<ColourSelectModalOpts>();
        ModalController::ListenFor<EditClubModalOpts>();
        ModalController::ListenFor<CreationModalOpts>();
        ModalController::ListenFor<StadiumCosmeticModalOpts>();
        return true;
    }();
    (void)once;
}

}  // namespace GVX::CosmeticScreens
