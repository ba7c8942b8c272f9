#pragma once
// The display switches of the settings buttons, on a developer panel: the
// player images (on, or data saving: the image loader shows its default
// pictures) and the shadows (on with hard shadows only, or off). Each row's
// button shows its state in its caption and colour; a press switches the
// stored preference.
class GameObject;

namespace game::dev {

class DevPanel;

class DisplaySettingsPanel {
public:
    static constexpr const char* Name = "DisplaySettingsModal";

    explicit DisplaySettingsPanel(DevPanel& panel) : panel_(panel) {}

    bool open() const { return root_ != nullptr; }
    void Open();
    void Close();

private:
    DevPanel& panel_;
    GameObject* root_ = nullptr;
};

}  // namespace game::dev
