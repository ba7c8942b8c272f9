#pragma once
// Releases owned players; the backend answers with the club value and the
// training slots.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class SellPlayers : public ServerCallEvent {
public:
    SellPlayers(std::vector<std::int32_t> playerIDs, std::shared_ptr<EventBase> event = nullptr);

    std::vector<std::int32_t> PlayerIDs;

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
