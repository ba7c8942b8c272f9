#pragma once
// Asks for a clan's member list as texts. It has no endpoint, so the common
// check refuses it.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class GetClanMembers : public ServerCallDelegate {
public:
    GetClanMembers(std::int32_t clanID, std::function<void(const std::any&)> callback);
    std::int32_t ClanID;
    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
