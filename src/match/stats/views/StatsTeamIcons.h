#pragma once
// The two team badges of the statistics view. Their pictures are scene
// content; the view asks for them at set-up and when it shows a side.
#include "platform/scene/Component.h"

namespace ui {
class Image;
}

namespace stats {

class StatsTeamIcons : public Component {
public:
    ui::Image* leftImage = nullptr;
    ui::Image* rightImage = nullptr;

    // The icons of the loaded scene, looked up again (inactive objects
    // included) when the kept ones are gone or not active in the scene.
    static StatsTeamIcons* Instance();

    void SetImages() {}
    void HideTeamIcons() {}
    void ShowTeamIcons() {}

protected:
    void OnDestroy() override;
};

}  // namespace stats
