#pragma once
// Joins a clan; a refusal comes back as "data"."error" and shows as a failure.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class JoinClan : public ServerCallDelegate {
public:
    JoinClan(std::int32_t clanID, std::function<void(const std::any&)> callback);

    std::int32_t ClanID;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
