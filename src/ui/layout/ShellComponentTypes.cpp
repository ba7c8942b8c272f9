#include "ui/layout/ShellComponentTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/modals/GenericModal.h"
#include "ui/layout/DeveloperTabType.h"
#include "ui/modals/ConfirmationPanel.h"
#include "ui/modals/FilterSelectModal.h"
#include "ui/modals/LoadSpinnerModal.h"
#include "ui/modals/PrivacyModals.h"
#include "ui/modals/settings/GeneralSettings.h"
#include "ui/modals/settings/SettingsModal.h"
#include "ui/shell/AnimationController.h"
#include "ui/shell/BaseScreenUI.h"
#include "ui/shell/MenuBars.h"
#include "ui/shell/ScreenGroup.h"
#include "ui/shell/Toast.h"
#include "ui/shell/TopBar.h"

namespace GVX::UiLayoutTypes {

namespace {
template <class T>
void add(const char* name) {
    if (!ComponentTypes::Has(name)) ComponentTypes::Register<T>(name);
}
}  // namespace

void RegisterShellComponents() {
    add<BaseScreenUI>("GVX.BaseScreenUI");
    add<ScreenGroup>("GVX.ScreenGroup");
    add<Toast>("GVX.Toast");
    add<TopBar>("GVX.TopBar");
    add<CurrencyCounterEffect>("GVX.CurrencyCounterEffect");
    add<NavBar>("GVX.NavBar");
    add<BottomBarButton>("GVX.BottomBarButton");
    add<LandingScreenBottomBar>("GVX.LandingScreenBottomBar");
    add<AnimationController>("GVX.AnimationController");
    add<PlainModal>("GVX.PlainModal");
    add<GenericModal>("GVX.GenericModal");
    add<ConfirmationPanel>("GVX.ConfirmationPanel");
    add<ConfirmBox>("GVX.ConfirmBox");
    add<ServerFailModal>("GVX.ServerFailModal");
    add<LoadSpinnerModal>("GVX.LoadSpinnerModal");
    add<SettingsModal>("GVX.SettingsModal");
    add<GeneralSettings>("GVX.GeneralSettings");
    add<MatchSettings>("GVX.MatchSettings");
    add<DataSettings>("GVX.DataSettings");
    RegisterDeveloperTab();
    add<LanguageSelectModal>("GVX.LanguageSelectModal");
    add<AccountDeletionModal>("GVX.AccountDeletionModal");
    add<DataRequestModal>("GVX.DataRequestModal");
    add<RemoveTrackingConsentModal>("GVX.RemoveTrackingConsentModal");
    add<GetHelpModal>("GVX.GetHelpModal");
    add<BannedModal>("GVX.BannedModal");
    add<BannedWordModal>("GVX.BannedWordModal");
}

}  // namespace GVX::UiLayoutTypes
