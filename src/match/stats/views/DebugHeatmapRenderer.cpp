/*
 * Builds a column of buttons, one per grid held by HeatmapController, and shows the clicked grid's
 * picture on heatmapDisplay. Instance hands GenerateButtons to the scene lookup as set-up, so the
 * buttons reflect the grids present at that moment. Open and Close only switch the canvas group
 * and leave the last picture in place.
 */
#include "match/stats/views/DebugHeatmapRenderer.h"

#include "match/stats/positions/HeatmapController.h"
#include "match/stats/views/FoundInScene.h"
#include "match/stats/views/StatsTextures.h"
#include "match/stats/views/ViewParts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stats {

namespace {
Handle<DebugHeatmapRenderer> instance;
}

DebugHeatmapRenderer* DebugHeatmapRenderer::Instance() {
    return FoundInScene(instance, false, [](DebugHeatmapRenderer& r) { r.GenerateButtons(); });
}

void DebugHeatmapRenderer::GenerateButtons() {
    Transform* parent = buttonParent ? buttonParent : transform();
    HeatmapController& heat = HeatmapController::Instance();
    // buttons_ and labels_ grow together, which lets ButtonLabel use a button's index. The count
    // also sets the row, so the third button lands at y = -52.
    auto add = [&](const std::string& label, HeatmapData* grid, const HeatmapVisual* visual) {
        ui::Image* img = MakeImage(parent, label, {0, 1}, {0, -26.0f * static_cast<float>(buttons_.size())}, {160, 24},
                                   {0.2f, 0.2f, 0.3f, 1});
        ui::Text* text = MakeText(img->transform(), "Text", label, 12);
        text->supportRichText = true;
        auto* b = img->gameObject()->AddComponent<ui::Button>();
        // The click keeps raw pointers: the grid must outlive the button, and a visual edited
        // later takes effect at the next click. With a null grid the click does nothing.
        b->onClick.AddListener([this, grid, visual] {
            if (grid) RenderHeatmap(*grid, *visual);
        });
        buttons_.push_back(b);
        labels_.push_back(label);
    };
    add("Ball Heatmap", heat.GetBallData(), &BallVisual);
    for (auto [side, name, visual] : {std::tuple{TeamID::HOME, "Home ", &HomeVisual}, std::tuple{TeamID::AWAY, "Away ", &AwayVisual}})
        if (auto* grids = heat.GetHeatmapData(side))
            for (auto& [number, grid] : *grids) add(name + std::to_string(number) + " Heatmap", &grid, visual);
}

std::string DebugHeatmapRenderer::ButtonLabel(std::size_t index) const { return index < labels_.size() ? labels_[index] : ""; }

void DebugHeatmapRenderer::Open() {
    if (!heatmapCanvasGroup) return;
    heatmapCanvasGroup->alpha = 1;
    heatmapCanvasGroup->interactable = true;
    heatmapCanvasGroup->blocksRaycasts = true;
}

void DebugHeatmapRenderer::Close() {
    if (!heatmapCanvasGroup) return;
    // All three settings change together, since a page hidden by alpha alone would still catch
    // clicks.
    heatmapCanvasGroup->alpha = 0;
    heatmapCanvasGroup->interactable = false;
    heatmapCanvasGroup->blocksRaycasts = false;
}

void DebugHeatmapRenderer::RenderHeatmap(HeatmapData& data, const HeatmapVisual& visual) {
    if (!heatmapDisplay) return;
    const std::string key = "stats/debug-heatmap";
    // One key serves every grid, and the picture is registered before the sprite names it.
    StatsTextures::Register(key, data.RenderHeatmap(visual));
    heatmapDisplay->sprite = key;
}

}  // namespace stats
