/*
 * Builds the debug panel in code and switches between its pages by changing canvas groups.
 * Instance creates the panel, shows the team page and wires the close button; the other five panel
 * buttons do nothing until Show has connected them. Each page method hides the other two pages
 * before or after showing its own. The team text is a snapshot taken by SetStatsText, not a live
 * display.
 */
#include "match/stats/views/StatsDebugDisplay.h"

#include "match/stats/StatsMatch.h"
#include "match/stats/views/DebugEventsDisplay.h"
#include "match/stats/views/DebugHeatmapRenderer.h"
#include "match/stats/views/ViewParts.h"
#include "me/flow/cMatch.h"
#include "me/setup/SeFixtureInfo.h"
#include "me/team/cTeam.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace stats {

namespace {
Handle<StatsDebugDisplay> instance;

void show(ui::CanvasGroup* g, bool on, bool interactive) {
    // A group that is on but not interactive is visible and lets clicks through, which keeps a
    // full-size page from covering the buttons. For example (true, false) gives alpha 1 with
    // raycasts off.
    if (!g) return;
    g->alpha = on ? 1.0f : 0.0f;
    g->interactable = on && interactive;
    g->blocksRaycasts = on && interactive;
}

ui::Button* button(Transform* parent, const std::string& label, ui::Vec2 pos) {
    ui::Image* img = MakeImage(parent, label, {0, 1}, pos, {140, 26}, {0.25f, 0.25f, 0.35f, 1});
    MakeText(img->transform(), "Text", label, 12);
    return img->gameObject()->AddComponent<ui::Button>();
}
}  // namespace

StatsDebugDisplay* StatsDebugDisplay::Instance() {
    StatsDebugDisplay* d = instance.get();
    // After the close button is pressed the handle can still reach a panel that is being
    // destroyed; that one is not reused and a new one is built.
    if (d && !d->IsDestroying()) return d;
    GameObject* root = GameObject::Create("StatsDebugDisplay");
    root->AddComponent<ui::RectTransform>();
    // The order of 100 draws the panel above canvases with a lower one.
    root->AddComponent<ui::Canvas>()->sortingOrder = 100;
    d = root->AddComponent<StatsDebugDisplay>();
    instance = d;
    // Has to come before ShowStats, which uses the groups and the text without null checks.
    d->build();
    d->ShowStats();
    // Captures the root object, whose destruction takes the button and this listener with it.
    d->closeDebugScreen->onClick.AddListener([root] { Object::Destroy(root); });
    return d;
}

void StatsDebugDisplay::build() {
    Transform* root = transform();
    auto group = [&](const std::string& name) {
        GameObject* g = FillRect(root, name)->gameObject();
        return g->AddComponent<ui::CanvasGroup>();
    };
    openStats = group("Open");
    closeStats = group("Close");
    statsScreen = group("Teams");
    eventsScreen = group("Events");
    show(eventsScreen, false, false);  // the team page is the first one shown
    // Stats and Hide share one position, as their groups are shown in turn. The buttons in the row
    // are 140 wide with gaps of 8, hence the steps of 148: 8, 156, 304, 452, 600.
    openStatsButton = button(openStats->transform(), "Stats", {8, -8});
    closeStatsButton = button(closeStats->transform(), "Hide", {8, -8});
    showStatsScreen = button(closeStats->transform(), "Teams", {156, -8});
    showEventsScreen = button(closeStats->transform(), "Events", {304, -8});
    showHeatmapScreen = button(closeStats->transform(), "Heatmaps", {452, -8});
    closeDebugScreen = button(closeStats->transform(), "Close", {600, -8});
    statsDisplay = MakeText(statsScreen->transform(), "Stats", "", 14);
    // No pointer is kept; ShowEventsScreen finds this component through its own Instance.
    FillRect(eventsScreen->transform(), "Events Display")->gameObject()->AddComponent<DebugEventsDisplay>();
    statsDisplay->supportRichText = true;
    GameObject* page = FillRect(root, "Heatmaps")->gameObject();
    heatmapPage = page->AddComponent<DebugHeatmapRenderer>();
    // The page's canvas group, image and button parent are set before GenerateButtons and Close
    // are called on it.
    heatmapPage->heatmapCanvasGroup = page->AddComponent<ui::CanvasGroup>();
    heatmapPage->heatmapDisplay = MakeImage(page->transform(), "Heatmap", {0.5f, 0.5f}, {0, 0}, {416, 312}, {1, 1, 1, 1});
    heatmapPage->buttonParent = MakeRect(page->transform(), "Buttons", {0, 1}, {8, -44}, {160, 600})->transform();
    heatmapPage->GenerateButtons();
    heatmapPage->Close();
}

