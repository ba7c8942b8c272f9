#pragma once
// Starts the stadium upgrade to the next level, paid with cash; the backend
// charges and answers with the balances and the building time.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <functional>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class StartFacilityLevelUpgrade : public ServerCallEvent {
public:
    StartFacilityLevelUpgrade(std::int32_t purchaseType, std::int32_t upgradeLevel, std::shared_ptr<EventBase> event = nullptr);

    std::int32_t PurchaseType;
    std::int32_t UpgradeLevel;
    // The cash the upgrade costs (the facility tables come with the club screens).
    static inline std::function<std::int64_t(std::int32_t level)> StartStadiumUpgradeCost = [](std::int32_t) { return std::int64_t{0}; };

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
