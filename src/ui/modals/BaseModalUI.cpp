/*
 * Finds a modal's standard parts in its scene tree, wires the close and tooltip buttons, and
 * passes closing requests to ModalController. ReadFields has to come first, since the flags it
 * sets decide what the two setup methods look up. SetUpModalNew handles layouts built around a
 * "Modal_Template" child and ends with the tutorial splash check, while SetupModal handles layouts
 * with a "Title" child and makes no such check. A part that is missing from the layout is skipped
 * without an error.
 */
#include "ui/modals/BaseModalUI.h"

#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutFields.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/TutorialSplash.h"

namespace GVX {

// Each f.value call falls back to the member's current value, so a layout that leaves a key out
// keeps the class default. A key that is present with an unconvertible JSON type makes value()
// throw.
void BaseModalUI::ReadFields(const nlohmann::json& f) {
    ModalID = LayoutFields::Field(f, "ModalID", ModalID, LayoutFields::ModalOf);
    HasTitle = f.value("HasTitle", HasTitle);
    HasCloseBtn = f.value("HasCloseBtn", HasCloseBtn);
    HasToolTip = f.value("HasToolTip", HasToolTip);
    CanClick = f.value("CanClick", CanClick);
    tutorialSplashName = f.value("tutorialSplash", tutorialSplashName);
}

// Tries the stored template, then a fresh lookup of "Modal_Template", then the modal itself. It
// therefore also works before SetUpModalNew has stored the template, and it gives null when the
// path does not exist.
GameObject* BaseModalUI::Part(std::string_view path) const {
    const Transform* root = modalTemplate ? modalTemplate->transform() : transform();
    if (!modalTemplate)
        if (Transform* t = transform()->Find("Modal_Template")) root = t;
    Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* BaseModalUI::tutorialSplashImage() const {
    if (tutorialSplashName.empty()) return nullptr;
    Transform* t = transform()->Find(tutorialSplashName);
    return t ? t->gameObject() : nullptr;
}

void BaseModalUI::InitModal(const EventBase*) { SetUpModalNew(); }

void BaseModalUI::SetUpModalNew() {
    if (Transform* t = transform()->Find("Modal_Template")) modalTemplate = t->gameObject();
    if (HasTitle)
        if (Transform* t = transform()->Find("Modal_Template/TopPanel/Text")) modalTitle = t->gameObject()->GetComponent<ui::Text>();
    if (HasToolTip)
        if (Transform* t = transform()->Find("Modal_Template/TopPanel/x_ToolTip"))
            if (auto* b = t->gameObject()->GetComponent<ui::Button>()) {
                // The listener holds a copy of the number and not this, unlike the close listener
                // below, so it reads nothing from the modal when it runs.
                const auto id = ModalID;
                b->onClick.AddListener([id] { ShellServices::ShowTutorialForModal(id, false); });
            }
    if (HasCloseBtn)
        if (Transform* t = transform()->Find("Modal_Template/TopPanel/CloseButton")) {
            closeModalBtn = t->gameObject()->GetComponent<ui::Button>();
            if (closeModalBtn) closeModalBtn->onClick.AddListener([this] { CloseModalSafely(); });
        }
    CheckForTutorialSplash();
}

void BaseModalUI::SetupModal() {
    if (HasTitle)
        if (Transform* t = transform()->Find("Title/Text")) modalTitle = t->gameObject()->GetComponent<ui::Text>();
    if (HasToolTip)
        if (Transform* t = transform()->Find("Title/ToolTip"))
            if (auto* b = t->gameObject()->GetComponent<ui::Button>()) {
                const auto id = ModalID;
                b->onClick.AddListener([id] { ShellServices::ShowTutorialForModal(id, false); });
            }
    if (HasCloseBtn)
        if (Transform* t = transform()->Find("Title/CloseBtn")) {
            closeModalBtn = t->gameObject()->GetComponent<ui::Button>();
            if (closeModalBtn) closeModalBtn->onClick.AddListener([this] { CloseModalSafely(); });
        }
}

void BaseModalUI::CheckForTutorialSplash() {
    GameObject* splash = tutorialSplashImage();
    if (!splash) return;
    // The presence of the key counts, not its value. A ModalID of 7 is looked up as
    // "TutorialShownForModal7", so renumbering a modal cuts it off from keys already stored.
    const std::string key = "TutorialShownForModal" + std::to_string(static_cast<int>(ModalID));
    if (Preferences::HasKey(key)) return;
    const auto id = ModalID;
    FillTutorialSplash(splash, UIConstants::NameOf(ModalID), [id] { ShellServices::ShowTutorialForModal(id, true); });
    splash->SetActive(true);
}

// The close button's listener calls this virtual method, so a derived modal can put its own work
// around CloseModal.
void BaseModalUI::CloseModalSafely() { CloseModal(); }

void BaseModalUI::CloseModal() {
    if (ModalController::Instance) ModalController::Instance->CloseModal(ModalID);
}

void BaseModalUI::SetModalTitle(const std::string& text) {
    if (modalTitle) modalTitle->text = text;
}

void BaseModalUI::OnPointerClick(ui::PointerEventData& e) {
    ModalController* stack = ModalController::Instance.get();
    if (!stack) return;
    const auto& active = stack->ActiveModals();
    // A click on a covered modal is dropped, because a tap may close just the top of the stack. An
    // empty list does not block the click.
    if (!active.empty() && active.back() != ModalID) return;
    GameObject* hit = e.pointerCurrentRaycast.get();
    // "BaseImage1" is the name ModalController::CreateModalBlocker gives its second blocker, so
    // the two places must change together.
    if (hit && hit->name == "BaseImage1" && CanClick) {
        stack->ModalSiblingCheck(ModalID);
        CloseModalSafely();
    }
}

}  // namespace GVX
