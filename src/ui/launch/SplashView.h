#pragma once
// The splash scene's canvas ("Scenes/Splash"): the maker's logo, the
// loading text and the percentage bar. At its start it hides the load
// spinner, writes "LOADING" in the device language and shows the logo and
// its flash; each frame it draws the splash controller's bar fill and
// percentage, which rise while start-up waits for its flags and then while
// the networking root scene loads.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class SplashView : public Component {
public:
    Handle<ui::Image> loadingBarFill;
    Handle<ui::Text> loadingBarText;
    Handle<ui::Text> countdownText;

    // The splash's layout made in the scene, with this view on its root.
    static SplashView* Create();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace GVX
