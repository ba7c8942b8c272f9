#pragma once
// A compact player row of the player comparison's squad list: surname,
// position text, rating and a compare button.
#include "app/players/Player.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class PlayerRow : public Component {
public:
    std::string playerName;
    ui::Text* playerPositionText = nullptr;
    ui::Text* playerNameText = nullptr;
    ui::Text* playerRatingText = nullptr;
    ui::Button* compareBtn = nullptr;

    // Fills the row; a press on the compare button runs the action when one
    // is given. A player without a static record is logged and left blank.
    void InitRow(const Player& player, std::function<void()> onclick);
};

}  // namespace GVX
