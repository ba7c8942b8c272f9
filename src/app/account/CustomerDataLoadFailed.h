#pragma once
// Emitted on the app bus when the customer-data load has given up: every
// attempt failed (or a reply could not be used). Message says why.
#include "app/events/EventBase.h"

#include <string>

namespace GVX {

class CustomerDataLoadFailed : public EventBase {
public:
    std::string Message;
    explicit CustomerDataLoadFailed(std::string message) : Message(std::move(message)) {}

protected:
    void DescribeFields(FieldList& f) const override { f("Message", Message); }
};

}  // namespace GVX
