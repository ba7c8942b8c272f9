#pragma once
// Buys stadium pieces outright with credits. It has no endpoint of its own,
// so after the funds check the common check refuses it.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class PurchaseInstantStadiumUpgrade : public ServerCall {
public:
    PurchaseInstantStadiumUpgrade(std::int32_t creditCost, std::vector<std::int32_t> upgradePieces, std::int32_t upgradeLevel,
                                  std::function<void()> callback);
    std::int32_t CreditCost;
    std::vector<std::int32_t> UpgradePieces;
    std::int32_t UpgradeLevel;
    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
