#pragma once
// The pointer events a component can take, one interface each. The event
// system hands an event to the first object, from the one hit up through its
// parents, that has an enabled component taking it, and to every such
// component of that object.
#include "platform/ui/PointerEventData.h"

namespace ui {

struct IPointerEnterHandler { virtual void OnPointerEnter(PointerEventData& e) = 0; virtual ~IPointerEnterHandler() = default; };
struct IPointerExitHandler { virtual void OnPointerExit(PointerEventData& e) = 0; virtual ~IPointerExitHandler() = default; };
struct IPointerDownHandler { virtual void OnPointerDown(PointerEventData& e) = 0; virtual ~IPointerDownHandler() = default; };
struct IPointerUpHandler { virtual void OnPointerUp(PointerEventData& e) = 0; virtual ~IPointerUpHandler() = default; };
struct IPointerClickHandler { virtual void OnPointerClick(PointerEventData& e) = 0; virtual ~IPointerClickHandler() = default; };
struct IBeginDragHandler { virtual void OnBeginDrag(PointerEventData& e) = 0; virtual ~IBeginDragHandler() = default; };
struct IDragHandler { virtual void OnDrag(PointerEventData& e) = 0; virtual ~IDragHandler() = default; };
struct IEndDragHandler { virtual void OnEndDrag(PointerEventData& e) = 0; virtual ~IEndDragHandler() = default; };
struct IDropHandler { virtual void OnDrop(PointerEventData& e) = 0; virtual ~IDropHandler() = default; };
struct IScrollHandler { virtual void OnScroll(PointerEventData& e) = 0; virtual ~IScrollHandler() = default; };
// Selection moves with presses: the pressed control is selected, the one
// selected before is deselected (an input field ends its edit).
struct ISelectHandler {
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    virtual ~ISelectHandler() = default;
};

}  // namespace ui

namespace ui {

struct UiInputFrame;

// The selected control takes the frame's typed text and editing keys.
struct ITextInputReceiver {
    virtual void OnTextInput(const UiInputFrame& frame) = 0;
    virtual ~ITextInputReceiver() = default;
};

}  // namespace ui
