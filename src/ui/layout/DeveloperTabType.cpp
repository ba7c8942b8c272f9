#include "ui/layout/DeveloperTabType.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/modals/settings/TabbedModalPanel.h"

#if MATCHDAY_DEVELOPER_TOOLS
#include "ui/modals/settings/dev/DevSettings.h"
#include "ui/modals/settings/dev/LocalMatchIPInputModal.h"
#else
#include "ui/modals/BaseModalUI.h"
#endif

namespace GVX::UiLayoutTypes {

void RegisterDeveloperTab() {
    if (ComponentTypes::Has("GVX.DevSettings")) return;
#if MATCHDAY_DEVELOPER_TOOLS
    ComponentTypes::Register<DevSettings>("GVX.DevSettings");
    ComponentTypes::Register<LocalMatchIPInputModal>("GVX.LocalMatchIPInputModal");
#else
    // Without the developer tools the LAN-address layout is a plain modal
    // that does nothing.
    ComponentTypes::Register<MatchSettings>("GVX.DevSettings");
    ComponentTypes::Register<PlainModal>("GVX.LocalMatchIPInputModal");
#endif
}

}  // namespace GVX::UiLayoutTypes
