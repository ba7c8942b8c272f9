/*
 * Builds the rows of the settings tab and gives their buttons their effects. A button changes the
 * scene controller of the running match and, for most settings, stores the same value as a
 * preference; the view and highlight buttons also log the choice. Rows are keyed by their
 * translated title, so GenerateVexo22Options adds a row before its buttons and passes the same
 * title to both calls.
 */
#include "match/overlay/InMatchSettings.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/core/Translation.h"
#include "match/day/MatchdayConstants.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/UpperCaseText.h"
#include "match/overlay/SceneInstance.h"
#include "match/overlay/SettingsOptionRow.h"
#include "match/scene/MatchSceneController.h"
#include "platform/Preferences.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace overlay {

namespace {

Handle<InMatchSettings> cached;
using C = ME::MatchdayConstants;

std::string T(const char* key) { return Translation::GetText(key); }
std::string U(const char* key) { return UpperTranslation(key); }

// Runs `change` on the scene controller of the running match, if any.
void OnScene(const std::function<void(ME::MatchSceneController&)>& change) {
    // The controller is looked up when a button is pressed, not when the row is built, so no
    // button holds a pointer to a scene that may be gone. Without a running match the change is
    // skipped.
    if (ME::MatchSceneController* scene = SceneController()) change(*scene);
}

void Log(const char* event, const char* parameter, const char* value) {
    FirebaseEventLogger::LogEvent(event, parameter, value, false);
}

// A speed as a plain number: no decimals for whole numbers.
std::string SpeedLabel(float speed) {
    char text[32];
    // The %g format drops trailing zeros: 2.0 becomes "2x" and 1.5 becomes "1.5x".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(speed));
    return std::string(text) + "x";
}

}  // namespace

InMatchSettings* InMatchSettings::Instance() { return SceneInstance(cached); }

void InMatchSettings::OnDestroy() {
    if (cached.get() == this) cached = nullptr;
}

SettingsOptionRow* InMatchSettings::AddOptionRow(const std::string& title) {
    // A title already in the map keeps its row, and no second object is created for it.
    if (optionsRows.count(title) || !rowPrefab) return nullptr;
    GameObject* go = Object::Instantiate(rowPrefab, ScreenParent ? ScreenParent : transform());
    // Activated explicitly, so the template itself can stay inactive.
    go->SetActive(true);
    auto* row = go->GetComponent<SettingsOptionRow>();
    if (!row) row = go->AddComponent<SettingsOptionRow>();
    row->SetTitle(title);
    optionsRows[title] = row;
    return row;
}

void InMatchSettings::AddButtonToOptionRow(const std::string& toAddTo, const std::string& buttonText,
                                           std::function<void()> onSelect) {
    auto at = optionsRows.find(toAddTo);
    // Buttons for an unknown title are dropped silently, which is also what happens to all of them
    // when there is no row template.
    if (at != optionsRows.end() && at->second) at->second->AddButton(buttonText, std::move(onSelect));
}

Routine InMatchSettings::SwitchNameMode(int val) {
    OnScene([](ME::MatchSceneController& s) { s.showPlayerNames = 1; });
    co_await WaitForSeconds{0.2f};
    // The controller is fetched again after the wait, because the match may have ended in the
    // meantime.
    OnScene([val](ME::MatchSceneController& s) { s.showPlayerNames = val; });
}

