/*
 * Draws the developer window with the ways into the game, and keeps one state, shared by the whole
 * file, that decides when its buttons may be pressed. Show resets that state and starts a chain of
 * downloads, whose end reveals the buttons or leaves a failure text. Draw reads the state each
 * time and turns a press into launch flags and a pending load, which the next Draw carries out.
 */
#include "GameModeSelect.h"

#include "devtools/DevGui.h"

#include "app/assets/AddressablesController.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/launch/LaunchFlow.h"
#include "platform/AssetCatalogue.h"
#include "platform/Debug.h"
#include "platform/Resources.h"
#include "platform/scene/SceneManager.h"

#include <imgui.h>

#include <cmath>

namespace game {

namespace {

struct State {
    bool showing = false;
    bool buttons = false;
    bool spinner = false;
    bool loadPending = false;  // a button was pressed: the splash loads after the spinner's next frame
    std::string failure;
    int shown = 0;  // which showing a fetch belongs to
} state;

// A key whose template is made in code has nothing to fetch, so an operation that is already
// complete takes the place of its download and downloadFrom can treat both kinds alike.
AsyncOperation downloadKey(const std::string& key) {
    if (GVX::AddressablesController::CardTemplateMakers.count(key) != 0) {
        AsyncOperation made;
        made.Complete();
        return made;
    }
    return AssetCatalogue::DownloadDependenciesAsync({key});
}

// Fetches the keys from index next on, starting each from the completion of the one before. With
// ten keys, index 10 is the end and completes done. A failure completes done with the key's name
// and goes no further. The copies of done in the callbacks have to stand for the one operation the
// caller waits on.
void downloadFrom(AsyncOperation done, std::size_t next) {
    if (next == GameModeSelect::DependencyKeys.size()) {
        done.Complete();
        return;
    }
    const std::string key = GameModeSelect::DependencyKeys[next];
    downloadKey(key).OnCompleted([done, next, key](const AsyncOperation& op) mutable {
        if (!op.succeeded()) done.Complete("\"" + key + "\" did not download: " + op.error());
        else downloadFrom(done, next + 1);
    });
}

// The spinner: a gold arc turning in the middle of the window's free space.
void drawSpinner() {
    const float radius = 28.0f;
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Draw list calls take no room in the layout, so the dummy reserves it: 64 pixels high for
    // radius 28, with the centre 32 below the top.
    ImGui::Dummy(ImVec2(avail.x, radius * 2 + 8));
    dev::DevGui::Mark("mode.Spinner");
    const ImVec2 centre(at.x + avail.x * 0.5f, at.y + radius + 4);
    const float start = static_cast<float>(ImGui::GetTime()) * 5.0f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The arc spans 4.7 radians, about three quarters of a circle, and its start advances 5
    // radians a second, a full turn in roughly 1.26 seconds.
    draw->PathArcTo(centre, radius, start, start + 4.7f, 32);
    draw->PathStroke(IM_COL32(242, 196, 48, 255), 0, 7.0f);
}

void loadGame() {
    state.showing = false;
    state.loadPending = false;
    SceneManager::LoadScene("Splash", LoadSceneMode::Single);
}

}  // namespace

AsyncOperation GameModeSelect::DownloadAddressableDependencies() {
    AsyncOperation done;
    AsyncOperation unload = Resources::UnloadUnusedAssets();
    unload.OnCompleted([done](const AsyncOperation&) {
        AssetCatalogue::ClearDownloadCache();
        downloadFrom(done, 0);
    });
    return done;
}

void GameModeSelect::Show(const std::function<void(const std::string&)>& shown) {
    state.showing = true;
    state.buttons = false;
    state.spinner = true;
    state.loadPending = false;
    state.failure.clear();
    // Each Show takes a new number, and the callback drops its result if the number has moved on.
    // After two calls the first fetch holds 1 and finds 2, so it can't reveal the buttons of the
    // second showing early.
    const int showing = ++state.shown;
    DownloadAddressableDependencies().OnCompleted([showing](const AsyncOperation& op) {
        if (showing != state.shown) return;
        if (!op.succeeded()) {
            state.failure = op.error();
            Debug::LogError("GameModeSelect: " + state.failure);
            return;
        }
        state.buttons = true;
        state.spinner = false;
    });
    if (shown) shown("GameModeSelectScreen");
}

bool GameModeSelect::Showing() { return state.showing; }
bool GameModeSelect::ButtonsShown() { return state.buttons; }
bool GameModeSelect::SpinnerShown() { return state.spinner; }
const std::string& GameModeSelect::Failure() { return state.failure; }

void GameModeSelect::Draw() {
    if (!state.showing) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.5f, screen.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(520, 300), ImGuiCond_Always);
    ImGui::Begin("Developer: game mode###GameModeSelectScreen", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::TextWrapped("Play as usual, as in a new season, or without the launch flow.");
    ImGui::Spacing();
    bool play = false, season = false, skip = false;
    if (state.buttons) {
        const ImVec2 size(-1, 40);
        play = ImGui::Button((Translation::GetText("gvx-play-game") + "##Play").c_str(), size);
        dev::DevGui::Mark("mode.Play");
        // Found and shown with the others; it does nothing.
        ImGui::Button("Settings", size);
        dev::DevGui::Mark("mode.Settings");
        season = ImGui::Button("New season test", size);
        dev::DevGui::Mark("mode.NewSeason");
        skip = ImGui::Button("Skip game state", size);
        dev::DevGui::Mark("mode.Skip");
    }
    if (state.spinner) drawSpinner();
    if (!state.failure.empty()) ImGui::TextColored(ImVec4(1.0f, 0.45f, 0.4f, 1), "%s", state.failure.c_str());
    ImGui::End();
    // The spinner of a pressed button has had its frame: the game loads.
    if (state.loadPending) {
        loadGame();
        return;
    }
    if (season) GVX::LaunchFlow::OrvexTestSeason = true;
    if (skip) {
        GVX::LaunchFlow::PellamSkipGameState = true;
        GVX::GVXController::SkipLaunchFlow = true;
    }
    if (play || season || skip) {
        // The press only arms the load, as this frame's window is already drawn with its buttons.
        // The next Draw shows the spinner and then reaches loadGame.
        state.buttons = false;
        state.spinner = true;
        state.loadPending = true;
    }
}

}  // namespace game
