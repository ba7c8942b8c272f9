/*
 * Describes a spotlight request whose defaults make a plain fetch: no follow-up event, refresh
 * number 0 and no type.
 */
#pragma once
// Fetches or refreshes the spotlight offers.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetSpotlightPlayers : public ServerCallEvent {
public:
    GetSpotlightPlayers(std::shared_ptr<EventBase> event = nullptr, std::int32_t refreshNumber = 0, std::string refreshType = {});

    // Sent as "type"; when empty, the key is left out of the body.
    std::string refreshType;
    // Used for analytics and not sent to the backend.
    std::int32_t refreshNumber;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
