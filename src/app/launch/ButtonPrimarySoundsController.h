#pragma once
// The click sound of a button: on a press it asks the audio controller for
// the interface sound its object's name calls for ("ButtonRed" and the
// close buttons the player-drop sound, "DropDownButton" the drop-down
// click, any other the button click). A control that is switched off stays
// silent. The menus' layouts give one to every button they make, so the
// whole interface sounds the same way.
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

#include <string_view>

namespace GVX {

class ButtonPrimarySoundsController : public Component, public ui::IPointerDownHandler {
public:
    enum class Sound { ButtonClick, PlayerDrop, DropDownClick };

    // The sound an object of this name makes.
    static Sound SoundFor(std::string_view objectName);

    void OnPointerDown(ui::PointerEventData& e) override;
};

}  // namespace GVX
