/*
 * Makes the cosmetic modals reachable from the menu shell in one call: component types go to
 * ComponentTypes, option records to ModalController, and StadiumScreen receives the callback its
 * slots use. Register can be called again without repeating the work, because the types go through
 * RegisterOnce and the rest hangs on a function-local static.
 */
#include "economy/cosmetics/CosmeticScreens.h"

#include "economy/cosmetics/ColourSelectModal.h"
#include "economy/cosmetics/CosmeticModalRecords.h"
#include "economy/cosmetics/EditClubModal.h"
#include "economy/cosmetics/ObjectiveTab.h"
#include "economy/cosmetics/SelectorModal.h"
#include "economy/cosmetics/StadiumCosmeticModal.h"
#include "economy/cosmetics/StadiumCosmeticSelector.h"
#include "platform/scene/ComponentTypes.h"
#include "ui/club/map/StadiumScreen.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/AppBus.h"

namespace GVX::CosmeticScreens {

void Register() {
    ComponentTypes::RegisterOnce<ColourSelectModal>("GVX.ColourSelectModal");
    ComponentTypes::RegisterOnce<EditClubModal>("GVX.EditClubModal");
    ComponentTypes::RegisterOnce<ObjectiveTab>("GVX.ObjectiveTab");
    ComponentTypes::RegisterOnce<SelectorModal>("GVX.SelectorModal");
    ComponentTypes::RegisterOnce<StadiumCosmeticModal>("GVX.StadiumCosmeticModal");
    // The initialiser of a local static runs on the first call only, so later calls add no second
    // set of listeners.
    static const bool once = [] {
        ModalController::ListenFor<ColourSelectModalOpts>();
        ModalController::ListenFor<EditClubModalOpts>();
        ModalController::ListenFor<CreationModalOpts>();
        ModalController::ListenFor<StadiumCosmeticModalOpts>();
        // The stadium screen's slot buttons open the stadium cosmetic modal
        // with the slot's selector at the id the screen shows.
        StadiumScreen::OpenCosmeticChooser = [](StadiumCosmetic kind, std::int32_t id) {
            // The cast carries the number over unchanged, so both enums must number the stadium
            // kinds alike.
            std::shared_ptr<StadiumCosmeticSelector> selector = MakeStadiumCosmetic(
                static_cast<GVXConstants::CosmeticType>(kind), id, StadiumCosmeticSelector::Saves::WithTheStadium);
            // A null selector opens no modal.
            if (selector) EmitOnAppBus(StadiumCosmeticModalOpts(selector));
        };
        return true;
    }();
    (void)once;
}

}  // namespace GVX::CosmeticScreens
