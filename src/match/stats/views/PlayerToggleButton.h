#pragma once
// One player's toggle in the statistics view: his line-up number and
// surname and, beside them, the figure of the topic shown. A click switches
// his events on or off and redraws the view.
#include "me/geometry/meConst.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

#include <string>

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace stats {

using ME::TeamID;

class PlayerToggleButton : public Component, public ui::IPointerClickHandler {
public:
    // A toggle made under `parent` (the view's toggle container).
    static PlayerToggleButton* Create(Transform* parent);

    // A new toggle is switched on.
    void InitButton(int playerNum, TeamID team);
    void SetDisplayText(const std::string& figure);
    void ForceValue(bool value);
    void OnPointerClick(ui::PointerEventData& e) override;

    int playerNum = 0;
    TeamID team = TeamID::HOME;
    bool shouldShowPlayer = true;
    std::string displayText;
    ui::Image* background = nullptr;
    ui::Text* label = nullptr;

private:
    void show();
    std::string name_;
};

}  // namespace stats
