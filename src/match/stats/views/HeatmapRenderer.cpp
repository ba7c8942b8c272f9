/*
 * Paints heat grids into textures and shows them on one image per player, or on a single image for
 * the ball. A request raises the loading mark and a flag; Update counts frames and then runs the
 * full paint, which hides the mark again. After that, HeatmapRefreshCheck repaints stale grids one
 * at a time, throttled by canRenderHeatmap and nextRefresh_. Every picture passes through show,
 * which mirrors it and registers it under a key that OnDestroy later releases.
 */
#include "match/stats/views/HeatmapRenderer.h"

#include "match/stats/views/FoundInScene.h"

#include "match/stats/positions/HeatmapController.h"
#include "match/stats/positions/PlayerPositionRecorder.h"
#include "match/stats/views/StatsOverviewController.h"
#include "match/stats/views/StatsTextures.h"
#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace stats {

namespace {
Handle<HeatmapRenderer> instance;
Handle<HeatmapLoadIcon> loadIcon;

const char* sideName(TeamID t) { return t == TeamID::HOME ? "HOME" : "AWAY"; }
// The texture key of a player's shown heatmap.
std::string playerKey(TeamID side, int number) {
    return "stats/heatmap/" + std::string(sideName(side)) + "/" + std::to_string(number);
}
}  // namespace

HeatmapLoadIcon* HeatmapLoadIcon::Instance() {
    return FoundInScene(loadIcon, false);
}
void HeatmapLoadIcon::ShowIcon() {
    if (cg) cg->alpha = 1.0f;
}
// Hiding goes through alpha and leaves the object active, because Instance() searches active
// objects only and would not find a deactivated icon.
void HeatmapLoadIcon::HideIcon() {
    if (cg) cg->alpha = 0.0f;
}
bool HeatmapLoadIcon::shown() const { return cg && cg->alpha > 0.0f; }

void HeatmapLoadIcon::SetHeatmapsRendering(std::function<void()> onMessageDisplayed) {
    ShowIcon();
    transform()->SetAsLastSibling();
    OnMessageDisplayed = std::move(onMessageDisplayed);
    StartCoroutine(ShowThenRun());
}

// The wait leaves the icon on screen before the callback starts; the icon is hidden only once the
// callback has returned.
Routine HeatmapLoadIcon::ShowThenRun() {
    co_await WaitForSeconds{0.1f};
    if (OnMessageDisplayed) OnMessageDisplayed();
    HideIcon();
}

HeatmapRenderer* HeatmapRenderer::Instance() {
    return FoundInScene(instance, true);
}

void HeatmapRenderer::DoWeNeedToRenderHeatmapsCheck() {
    if (HeatmapLoadIcon* icon = HeatmapLoadIcon::Instance()) icon->ShowIcon();
    DoWeNeedToRenderHeatmaps = true;
}

void HeatmapRenderer::Update() {
    // The count advances only while a request is pending, and the increment comes before the test,
    // so painting falls on the eleventh Update. Asking again during the wait does not restart the
    // count.
    if (DoWeNeedToRenderHeatmaps && ++framesSinceRequest >= FRAMES_BEFORE_RENDER) {
        RenderPlayerHeatmaps();
        DoWeNeedToRenderHeatmaps = false;
        framesSinceRequest = 0;
    }
    // Unscaled time keeps the refresh interval independent of the game's time scale.
    if (!canRenderHeatmap && Time::unscaledTime() >= nextRefresh_) canRenderHeatmap = true;
}

void HeatmapRenderer::show(ui::Image* image, HeatmapData& grid, const HeatmapVisual& visual, const std::string& key) {
    const render::TexturePtr& painted = grid.RenderHeatmap(visual);
    // The mirrored texture is created the first time a key is shown and reused on later repaints,
    // so a key's picture has to keep its width and height.
    render::TexturePtr& mirrored = shown_[key];
    if (!mirrored) mirrored = std::make_shared<render::Texture>(painted->width(), painted->height());
    const int w = painted->width(), h = painted->height();
    auto src = painted->data();
    auto dst = mirrored->data();
    // Copies four channels per pixel with each row reversed: in a row 4 pixels wide, target x 0
    // takes source x 3 and target x 1 takes source x 2. The grid's own picture stays unmirrored.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                dst[(static_cast<std::size_t>(y) * w + x) * 4 + c] = src[(static_cast<std::size_t>(y) * w + (w - 1 - x)) * 4 + c];
    mirrored->Apply();
    StatsTextures::Register(key, mirrored);
    // The image refers to its picture by key, which is why the texture is registered under that
    // key first.
    image->sprite = key;
}

void HeatmapRenderer::CreateHeatmapForPlayer(int player, TeamID team) {
    if (team != TeamID::HOME && team != TeamID::AWAY) return;
    auto& map = team == TeamID::HOME ? homePositionHeatmaps : awayPositionHeatmaps;
    if (!map) map = std::make_unique<std::map<int, ui::Image*>>();
    // A second call for the same player is harmless: his existing image stays. The map has been
    // made by this point even when there is no template to copy.
    if (map->contains(player) || !heatmapDisplay) return;
    GameObject* clone = Object::Instantiate(heatmapDisplay->gameObject(), transform());
    clone->name = std::string(sideName(team)) + " | " + std::to_string(player);
    ui::Image* img = clone->GetComponent<ui::Image>();
    (*map)[player] = img;
    // Stays hidden until RenderPlayerHeatmaps finds that the overview shows this player.
    clone->SetActive(false);
}

