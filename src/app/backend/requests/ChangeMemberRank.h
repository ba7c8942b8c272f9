#pragma once
// Promotes or demotes a clan member; the backend checks the caller's role.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ChangeMemberRank : public ServerCallDelegate {
public:
    ChangeMemberRank(std::int32_t clanID, std::string memberUID, bool demote, std::function<void(const std::any&)> callback);

    std::int32_t ClanID;
    std::string MemberUID;
    bool Demote;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
