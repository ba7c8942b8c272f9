#pragma once
// Raises the end-of-season reward pack with club-value points.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class PurchaseNextEOSPack : public ServerCallEvent {
public:
    explicit PurchaseNextEOSPack(std::shared_ptr<EventBase> event = nullptr);

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
