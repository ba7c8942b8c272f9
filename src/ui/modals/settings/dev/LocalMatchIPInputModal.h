#pragma once
// The developer modal that starts a division match against a match server
// on the local network: the address field starts with the network side's
// current server address, the confirm takes the text, read as a checked
// "host" or "host:port", as the direct LAN address and starts the match;
// other text is refused with a toast and the modal stays. Developer builds
// only.
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

namespace ui {
class InputField;
}  // namespace ui

namespace GVX {

class LocalMatchIPInputModal : public BaseModalUI {
public:
    Handle<ui::Button> confirmButton;
    Handle<ui::InputField> ipInput;

    void StartMatch();

protected:
    void Awake() override;
};

}  // namespace GVX