// Call this once per panel: every call adds another set of listeners, so a click would run its
// action twice after a second call. It leaves the panel folded, with the Stats button showing.
void StatsDebugDisplay::Show() {
    openStatsButton->onClick.AddListener([this] { ShowStats(); });
    closeStatsButton->onClick.AddListener([this] { HideStats(); });
    showStatsScreen->onClick.AddListener([this] { ShowStatsScreen(); });
    showEventsScreen->onClick.AddListener([this] { ShowEventsScreen(); });
    showHeatmapScreen->onClick.AddListener([this] { ShowHeatmapScreen(); });
    HideStats();
}

void StatsDebugDisplay::ShowStats() {
    show(openStats, false, false);
    show(closeStats, true, true);
    // HideStats deactivates this object as well as fading it, so alpha alone would not bring the
    // buttons back.
    closeStats->gameObject()->SetActive(true);
    show(statsScreen, true, false);
    SetStatsText();
}

void StatsDebugDisplay::HideStats() {
    show(openStats, true, true);
    show(closeStats, false, false);
    closeStats->gameObject()->SetActive(false);
    // The heatmap page is closed along with the buttons; reopening with ShowStats returns to the
    // teams.
    if (heatmapPage) heatmapPage->Close();
}

void StatsDebugDisplay::SetStatsText() {
    std::string text;
    if (ME::cMatch* m = StatsMatch::Match())
        for (const auto& [side, team] : m->teams) {
            // Gives one line per entry, such as "HOME | " and the name. A side that is neither
            // home nor away reads BOTH, and a team without info has an empty name. With no match
            // the text becomes empty.
            text += side == ME::TeamID::HOME ? "HOME" : side == ME::TeamID::AWAY ? "AWAY" : "BOTH";
            text += " | " + (team && team->teamInfo ? team->teamInfo->name : std::string()) + "\n";
        }
    statsDisplay->text = text;
}

void StatsDebugDisplay::ShowStatsScreen() {
    // Shows the text as it was last set; only ShowStats rebuilds it.
    show(statsScreen, true, false);
    show(eventsScreen, false, false);
    if (heatmapPage) heatmapPage->Close();
    closeStats->gameObject()->SetActive(true);
}

void StatsDebugDisplay::ShowEventsScreen() {
    show(eventsScreen, true, false);
    show(statsScreen, false, false);
    if (heatmapPage) heatmapPage->Close();
    closeStats->gameObject()->SetActive(true);
    // The event list is initialised on every visit to the page, after the page has been made
    // visible.
    if (DebugEventsDisplay* events = DebugEventsDisplay::Instance()) events->Init();
}

void StatsDebugDisplay::ShowHeatmapScreen() {
    show(eventsScreen, false, false);
    show(statsScreen, false, false);
    // The heatmap page handles its own visibility through Open and Close, so the local show helper
    // is not used for it.
    if (heatmapPage) heatmapPage->Open();
}

void StatsDebugDisplay::OnDestroy() {
    // A replacement may have been created while this panel was being destroyed, and its handle
    // must survive.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace stats
