#include "ui/modals/settings/dev/LocalMatchIPInputModal.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/settings/dev/DevSettings.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}
}  // namespace

void LocalMatchIPInputModal::Awake() {
    SetUpModalNew();
    SetModalTitle("Enter IP");
    confirmButton = PartComponent<ui::Button>("Buttons/ConfirmButton");
    ipInput = PartComponent<ui::InputField>("Content/IPEntry/IPInput/IPInput");
    if (ipInput && !ipInput->textComponent)
        if (Transform* t = ipInput->transform()->Find("Text")) ipInput->textComponent = t->gameObject()->GetComponent<ui::Text>();
    const DevSettings::Actions& a = DevSettings::actions();
    if (ipInput && a.lanServerAddress) ipInput->SetText(a.lanServerAddress());
    if (confirmButton) confirmButton->onClick.AddListener([this] { StartMatch(); });
}

void LocalMatchIPInputModal::StartMatch() {
    const std::string address = ipInput ? trimmed(ipInput->text()) : std::string();
    const DevSettings::Actions& a = DevSettings::actions();
    if (ModalController::Instance) ModalController::Instance->CloseModal();
    if (a.startLanMatch)
        a.startLanMatch(address);
    else if (UIController::Instance)
        UIController::Instance->ShowToast("The local network match is not available in this build", true);
}

}  // namespace GVX
