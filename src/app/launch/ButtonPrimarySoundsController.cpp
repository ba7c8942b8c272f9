/*
 * Turns a press on an interface control into one of the audio controller's sounds: the object's
 * name picks the sound, and the press handler calls the matching play method.
 */
#include "app/launch/ButtonPrimarySoundsController.h"

#include "app/launch/AudioController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace GVX {

ButtonPrimarySoundsController::Sound ButtonPrimarySoundsController::SoundFor(std::string_view objectName) {
    if (objectName == "ButtonRed" || objectName == "CrossButton" || objectName == "CloseBtn" ||
        objectName == "CloseButton")
        return Sound::PlayerDrop;
    // Names are matched whole and by case, so "DropDownButton2" falls through to the button click.
    if (objectName == "DropDownButton") return Sound::DropDownClick;
    return Sound::ButtonClick;
}

void ButtonPrimarySoundsController::OnPointerDown(ui::PointerEventData&) {
    // The control on the same object, when it has one.
    if (const auto* control = GetComponent<ui::Selectable>(); control && !control->interactable()) return;
    // Looked up at each press, so no pointer to the controller is kept between presses; without
    // one the press stays silent.
    AudioController* audio = AudioController::Instance.get();
    if (!audio) return;
    switch (SoundFor(gameObject()->name)) {
        case Sound::PlayerDrop: audio->PlayTacticsPlayerDrop(); break;
        case Sound::DropDownClick: audio->PlayDropDownCLick(); break;
        case Sound::ButtonClick: audio->PlayButtonOnclick(); break;
    }
}

}  // namespace GVX
