/*
 * Fills the engine's hooks with small functions that forward to the app's controller, translation,
 * label helpers and analytics. They capture nothing from this call, so they stay usable after it
 * returns.
 */
#include "app/core/AppEngineHooks.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"

#include <variant>

namespace GVX {

void InstallAppEngineHooks(ME::EngineHooks& hooks) {
    // The flag is read each time the hook is called, so later changes to it are seen.
    hooks.launchingTutorial = [] { return GVXController::launchTutorial; };
    hooks.text = [](std::string_view key) { return Translation::GetText(key); };
    hooks.positionLabel = [](int positionMask) { return Helpers::GetPlayerPositionString(positionMask); };
    hooks.roleDescription = [](int role) { return Helpers::GetPlayerDescriptionString(role); };
    hooks.analyticsEvent = [](const std::string& eventName,
                              const std::vector<ME::EngineHooks::AnalyticsParameter>& params, bool logAttribution) {
        std::vector<FirebaseEventLogger::Parameter> list;
        list.reserve(params.size());
        // Each value is unpacked to its actual type, so the matching logger parameter is built
        // from it.
        for (const auto& p : params)
            std::visit([&](const auto& v) { list.emplace_back(p.name, v); }, p.value);
        FirebaseEventLogger::LogEvent(eventName, list, logAttribution);
    };
}

}  // namespace GVX
