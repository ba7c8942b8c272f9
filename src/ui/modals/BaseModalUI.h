#pragma once
// The base of every modal: its number, the standard layout's parts (the
// "Modal_Template" child with its title, tooltip and close button), the
// first-visit tutorial splash, the record hand-over from the modal stack,
// and closing by a tap on the full-screen blocker behind it.
#include "app/records/UIConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/shell/UIConstantsTables.h"

#include <nlohmann/json.hpp>

#include <string>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class EventBase;

class BaseModalUI : public Component, public ui::IPointerClickHandler {
public:
    UIConstants::Modal ModalID = UIConstants::Modal::None;
    UIConstants::ModalBehaviour ModalBehaviour = UIConstants::ModalBehaviour::Static;
    bool HasTitle = true;
    bool HasCloseBtn = true;
    bool HasToolTip = false;
    bool CanClick = true;
    Handle<ui::Text> modalTitle;
    Handle<ui::Button> closeModalBtn;
    Handle<GameObject> modalTemplate;
    std::string tutorialSplashName;

    void ReadFields(const nlohmann::json& f);

    void OnPointerClick(ui::PointerEventData& e) override;
    // The record the modal was opened with (none for a modal opened by number).
    virtual void InitModal(const EventBase* record);
    virtual void SetUpModalNew();
    virtual void CloseModalSafely();
    void SetupModal();
    void CheckForTutorialSplash();
    void CloseModal();
    void SetModalTitle(const std::string& text);
    GameObject* tutorialSplashImage() const;

    // A part under "Modal_Template" (or under the modal when it has none).
    GameObject* Part(std::string_view path) const;
    template <class T>
    T* PartComponent(std::string_view path) const {
        GameObject* go = Part(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

// A modal that needs nothing beyond the base (information panels, modals
// whose buttons carry named actions in their layout).
class PlainModal : public BaseModalUI {
protected:
    void Awake() override { SetUpModalNew(); }
};

}  // namespace GVX
