#pragma once
// The generic confirmation modal: a title, a text, an optional image and up
// to five buttons (proceed, second confirm, cancel, shop, cash) wired from
// its record.
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

#include <array>

namespace GVX {

class GenericModal : public BaseModalUI {
public:
    Handle<ui::Button> proceedBtn, confirmButton, cancelBtn, shopButton, cashButton;
    std::array<Handle<ui::Text>, 7> modalTexts;
    Handle<GameObject> contentContainer, buttonImageConatainer;

    void InitModal(const EventBase* record) override;

protected:
    void Awake() override;
};

class ServerFailModal : public BaseModalUI {
public:
    Handle<ui::Text> messageText;
    Handle<ui::Button> retryBtn;

    void InitModal(const EventBase* record) override;

protected:
    void Awake() override;
};

}  // namespace GVX
