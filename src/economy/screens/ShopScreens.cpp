/*
 * Connects the shop's screens and modals to the shell by name and by record type. Register first
 * ties each layout name to its C++ component, then installs the match-pack slots on the landing
 * screen, and last asks the modal controller to listen for the records that open modals. The first
 * two steps run on every call, with a check per name; the listeners are added on the first call
 * only.
 */
#include "economy/screens/ShopScreens.h"

#include "economy/screens/BattlePassModal.h"
#include "economy/screens/CashScreen.h"
#include "economy/screens/ClubItemsScreen.h"
#include "economy/screens/CoinsScreen.h"
#include "economy/screens/EndOfSeasonOverviewScreen.h"
#include "economy/screens/EndofSeasonRewardLadderScreen.h"
#include "economy/screens/FreePack.h"
#include "economy/screens/MatchPackSlots.h"
#include "economy/screens/MatchPacksFullModal.h"
#include "economy/screens/OpenMatchPackModal.h"
#include "economy/screens/PackScreen.h"
#include "economy/screens/PlayerPickModal.h"
#include "economy/screens/RewardPackModal.h"
#include "economy/screens/ShopHome.h"
#include "economy/screens/ShopPurchaseConfirmations.h"
#include "economy/screens/ShopSaleModal.h"
#include "economy/screens/ShopUIContainer.h"
#include "economy/screens/SpotlightScreen.h"
#include "economy/screens/StadiumItemsScreen.h"
#include "economy/screens/UpdateCosmeticsTimer.h"
#include "platform/scene/ComponentTypes.h"
#include "ui/modals/ModalController.h"

namespace GVX::ShopScreens {

void Register() {
    // Each name is checked before it is registered, so a repeated call changes nothing here and a
    // type already registered under that name is kept. The string is the key that layouts use, so
    // renaming a class must not change it unless the layouts change too.
    if (!ComponentTypes::Has("GVX.ShopHome")) ComponentTypes::Register<ShopHome>("GVX.ShopHome");
    if (!ComponentTypes::Has("GVX.ShopUIContainer")) ComponentTypes::Register<ShopUIContainer>("GVX.ShopUIContainer");
    if (!ComponentTypes::Has("GVX.ShopSaleModal")) ComponentTypes::Register<ShopSaleModal>("GVX.ShopSaleModal");
    if (!ComponentTypes::Has("GVX.PackScreen")) ComponentTypes::Register<PackScreen>("GVX.PackScreen");
    // This modal takes part twice: its component type is registered here, and its record,
    // RewardPackModalOpts, gets a listener below. The same holds for PlayerPickModal and
    // OpenMatchPackModal.
    if (!ComponentTypes::Has("GVX.RewardPackModal")) ComponentTypes::Register<RewardPackModal>("GVX.RewardPackModal");
    if (!ComponentTypes::Has("GVX.PlayerPickModal")) ComponentTypes::Register<PlayerPickModal>("GVX.PlayerPickModal");
    if (!ComponentTypes::Has("GVX.FreePack")) ComponentTypes::Register<FreePack>("GVX.FreePack");
    if (!ComponentTypes::Has("GVX.CoinsScreen")) ComponentTypes::Register<CoinsScreen>("GVX.CoinsScreen");
    if (!ComponentTypes::Has("GVX.CashScreen")) ComponentTypes::Register<CashScreen>("GVX.CashScreen");
    if (!ComponentTypes::Has("GVX.SpotlightScreen")) ComponentTypes::Register<SpotlightScreen>("GVX.SpotlightScreen");
    if (!ComponentTypes::Has("GVX.ClubItemsScreen")) ComponentTypes::Register<ClubItemsScreen>("GVX.ClubItemsScreen");
    if (!ComponentTypes::Has("GVX.StadiumItemsScreen")) ComponentTypes::Register<StadiumItemsScreen>("GVX.StadiumItemsScreen");
    if (!ComponentTypes::Has("GVX.UpdateCosmeticsTimer"))
        ComponentTypes::Register<UpdateCosmeticsTimer>("GVX.UpdateCosmeticsTimer");
    if (!ComponentTypes::Has("GVX.EndOfSeasonOverviewScreen"))
        ComponentTypes::Register<EndOfSeasonOverviewScreen>("GVX.EndOfSeasonOverviewScreen");
    if (!ComponentTypes::Has("GVX.EndofSeasonRewardLadderScreen"))
        ComponentTypes::Register<EndofSeasonRewardLadderScreen>("GVX.EndofSeasonRewardLadderScreen");
    if (!ComponentTypes::Has("GVX.BattlePassModal")) ComponentTypes::Register<BattlePassModal>("GVX.BattlePassModal");
    if (!ComponentTypes::Has("GVX.OpenMatchPackModal")) ComponentTypes::Register<OpenMatchPackModal>("GVX.OpenMatchPackModal");
    if (!ComponentTypes::Has("GVX.MatchPacksFullModal")) ComponentTypes::Register<MatchPacksFullModal>("GVX.MatchPacksFullModal");
    // The landing screen's timed slots are the match-pack views.
    MatchPack::InstallOnLanding();
    // The tabs' purchase confirmations open the generic modal from their records.
    static const bool once = [] {
        // These calls sit in the initialiser of a function-local static because, unlike the names
        // above, they have no check of their own. The language runs it once, even if two threads
        // make the first call together, so a later Register adds no second listener for a record.
        // A new record type belongs inside this block.
        ModalController::ListenFor<ConfirmPackPurchaseModalOpts>();
        ModalController::ListenFor<ConfirmCashPurcahseModalOpts>();
        ModalController::ListenFor<ConfirmLevelBoostModalOpts>();
        ModalController::ListenFor<ConfirmCosmeticPurchaseModalOpts>();
        // This record derives from the cosmetic one in the line above, yet has its own listener.
        // The shared base, ConfirmShopPurchaseModalOpts, has none, so a new kind of confirmation
        // needs its own line here.
        ModalController::ListenFor<ConfirmStadiumCosmeticPurchaseOpts>();
        ModalController::ListenFor<RewardPackModalOpts>();
        ModalController::ListenFor<PlayerPickModalOpts>();
        ModalController::ListenFor<ConfirmRankUpModalOpts>();
        ModalController::ListenFor<ConfirmShowCoinsScreenModalOpts>();
        ModalController::ListenFor<OpenMatchPackModalOpts>();
        ModalController::ListenFor<LastChancePackExitConfirmationModalOpts>();
        // The value only gives the static something to hold; the work is in the calls before it.
        return true;
    }();
    (void)once;
}

}  // namespace GVX::ShopScreens
