#pragma once
// The clan code of conduct shown right after the user joins a clan: the
// rules text and an accept button that closes it (nothing is stored).
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

namespace GVX {

class CodeOfConductModal : public BaseModalUI {
public:
    Handle<ui::Button> acceptButton;
    Handle<ui::Text> codeOfConductText;

    // The rules text: "{NewLine}" marks a paragraph break.
    static std::string BodyText();

protected:
    void Awake() override;
};

}  // namespace GVX
