#pragma once
// The display switches of the settings buttons, in a window of the
// developer tools: the player images (on, or data saving: the image loader
// shows its default pictures) and the shadows (on with hard shadows only,
// or off). Each row's button shows its state in its caption and colour; a
// press switches the stored preference.
#include "app/launch/AudioController.h"

namespace game::dev {

class DisplaySettingsPanel {
public:
    static constexpr const char* Name = "DisplaySettingsModal";

    bool open() const { return open_; }
    // Shows the two buttons as the stored values stand.
    void Open();
    void Close() { open_ = false; }
    // Its window (inside a frame of the developer tools' layer); the
    // buttons are marked "display.Images" and "display.Shadows".
    void Draw();

    const GVX::SoundSettings::Caption& images() const { return images_; }
    const GVX::SoundSettings::Caption& shadows() const { return shadows_; }

private:
    bool open_ = false;
    GVX::SoundSettings::Caption images_, shadows_;
};

}  // namespace game::dev
