/*
 * Ties each start-up component class to the type name under which layouts refer to it.
 */
#include "ui/launch/LaunchScreenTypes.h"

#include "app/launch/RateAppManager.h"
#include "platform/scene/ComponentTypes.h"
#include "ui/launch/LaunchLoadingView.h"
#include "ui/launch/PackContentsModal.h"
#include "ui/launch/SplashView.h"
#include "ui/launch/TutorialHolderModalUI.h"
#include "ui/launch/VersionControlModalUI.h"

namespace GVX::LaunchScreenTypes {

void Register() {
    // The string is the key, not the C++ class name: renaming a class needs no change to it, but
    // changing the string cuts off layouts that still use the old one.
    ComponentTypes::RegisterOnce<SplashView>("GVX.SplashView");
    ComponentTypes::RegisterOnce<LaunchLoadingView>("GVX.LaunchLoadingView");
    ComponentTypes::RegisterOnce<VersionControlModalUI>("GVX.VersionControlModalUI");
    ComponentTypes::RegisterOnce<PackContentsModal>("GVX.PackContentsModal");
    ComponentTypes::RegisterOnce<TutorialHolderModalUI>("GVX.TutorialHolderModalUI");
    ComponentTypes::RegisterOnce<RateAppManager>("GVX.RateAppManager");
}

}  // namespace GVX::LaunchScreenTypes
