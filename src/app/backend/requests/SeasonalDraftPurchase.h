#pragma once
// Buys the drafted players (player ID to chosen level) with draft points.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class SeasonalDraftPurchase : public ServerCallDelegate {
public:
    SeasonalDraftPurchase(std::map<std::int32_t, std::int32_t> draftedPlayers, std::function<void(const std::any&)> callback);

    std::map<std::int32_t, std::int32_t> DraftedPlayers;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
