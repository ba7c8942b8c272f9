/*
 * Declares a request that carries one ticket ID and yields the server's reply; the callback
 * defaults to null, so a caller with no interest in the result can omit it.
 */
#pragma once
// Cancels a friendly challenge.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class CancelClanFriendlyMatch : public ServerCallDelegate {
public:
    CancelClanFriendlyMatch(std::string ticketID, std::function<void(const std::any&)> callback = nullptr);

    std::string TicketID;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
