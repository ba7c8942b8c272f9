#pragma once
// The heatmaps of the statistics pitch: the ball's heatmap, or one image per
// shown player painted from his heat grid. The player heatmaps are painted
// on the eleventh frame after they are asked for, behind a loading mark.
// Pictures are shown with x negated, as the views draw every position.
#include "match/stats/positions/HeatmapVisual.h"
#include "me/geometry/meConst.h"
#include "platform/render/Texture.h"
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <functional>

#include <map>
#include <memory>
#include <string>

namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui

namespace stats {

using ME::TeamID;

class HeatmapData;

class HeatmapLoadIcon : public Component {
public:
    static HeatmapLoadIcon* Instance();
    void ShowIcon();
    void HideIcon();
    bool shown() const;
    // Shows the icon in front of its siblings; 0.1 s later calls
    // onMessageDisplayed (when set) and hides the icon.
    void SetHeatmapsRendering(std::function<void()> onMessageDisplayed);
    ui::CanvasGroup* cg = nullptr;
    std::function<void()> OnMessageDisplayed;

private:
    Routine ShowThenRun();
};

class HeatmapRenderer : public Component {
public:
    static constexpr int FRAMES_BEFORE_RENDER = 11;

    // The renderer of the loaded scene (inactive objects included).
    static HeatmapRenderer* Instance();

    void DoWeNeedToRenderHeatmapsCheck();
    void RenderPlayerHeatmaps();
    void CreateHeatmapForPlayer(int player, TeamID team);
    void CreateHeatmapsForPlayers();
    // Repaints the first grid with new points while the player heatmaps are open.
    void HeatmapRefreshCheck();
    void DisplayBallHeatmapVisual();
    void CloseHeatmaps();
    void Cleanup();
    ui::Image* PlayerImage(TeamID team, int player) const;

    // The pitch-sized image that shows the ball heatmap; the template of the player images.
    ui::Image* heatmapDisplay = nullptr;
    HeatmapVisual ballPositionVisual = HeatmapVisual::Default();
    HeatmapVisual homePlayerVisual = HeatmapVisual::Default();
    HeatmapVisual awayPlayerVisual = HeatmapVisual::Default();
    bool DoWeNeedToRenderHeatmaps = false;
    int framesSinceRequest = 0;
    bool canRenderHeatmap = true;
    float timeBetweenHeatmaps = 0.25f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Shows a grid's picture on an image, mirrored along the pitch.
    void show(ui::Image* image, HeatmapData& grid, const HeatmapVisual& visual, const std::string& key);

    std::unique_ptr<std::map<int, ui::Image*>> homePositionHeatmaps, awayPositionHeatmaps;
    std::map<std::string, render::TexturePtr> shown_;
    float nextRefresh_ = 0.0f;
};

}  // namespace stats
