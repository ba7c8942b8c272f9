#pragma once
// The developer statistics panel of the match scene, not reachable from the
// game's screens: an open/close pair of buttons and three pages (the teams
// of the running match, the recorded events, the heatmaps). It builds itself
// on a canvas of its own on first request; its close button destroys it.
#include "platform/scene/Component.h"

#include <string>

namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui

namespace stats {

class DebugHeatmapRenderer;

class StatsDebugDisplay : public Component {
public:
    static StatsDebugDisplay* Instance();

    void Show();
    void ShowStats();
    void HideStats();
    void SetStatsText();
    void ShowStatsScreen();
    void ShowEventsScreen();
    void ShowHeatmapScreen();

    ui::Text* statsDisplay = nullptr;
    ui::Button *openStatsButton = nullptr, *closeStatsButton = nullptr, *showStatsScreen = nullptr,
               *showEventsScreen = nullptr, *showHeatmapScreen = nullptr, *closeDebugScreen = nullptr;
    ui::CanvasGroup *openStats = nullptr, *closeStats = nullptr, *statsScreen = nullptr, *eventsScreen = nullptr;
    DebugHeatmapRenderer* heatmapPage = nullptr;

protected:
    void OnDestroy() override;

private:
    void build();
};

}  // namespace stats
