#pragma once
// The runtime's pointer events turned into the pointer the engine's
// developer tools read (`ME::DebugPointer`). The match scene that hosts the
// tools forwards the pointer events of its debug view here and, once a
// frame, hands the tools `Frame()` with the modifier keys it reads itself
// (the runtime's input has no keyboard yet). The engine never sees the
// runtime's event type.
#include "me/geometry/DebugPointer.h"
#include "platform/ui/PointerHandlers.h"

class DebugPointerFeed : public ui::IPointerDownHandler, public ui::IDragHandler, public ui::IPointerUpHandler {
public:
    void OnPointerDown(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;

    // The pointer of this frame, in the runtime's screen pixels (y up from
    // the lower-left corner); a press counts as "pressed" in one frame only.
    ME::DebugPointer Frame(bool shift, bool control);

private:
    ME::DebugPointer pointer_;
};
