#pragma once
// Accepts a friendly challenge; the backend checks the wager against the cash.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class AcceptClanFriendlyMatch : public ServerCallDelegate {
public:
    AcceptClanFriendlyMatch(std::string ticketID, std::function<void(const std::any&)> callback);

    std::string TicketID;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