void HeatmapRenderer::CreateHeatmapsForPlayers() {
    for (TeamID side : {TeamID::HOME, TeamID::AWAY})
        for (int n : PlayerPositionRecorder::GetAllPlayersOnTeam(side)) CreateHeatmapForPlayer(n, side);
}

void HeatmapRenderer::RenderPlayerHeatmaps() {
    if (!homePositionHeatmaps) {
        homePositionHeatmaps = std::make_unique<std::map<int, ui::Image*>>();
        awayPositionHeatmaps = std::make_unique<std::map<int, ui::Image*>>();
    }
    const StatsOverviewController* overview = StatsOverviewController::Instance();
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        auto* grids = HeatmapController::Instance().GetHeatmapData(side);
        if (!grids) continue;
        // A reference to the owning pointer, so a map that CreateHeatmapForPlayer makes inside the
        // loop is seen by the lookup after it.
        auto& images = side == TeamID::HOME ? homePositionHeatmaps : awayPositionHeatmaps;
        for (auto& [number, grid] : *grids) {
            CreateHeatmapForPlayer(number, side);
            auto it = images->find(number);
            if (it == images->end()) continue;
            // Only shown players are painted; the others just have their image switched off.
            // Without an overview nobody is shown.
            if (overview && overview->ShouldPlayerBeRendererd(number, side)) {
                show(it->second, grid, side == TeamID::HOME ? homePlayerVisual : awayPlayerVisual, playerKey(side, number));
                it->second->gameObject()->SetActive(true);
            } else {
                it->second->gameObject()->SetActive(false);
            }
        }
    }
    if (HeatmapLoadIcon* icon = HeatmapLoadIcon::Instance()) icon->HideIcon();
}

// Repaints at most one grid per call, home side first, to spread the cost over time. It needs the
// images RenderPlayerHeatmaps made and leaves their active state alone.
void HeatmapRenderer::HeatmapRefreshCheck() {
    const StatsOverviewController* overview = StatsOverviewController::Instance();
    if (!canRenderHeatmap || !overview || !overview->AreStatsOpen()) return;
    for (TeamID side : {TeamID::HOME, TeamID::AWAY}) {
        auto* grids = HeatmapController::Instance().GetHeatmapData(side);
        auto* images = (side == TeamID::HOME ? homePositionHeatmaps : awayPositionHeatmaps).get();
        if (!grids || !images) continue;
        for (auto& [number, grid] : *grids) {
            // Equal counts mean no points have arrived since the last paint, so the grid is
            // skipped without using up the interval.
            if (grid.dataOnLastRender == grid.dataPointsInTotal) continue;
            auto it = images->find(number);
            if (it == images->end()) continue;
            show(it->second, grid, side == TeamID::HOME ? homePlayerVisual : awayPlayerVisual, playerKey(side, number));
            canRenderHeatmap = false;
            // With the default 0.25 s, a repaint at 10.0 blocks the next one until Update sees
            // 10.25 or later.
            nextRefresh_ = Time::unscaledTime() + timeBetweenHeatmaps;
            return;
        }
    }
}

void HeatmapRenderer::DisplayBallHeatmapVisual() {
    if (!heatmapDisplay) return;
    heatmapDisplay->gameObject()->SetActive(true);
    if (HeatmapData* ball = HeatmapController::Instance().GetBallData())
        show(heatmapDisplay, *ball, ballPositionVisual, "stats/heatmap/ball");
}

// Images are switched off but kept in the maps, so reopening reuses them.
void HeatmapRenderer::CloseHeatmaps() {
    if (heatmapDisplay) heatmapDisplay->gameObject()->SetActive(false);
    for (auto* map : {homePositionHeatmaps.get(), awayPositionHeatmaps.get()})
        if (map)
            for (auto& [n, img] : *map) img->gameObject()->SetActive(false);
}

ui::Image* HeatmapRenderer::PlayerImage(TeamID team, int player) const {
    const auto* map = (team == TeamID::HOME ? homePositionHeatmaps : awayPositionHeatmaps).get();
    if (!map) return nullptr;
    auto it = map->find(player);
    return it == map->end() ? nullptr : it->second;
}

// The maps hold plain pointers; the player images are children of this object and are destroyed
// along with it.
void HeatmapRenderer::Cleanup() {
    homePositionHeatmaps.reset();
    awayPositionHeatmaps.reset();
    Object::Destroy(gameObject());
}

void HeatmapRenderer::OnDestroy() {
    for (const auto& [key, t] : shown_) StatsTextures::Release(key);
    // Clears the handle only if it still refers to this renderer, so one found since then is not
    // forgotten.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
