#pragma once
// The launch loading screen as the menu shell shows it (screen 35): the
// progress text of the start-up data chain under the game's name, and the
// settings button, which opens the settings modal while the chain runs.
// The chain itself is the app core's launch loading component; this screen
// shows what it announces, and its reason once it stopped.
#include "ui/shell/BaseScreenUI.h"

#include <string>

namespace ui {
class Text;
}

namespace GVX {

class LaunchLoadingView : public BaseScreenUI {
public:
    Handle<ui::Text> loadingText;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string shown_;
};

}  // namespace GVX
