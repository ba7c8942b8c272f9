#pragma once
// Creates a clan for 200 credits, which the backend charges.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class CreateClan : public ServerCallDelegate {
public:
    CreateClan(nlohmann::json clanData, std::function<void(const std::any&)> callback);

    nlohmann::json ClanData;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
