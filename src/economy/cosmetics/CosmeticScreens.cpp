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

namespace {
template <class T>
void add(const char* name) {
    if (!ComponentTypes::Has(name)) ComponentTypes::Register<T>(name);
}
}  // namespace

void Register() {
    add<ColourSelectModal>("GVX.ColourSelectModal");
    add<EditClubModal>("GVX.EditClubModal");
    add<ObjectiveTab>("GVX.ObjectiveTab");
    add<SelectorModal>("GVX.SelectorModal");
    add<StadiumCosmeticModal>("GVX.StadiumCosmeticModal");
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
