/*
 * Ties the type names used in layout files to code that puts the matching component on a game
 * object. Types with nothing to read from the layout go through RegisterOnce. The stats bar, the
 * overview tab system and the minimap get a maker that adds the component first and then copies
 * optional JSON fields onto it. The makers run later, when a layout is read, so Register has to
 * come before the first layout that uses one of these names.
 */
#include "match/overlay/OverlayComponentTypes.h"

#include "match/overlay/InMatchSettings.h"
#include "match/overlay/LatestScoresParent.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/MatchMinimap.h"
#include "match/overlay/MatchOverlay.h"
#include "match/overlay/MatchdayScoreUI.h"
#include "match/overlay/MatchdayStatsBar.h"
#include "match/overlay/MatchdayUIController_StatBarCorners.h"
#include "match/overlay/MatchdayUIController_StatBarPossession.h"
#include "match/overlay/MatchdayUIController_StatBarShots.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/OverviewTabSelection.h"
#include "match/overlay/SettingsOptionRow.h"
#include "match/overlay/TZLOverviewDataScreen.h"
#include "match/overlay/TabSystem.h"
#include "match/overlay/TabSystem_Overview.h"
#include "platform/scene/ComponentTypes.h"

#include <stdexcept>

namespace overlay::OverlayComponentTypes {

void Register() {
    ComponentTypes::RegisterOnce<MatchOverlay>("overlay.MatchOverlay");
    ComponentTypes::RegisterOnce<OverviewParent>("overlay.OverviewParent");
    ComponentTypes::RegisterOnce<OverviewTabSelection>("overlay.OverviewTabSelection");
    ComponentTypes::RegisterOnce<TabsBlue>("overlay.TabsBlue");
    ComponentTypes::RegisterOnce<TabSystemButton_Overview>("overlay.TabSystemButton_Overview");
    ComponentTypes::RegisterOnce<MatchdayScoreUI>("overlay.MatchdayScoreUI");
    ComponentTypes::RegisterOnce<MatchEventParent>("overlay.MatchEventParent");
    ComponentTypes::RegisterOnce<LatestScoresParent>("overlay.LatestScoresParent");
    ComponentTypes::RegisterOnce<InMatchSettings>("overlay.InMatchSettings");
    ComponentTypes::RegisterOnce<SettingsOptionRow>("overlay.SettingsOptionRow");
    ComponentTypes::RegisterOnce<TZLOverviewDataScreen>("overlay.TZLOverviewDataScreen");
    ComponentTypes::RegisterOnce<MatchdayUIController_StatBarPossession>("overlay.MatchdayUIController_StatBarPossession");
    ComponentTypes::RegisterOnce<MatchdayUIController_StatBarShots>("overlay.MatchdayUIController_StatBarShots");
    ComponentTypes::RegisterOnce<MatchdayUIController_StatBarCorners>("overlay.MatchdayUIController_StatBarCorners");
    // A bar shows each side's share in percent, or with "percentage": false the counts.
    if (!ComponentTypes::Has("overlay.MatchdayStatsBar"))
        ComponentTypes::RegisterMaker("overlay.MatchdayStatsBar", [](GameObject& go, const nlohmann::json& f) -> Component* {
            // The component is added before its fields are read, so its own initial values can
            // serve as the defaults below.
            auto* bar = go.AddComponent<MatchdayStatsBar>();
            // An absent "percentage" keeps the component's initial value. A key that is present
            // with a value that is not a boolean makes the JSON library throw instead of falling
            // back.
            bar->IsPercentage = f.value("percentage", bar->IsPercentage);
            return bar;
        });
    if (!ComponentTypes::Has("overlay.TabSystem_Overview"))
        ComponentTypes::RegisterMaker("overlay.TabSystem_Overview", [](GameObject& go, const nlohmann::json& f) -> Component* {
            auto* tabs = go.AddComponent<TabSystem_Overview>();
            // Each sprite key is optional by itself: a layout giving only "statsSprite" changes
            // statsSpr and leaves the other five as the new component has them.
            tabs->overviewSpr = f.value("overviewSprite", tabs->overviewSpr);
            tabs->statsSpr = f.value("statsSprite", tabs->statsSpr);
            tabs->ratingsSpr = f.value("ratingsSprite", tabs->ratingsSpr);
            tabs->settingsSpr = f.value("settingsSprite", tabs->settingsSpr);
            tabs->liveGamesSpr = f.value("liveGamesSprite", tabs->liveGamesSpr);
            tabs->tacticsSpr = f.value("tacticsSprite", tabs->tacticsSpr);
            return tabs;
        });
    // The map's scale: pixels a pitch metre, across and along.
    if (!ComponentTypes::Has("overlay.MatchMinimap"))
        ComponentTypes::RegisterMaker("overlay.MatchMinimap", [](GameObject& go, const nlohmann::json& f) -> Component* {
            auto* map = go.AddComponent<MatchMinimap>();
            // Without a "scale" key both factors keep the component's initial values. With one, it
            // must be complete: [6, 4] gives scaleX 6 and scaleY 4.
            if (f.contains("scale")) {
                const nlohmann::json& s = f.at("scale");
                // The order of the tests matters: the array and size checks come first, so s[0]
                // and s[1] are read only when both exist. [6] stops at the size, and [6, "4"] at
                // the last test.
                if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
                    throw std::invalid_argument("the minimap's scale is not two numbers: " + s.dump());
                // Both elements have been checked as numbers by now, so an integer such as 6
                // converts to float without throwing.
                map->scaleX = s[0].get<float>();
                map->scaleY = s[1].get<float>();
            }
            return map;
        });
}

}  // namespace overlay::OverlayComponentTypes
