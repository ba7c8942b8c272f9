#include "ui/launch/LaunchScreenTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/launch/LaunchLoadingView.h"
#include "ui/launch/PackContentsModal.h"
#include "ui/launch/SplashView.h"
#include "ui/launch/TutorialHolderModalUI.h"
#include "ui/launch/VersionControlModalUI.h"

namespace GVX::LaunchScreenTypes {

namespace {
template <class T>
void add(const char* name) {
    if (!ComponentTypes::Has(name)) ComponentTypes::Register<T>(name);
}
}  // namespace

void Register() {
    add<SplashView>("GVX.SplashView");
    add<LaunchLoadingView>("GVX.LaunchLoadingView");
    add<VersionControlModalUI>("GVX.VersionControlModalUI");
    add<PackContentsModal>("GVX.PackContentsModal");
    add<TutorialHolderModalUI>("GVX.TutorialHolderModalUI");
}

}  // namespace GVX::LaunchScreenTypes
