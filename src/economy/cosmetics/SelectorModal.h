#pragma once
// The selector modal: one cosmetic selector's list of the cosmetics the
// account owns, one button per id in its own list container (badges, kits
// and name plates each have one), a scroll view over it and a confirm
// button. A pick changes the selector's choice at once; confirming redraws
// the editing modal's image with it and plays its creation animation.
#include "economy/cosmetics/UserCosmetic.h"
#include "ui/modals/BaseModalUI.h"

#include <memory>

namespace GVX {

class EventManager;
class OnElementClick;

class SelectorModal : public BaseModalUI {
public:
    std::shared_ptr<UserCosmetic> creationObject;
    Handle<GameObject> optionsContainer, buttonContainer, scrollRect;
    Handle<ui::Button> confrimButton;

    void InitModal(const EventBase* record) override;
    void OnConfirm();
    void CloseModalSafely() override;
    // The list container of a selector: 0 badges, 1 kits, 2 name plates
    // (and 0 for any other).
    static int GetContainer(const UserCosmetic* selector);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onElementClick(const OnElementClick&) {}
    void unlisten();
    EventManager* bus_ = nullptr;
};

}  // namespace GVX
