/*
 * Finds the modal's button and field by path, fills the field from the developer actions and
 * routes the confirm click into StartMatch. StartMatch parses the text before anything else
 * happens, then closes the modal and hands the parsed address to the start action if one is
 * installed.
 */
#include "ui/modals/settings/dev/LocalMatchIPInputModal.h"

#include "app/util/HostPort.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/settings/dev/DevSettings.h"
#include "ui/shell/UIController.h"

namespace GVX {

void LocalMatchIPInputModal::Awake() {
    SetUpModalNew();
    SetModalTitle("Enter IP");
    confirmButton = PartComponent<ui::Button>("Buttons/ConfirmButton");
    ipInput = PartComponent<ui::InputField>("Content/IPEntry/IPInput/IPInput");
    // Runs before SetText below, so the field already has its text component when the address goes
    // in.
    if (ipInput && !ipInput->textComponent)
        if (Transform* t = ipInput->transform()->Find("Text")) ipInput->textComponent = t->gameObject()->GetComponent<ui::Text>();
    const DevSettings::Actions& a = DevSettings::actions();
    if (ipInput && a.lanServerAddress) ipInput->SetText(a.lanServerAddress());
    if (confirmButton) confirmButton->onClick.AddListener([this] { StartMatch(); });
}

void LocalMatchIPInputModal::StartMatch() {
    // Only a checked host and port leave the field; other text keeps the
    // modal open for a correction.
    const std::optional<HostPort> address = HostPort::Parse(ipInput ? ipInput->text() : std::string());
    if (!address) {
        if (UIController::Instance) UIController::Instance->ShowToast("Enter a host or host:port address", true);
        return;
    }
    // The parsed address is a local value, so closing the modal first takes nothing away that the
    // start action needs.
    const DevSettings::Actions& a = DevSettings::actions();
    if (ModalController::Instance) ModalController::Instance->CloseModal();
    if (a.startLanMatch)
        a.startLanMatch(address->ToString());
    else if (UIController::Instance)
        UIController::Instance->ShowToast("The local network match is not available in this build", true);
}

}  // namespace GVX
