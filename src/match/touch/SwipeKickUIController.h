#pragma once
// A toast text over the match for the swipe input; it sets the text only
// (its animator is left alone). Nothing shows a toast yet.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

#include <string>

class SwipeKickUIController : public Component {
public:
    Handle<ui::Text> toastText;  // scene

    void ShowToast(const std::string& text) {
        if (toastText) toastText->text = text;
    }
};
