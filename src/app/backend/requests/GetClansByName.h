#pragma once
// Searches clans by name. It has no endpoint, so the common check refuses it.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class GetClansByName : public ServerCallDelegate {
public:
    GetClansByName(std::string clanName, std::function<void(const std::any&)> callback);
    std::string ClanName;
    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
