#pragma once
// The game's developer tools (developer builds only), opened by keys: Up
// the game-stage debugger, F2 the memory viewer, F3 the tuning editor
// (between matches), F4 starts and stops the frame recorder (into the app
// data's "Recording" folder), F5 shows and hides the decision view in a
// match, F7 the display settings (player images, shadows), F8 shows the
// rate-the-app panel, F9 the match test tools.
// Each panel is a window of the developer tools' layer (DevGui) over the
// game, drawn by Draw inside the layer's frame; without a window the tools
// work all the same, undrawn. Each is announced when it opens
// ("GamestageDebuggerModal", "MemoryViewerModal", "TuningEditorModal",
// "DisplaySettingsModal", "RateAppModal", "TestToolsModal"), as the game's
// other screens are.
#include "devtools/DecisionInspector.h"
#include "devtools/DisplaySettingsPanel.h"
#include "devtools/MemoryViewerScreen.h"
#include "devtools/StageDebuggerPanel.h"
#include "devtools/TestToolsPanel.h"
#include "devtools/TuningEditor.h"

#include <functional>
#include <memory>
#include <string>

namespace render {
class RenderScene;
class Texture;
}

namespace game::dev {

class DevTools {
public:
    struct Hooks {
        std::function<void(const std::string& name)> announce;
        // The 3D scene on show (the memory viewer's textures, materials and meshes).
        std::function<render::RenderScene*()> shownScene;
        std::function<bool()> inMatch;
        // Opens the rate-the-app panel (the game's own); true when it opened.
        std::function<bool()> showRatePanel;
        std::string recordingFolder;
        int width = 1280, height = 720;
    };
    explicit DevTools(Hooks hooks);

    // A key by name; true when a tool took it.
    bool OnKey(const std::string& key, double now);
    void Update(double now);
    // The open panels' windows (inside a frame of the developer tools' layer).
    void Draw();
    // After a frame was drawn: the recorder's copy of it. `read` fills an
    // RGBA picture of the window, rows bottom-up.
    void AfterFrame(int width, int height, double now, const std::function<void(render::Texture&)>& read);

    MemoryViewerScreen& memoryViewer() { return memory_; }
    TuningEditor& tuningEditor() { return tuning_; }
    DecisionInspector& decisionInspector() { return decisions_; }
    DisplaySettingsPanel& displaySettings() { return display_; }
    TestToolsPanel& testTools() { return testTools_; }
    StageDebuggerPanel& stageDebugger() { return stage_; }

private:
    Hooks hooks_;
    MemoryViewerScreen memory_;
    TuningEditor tuning_;
    DecisionInspector decisions_;
    DisplaySettingsPanel display_;
    TestToolsPanel testTools_;
    StageDebuggerPanel stage_;
};

}  // namespace game::dev
