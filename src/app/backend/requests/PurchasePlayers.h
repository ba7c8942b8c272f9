#pragma once
// Buys one spotlight offer with credits; the backend charges and answers
// with the balance.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class PurchasePlayers : public ServerCallEvent {
public:
    PurchasePlayers(std::int32_t cost, std::int32_t playerID, std::shared_ptr<EventBase> event = nullptr);

    std::int32_t Cost;
    std::int32_t PlayerID;

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
