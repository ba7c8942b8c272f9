#pragma once
// The developer heatmap page: one button per heat grid that existed when the
// page was first found ("Ball Heatmap", "Home 7 Heatmap", "Away 11 Heatmap"),
// each showing that grid's picture on the page's image.
#include "match/stats/positions/HeatmapVisual.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace ui {
class CanvasGroup;
class Image;
class Button;
}  // namespace ui

namespace stats {

class HeatmapData;

class DebugHeatmapRenderer : public Component {
public:
    // The first active page of the loaded scenes; its buttons are made when it is found.
    static DebugHeatmapRenderer* Instance();

    void GenerateButtons();
    void Open();
    void Close();
    void RenderHeatmap(HeatmapData& data, const HeatmapVisual& visual);
    const std::vector<ui::Button*>& buttons() const { return buttons_; }
    std::string ButtonLabel(std::size_t index) const;

    ui::CanvasGroup* heatmapCanvasGroup = nullptr;
    ui::Image* heatmapDisplay = nullptr;
    HeatmapVisual BallVisual = HeatmapVisual::Default();
    HeatmapVisual HomeVisual = HeatmapVisual::Default();
    HeatmapVisual AwayVisual = HeatmapVisual::Default();
    Transform* buttonParent = nullptr;

private:
    std::vector<ui::Button*> buttons_;
    std::vector<std::string> labels_;
};

}  // namespace stats
