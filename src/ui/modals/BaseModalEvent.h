#pragma once
// The option record of a modal: an app-bus event that asks the modal stack to
// open one modal and carries that modal's inputs. Each record type sets its
// modal number in its constructor; the stack opens a modal only for record
// types it listens for. A DefaultModal asks for a modal that needs no inputs.
#include "app/events/EventBase.h"
#include "app/records/UIConstants.h"

namespace GVX {

class BaseModalEvent : public EventBase {
public:
    UIConstants::Modal ModalID = UIConstants::Modal::None;

protected:
    BaseModalEvent() = default;
    explicit BaseModalEvent(UIConstants::Modal id) : ModalID(id) {}
    void DescribeFields(FieldList& f) const override { f("ModalID", static_cast<std::int32_t>(ModalID)); }
};

class DefaultModal : public BaseModalEvent {
public:
    explicit DefaultModal(UIConstants::Modal modal) : BaseModalEvent(modal) {}
};

}  // namespace GVX
