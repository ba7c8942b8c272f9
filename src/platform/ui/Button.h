#pragma once
// A button: runs its click listeners when a pointer is released over it after
// pressing it, while it is interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace ui
