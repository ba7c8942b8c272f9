#pragma once
// The option records of the modals a request opens: the server-failure
// modal with its retry, and the insufficient-funds notice. The modal
// framework opens a modal when its record is emitted on the app bus; until
// it exists, a host (or a test) answers the record itself, for example by
// running CallRetry.
#include "app/events/EventBase.h"
#include "app/records/UIConstants.h"

#include <cstdint>
#include <functional>
#include <string>

namespace GVX {

class ServerFailModalOpts : public EventBase {
public:
    UIConstants::Modal ModalID = UIConstants::Modal::ServerFail;
    std::function<void()> CallRetry;
    // Shown as it is, not translated.
    std::string FailMessage;

    ServerFailModalOpts(std::function<void()> retry, std::string message)
        : CallRetry(std::move(retry)), FailMessage(std::move(message)) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("ModalID", static_cast<std::int32_t>(ModalID));
        f("FailMessage", FailMessage);
    }
};

class InsufficentFundsModalOpts : public EventBase {
public:
    enum class Currency : std::int32_t { Coins = 0, Cash = 1 };
    Currency currency;
    explicit InsufficentFundsModalOpts(Currency c) : currency(c) {}

protected:
    void DescribeFields(FieldList& f) const override { f("currency", static_cast<std::int32_t>(currency)); }
};

}  // namespace GVX
