#pragma once
// A button's action named in its layout: "screen:<ScreenName>" changes
// screen, "modal:<ModalName>" opens a modal by number, "close-modal" closes
// the modal the button sits in, "back" runs the current screen's back
// behaviour. The action is bound when the button's object wakes, so every
// copy of a layout binds its own.
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <string>

namespace GVX {

class NamedAction : public Component {
public:
    std::string action;

    void ReadFields(const nlohmann::json& f) { action = f.value("action", action); }
    // Runs the action as a click would.
    void Run();

protected:
    void Awake() override;
};

}  // namespace GVX
