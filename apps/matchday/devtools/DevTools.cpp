/*
 * Routes function keys to the developer panels and tools and drives them from the game loop. OnKey
 * switches tools on and off, Update passes on the time and the scene on show, and AfterFrame
 * offers the finished picture to the recorder. The links back to the game run through the hooks,
 * and each function among them is tested before it is called, so an unset one only turns its part
 * off; without inMatch the game counts as between matches.
 */
#include "devtools/DevTools.h"

#include "devtools/GameObjectCatalogue.h"
#include "devtools/ScreenRecorder.h"

#include "platform/Debug.h"
#include "platform/render/Texture.h"

namespace game::dev {

namespace {

// Closes an open panel, or opens a closed one and announces it by name.
template <typename Panel>
void OpenOrClose(Panel& panel, const std::function<void(const std::string&)>& announce) {
    // Closing is silent; only an opening is announced, and only after the panel is open.
    if (panel.open()) {
        panel.Close();
        return;
    }
    panel.Open();
    if (announce) announce(Panel::Name);
}

}  // namespace

// The hooks are moved into hooks_ first, so later initialisers must read hooks_ and not the
// emptied parameter. This depends on hooks_ being declared first in the class, as members are
// initialised in declaration order.
DevTools::DevTools(Hooks hooks)
    : hooks_(std::move(hooks)),
      panel_(hooks_.width, hooks_.height),
      memory_(panel_, GameObjectCatalogue::Make(hooks_.shownScene)),
      tuning_(panel_),
      display_(panel_),
      testTools_(panel_) {}

bool DevTools::OnKey(const std::string& key, double now) {
    if (key == "F2") {
        OpenOrClose(memory_, hooks_.announce);
        return true;
    }
    if (key == "F3") {
        if (tuning_.open()) {
            tuning_.Close();
        } else if (hooks_.inMatch && hooks_.inMatch()) {
            // During a match the key is refused with a warning but still counts as taken, so it
            // does not fall through to the game.
            Debug::LogWarning("tuning editor: it opens between matches (a match keeps the values it started with)");
        } else {
            tuning_.Open();
            if (hooks_.announce) hooks_.announce(TuningEditor::Name);
        }
        return true;
    }
    if (key == "F4") {
        ScreenRecorder& recorder = ScreenRecorder::Instance();
        if (recorder.IsRecording) {
            recorder.StopRecording();
            Debug::Log("recording stopped");
        } else {
            // Ten seconds at the recording's rate.
            recorder.maxFrames = recorder.frameRate * 10;
            recorder.StartRecording(hooks_.recordingFolder, hooks_.width, hooks_.height, now);
            Debug::Log("recording to " + hooks_.recordingFolder);
        }
        return true;
    }
    if (key == "F5") {
        decisions_.Toggle();
        Debug::Log(decisions_.on() ? "decision view on" : "decision view off");
        return true;
    }
    if (key == "F7") {
        OpenOrClose(display_, hooks_.announce);
        return true;
    }
    if (key == "F8") {
        // The rate panel belongs to the game, so it is announced only when the hook reports that
        // it opened; the key is taken either way.
        if (hooks_.showRatePanel && hooks_.showRatePanel() && hooks_.announce) hooks_.announce("RateAppModal");
        return true;
    }
    if (key == "F9") {
        OpenOrClose(testTools_, hooks_.announce);
        return true;
    }
    return false;
}

void DevTools::Update(double now) {
    memory_.Update(now);
    const bool inMatch = hooks_.inMatch && hooks_.inMatch();
    // Outside a match the decision view is handed null, so it gets no scene from the club map or
    // menus.
    decisions_.Update(inMatch && hooks_.shownScene ? hooks_.shownScene() : nullptr);
    // A match starting closes the editor: the match plays under the values in force at its start.
    if (tuning_.open() && hooks_.inMatch && hooks_.inMatch()) tuning_.Close();
}

void DevTools::AfterFrame(int width, int height, double now, const std::function<void(render::Texture&)>& read) {
    decisions_.AfterFrame();
    ScreenRecorder& recorder = ScreenRecorder::Instance();
    if (!recorder.IsRecording) return;
    // The callback refers to this call's parameters, so it is valid only until AfterFrame returns.
    // The picture is read back inside it, which spares that cost when the recorder does not ask
    // for the frame.
    recorder.OnRenderImage(width, height, now, [&](std::vector<std::uint8_t>& rgb) {
        render::Texture picture(width, height);
        read(picture);
        const auto rgba = picture.data();
        rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        // Drops the alpha byte and keeps the row order: pixel 2 is read from bytes 8 to 10 and
        // written to bytes 6 to 8.
        for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
            rgb[i * 3] = rgba[i * 4];
            rgb[i * 3 + 1] = rgba[i * 4 + 1];
            rgb[i * 3 + 2] = rgba[i * 4 + 2];
        }
    });
}

}  // namespace game::dev
