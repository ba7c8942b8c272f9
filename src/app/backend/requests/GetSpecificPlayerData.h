#pragma once
// Fetches the static records of the given player IDs and registers them.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetSpecificPlayerData : public ServerCallDelegate {
public:
    GetSpecificPlayerData(std::vector<std::int32_t> playerIDs, std::function<void(const std::any&)> callback);

    std::vector<std::int32_t> PlayerIDs;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
