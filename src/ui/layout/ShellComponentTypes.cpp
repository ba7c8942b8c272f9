/*
 * Ties the names that layout files use for the shell's components to their C++ classes, in one
 * pass over the ComponentTypes registry. UiLayoutTypes::Register() calls it after the toolkit and
 * widget types. The developer tab goes through a function of its own, as its class depends on the
 * build.
 */
#include "ui/layout/ShellComponentTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/modals/GenericModal.h"
#include "ui/layout/DeveloperTabType.h"
#include "ui/modals/CodeOfConductModal.h"
#include "ui/modals/ConfirmationPanel.h"
#include "ui/modals/FilterSelectModal.h"
#include "ui/modals/LoadSpinnerModal.h"
#include "ui/modals/PrivacyModals.h"
#include "ui/modals/RatingSliderModal.h"
#include "ui/modals/settings/GeneralSettings.h"
#include "ui/modals/settings/SettingsModal.h"
#include "ui/shell/AnimationController.h"
#include "ui/shell/BaseScreenUI.h"
#include "ui/shell/MenuBars.h"
#include "ui/shell/ObjectiveToast.h"
#include "ui/shell/ObjectiveToastController.h"
#include "ui/shell/PlayerScorePopup.h"
#include "ui/shell/ScreenGroup.h"
#include "ui/shell/Toast.h"
#include "ui/shell/TopBar.h"

namespace GVX::UiLayoutTypes {

// The strings are what the layout files hold, so renaming a class here means either keeping its
// old string or changing the layouts along with it. A new component needs its header included
// above and a line in this list.
void RegisterShellComponents() {
    ComponentTypes::RegisterOnce<BaseScreenUI>("GVX.BaseScreenUI");
    ComponentTypes::RegisterOnce<ScreenGroup>("GVX.ScreenGroup");
    ComponentTypes::RegisterOnce<Toast>("GVX.Toast");
    ComponentTypes::RegisterOnce<ObjectiveToast>("GVX.ObjectiveToast");
    ComponentTypes::RegisterOnce<ObjectiveToastController>("GVX.ObjectiveToastController");
    ComponentTypes::RegisterOnce<PlayerScorePopup>("GVX.PlayerScorePopup");
    ComponentTypes::RegisterOnce<TopBar>("GVX.TopBar");
    // No include above bears this class's name; it comes in through another shell header, so look
    // there before trimming the includes.
    ComponentTypes::RegisterOnce<CurrencyCounterEffect>("GVX.CurrencyCounterEffect");
    ComponentTypes::RegisterOnce<NavBar>("GVX.NavBar");
    ComponentTypes::RegisterOnce<BottomBarButton>("GVX.BottomBarButton");
    ComponentTypes::RegisterOnce<LandingScreenBottomBar>("GVX.LandingScreenBottomBar");
    ComponentTypes::RegisterOnce<AnimationController>("GVX.AnimationController");
    ComponentTypes::RegisterOnce<PlainModal>("GVX.PlainModal");
    ComponentTypes::RegisterOnce<GenericModal>("GVX.GenericModal");
    ComponentTypes::RegisterOnce<ConfirmationPanel>("GVX.ConfirmationPanel");
    ComponentTypes::RegisterOnce<ConfirmBox>("GVX.ConfirmBox");
    ComponentTypes::RegisterOnce<ServerFailModal>("GVX.ServerFailModal");
    ComponentTypes::RegisterOnce<LoadSpinnerModal>("GVX.LoadSpinnerModal");
    ComponentTypes::RegisterOnce<SettingsModal>("GVX.SettingsModal");
    ComponentTypes::RegisterOnce<GeneralSettings>("GVX.GeneralSettings");
    // In a build without the developer tools this class is registered a second time, as
    // "GVX.DevSettings".
    ComponentTypes::RegisterOnce<MatchSettings>("GVX.MatchSettings");
    ComponentTypes::RegisterOnce<DataSettings>("GVX.DataSettings");
    // Keeps the build switch and the DevSettings header out of this file; the function makes its
    // own check for a repeated call.
    RegisterDeveloperTab();
    ComponentTypes::RegisterOnce<LanguageSelectModal>("GVX.LanguageSelectModal");
    ComponentTypes::RegisterOnce<CountrySelectModal>("GVX.CountrySelectModal");
    ComponentTypes::RegisterOnce<LeagueSelectModal>("GVX.LeagueSelectModal");
    ComponentTypes::RegisterOnce<RatingSliderModal>("GVX.RatingSliderModal");
    ComponentTypes::RegisterOnce<AccountDeletionModal>("GVX.AccountDeletionModal");
    ComponentTypes::RegisterOnce<DataRequestModal>("GVX.DataRequestModal");
    ComponentTypes::RegisterOnce<RemoveTrackingConsentModal>("GVX.RemoveTrackingConsentModal");
    ComponentTypes::RegisterOnce<GetHelpModal>("GVX.GetHelpModal");
    ComponentTypes::RegisterOnce<CodeOfConductModal>("GVX.CodeOfConductModal");
    ComponentTypes::RegisterOnce<BannedModal>("GVX.BannedModal");
    ComponentTypes::RegisterOnce<BannedWordModal>("GVX.BannedWordModal");
}

}  // namespace GVX::UiLayoutTypes
