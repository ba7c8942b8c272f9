/*
 * Binds the one name "GVX.DevSettings" to a class chosen at build time.
 */
#include "ui/layout/DeveloperTabType.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/modals/settings/TabbedModalPanel.h"

#if MATCHDAY_DEVELOPER_TOOLS
#include "ui/modals/settings/dev/DevSettings.h"
#endif

namespace GVX::UiLayoutTypes {

void RegisterDeveloperTab() {
    // A repeated call ends here, so the first registration stands.
    if (ComponentTypes::Has("GVX.DevSettings")) return;
#if MATCHDAY_DEVELOPER_TOOLS
    ComponentTypes::Register<DevSettings>("GVX.DevSettings");
#else
    ComponentTypes::Register<MatchSettings>("GVX.DevSettings");
#endif
}

}  // namespace GVX::UiLayoutTypes