void InMatchSettings::GenerateVexo22Options() {
    // Captures nothing and is copied into each button's callback, so the callbacks stay valid
    // after this method returns.
    auto store = [](const char* key, int value) { Preferences::SetInt(key, value); };

    const std::string names = T("menu-show-player-names");
    AddOptionRow(names);
    AddButtonToOptionRow(names, U("off"), [store] {
        OnScene([](ME::MatchSceneController& s) { s.showPlayerNames = 0; });
        store(C::PREFS_SHOW_PLAYER_NAMES, 0);
    });
    AddButtonToOptionRow(names, U("menu-players-on-ball"), [this, store] {
        StartCoroutine(SwitchNameMode(1));
        store(C::PREFS_SHOW_PLAYER_NAMES, 1);
    });
    AddButtonToOptionRow(names, U("menu-all-players"), [this, store] {
        StartCoroutine(SwitchNameMode(2));
        // The stored value is the final mode 2, although the scene passes through mode 1 for the
        // first 0.2 s.
        store(C::PREFS_SHOW_PLAYER_NAMES, 2);
    });

    const std::string fitness = T("menu-show-player-fitness");
    AddOptionRow(fitness);
    // The loop value serves as setting, preference and label choice: 0 is off and comes first, 1
    // is on.
    for (int on : {0, 1})
        AddButtonToOptionRow(fitness, U(on ? "on" : "off"), [on, store] {
            OnScene([on](ME::MatchSceneController& s) { s.showPlayerFitness = on; });
            store(C::PREFS_SHOW_FITNESS, on);
        });

    const std::string matchView = T("match-view"), highlightView = T("highlight-view");
    AddOptionRow(matchView);
    AddOptionRow(highlightView);
    // View 1 is 3D and view 2 is 2D, for the match here and for highlights below; the scene and
    // the preference take the same number.
    for (int view : {1, 2}) {
        const char* type = view == 1 ? "view_3D" : "view_2D";
        AddButtonToOptionRow(matchView, T(view == 1 ? "3d" : "2d"), [view, type, store] {
            Log("matchMatchView", "viewType", type);
            OnScene([view](ME::MatchSceneController& s) { s.matchViewType = view; });
            store(C::PREFS_MATCH_VIEW, view);
        });
    }
    for (int view : {1, 2}) {
        const char* type = view == 1 ? "view_3D" : "view_2D";
        AddButtonToOptionRow(highlightView, T(view == 1 ? "3d" : "2d"), [view, type, store] {
            Log("matchHighlightView", "viewType", type);
            OnScene([view](ME::MatchSceneController& s) { s.highlightViewType = view; });
            store(C::PREFS_HIGHLIGHT_VIEW, view);
        });
    }

    const std::string speed = T("speed");
    AddOptionRow(speed);
    // The speeds come from the controller, so the row stays without buttons if no match scene
    // exists when the rows are built.
    if (ME::MatchSceneController* scene = SceneController()) {
        const auto& speeds = scene->MatchSpeeds();
        for (std::size_t i = 0; i < speeds.size(); ++i) {
            const int level = static_cast<int>(i);
            AddButtonToOptionRow(speed, SpeedLabel(speeds[i]), [level, store] {
                OnScene([level](ME::MatchSceneController& s) { s.SetSpeedLevel(level); });
                // The position in the list is stored, not the speed: with speeds 1, 2 and 4, the
                // "4x" button stores level 2.
                store(C::PREFS_MATCH_SPEED, level);
            });
        }
    }

    const std::string highlights = T("highlights");
    AddOptionRow(highlights);
    // Listed in display order, which differs from the mode numbers: extended is mode 2 but stands
    // before key highlights, mode 1.
    const struct { const char* key; const char* type; int mode; } modes[] = {
        {"all", "highlight_All", 0}, {"extended", "highlight_Extended", 2}, {"key-highlight", "highlight_Key", 1}};
    for (const auto& m : modes)
        AddButtonToOptionRow(highlights, U(m.key), [m, store] {
            Log("matchHighlightType", "highlightType", m.type);
            OnScene([&m](ME::MatchSceneController& s) { s.SetHighlightMode(m.mode); });
            store(C::PREFS_HIGHLIGHT_MODE, m.mode);
        });

    const std::string replay = T("replay");
    AddOptionRow(replay);
    // Replays use 2 for off and 1 for on, unlike the 0 and 1 of the fitness row.
    for (int value : {2, 1})
        AddButtonToOptionRow(replay, U(value == 2 ? "off" : "on"), [value, store] {
            OnScene([value](ME::MatchSceneController& s) { s.replaysEnabled = value; });
            store(C::PREFS_REPLAYS_ENABLED, value);
        });

    const std::string camera = T("camera-mode");
    AddOptionRow(camera);
    const std::pair<std::string, int> cameras[] = {{U("overview"), 2}, {U("tv"), 0}, {U("panoramic"), 1}, {"Stand", 3}};
    // A camera choice acts on the running match only; no preference is stored for it.
    for (const auto& [label, mode] : cameras)
        AddButtonToOptionRow(camera, label, [mode = mode] {
            OnScene([mode](ME::MatchSceneController& s) { s.ChangeCameraMode(mode); });
        });
}

}  // namespace overlay
