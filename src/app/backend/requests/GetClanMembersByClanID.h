#pragma once
// Fetches the members of one clan through the clan search, without a spinner,
// and hands them on with the member ID the caller asked about.
#include "app/backend/ServerCallFlavours.h"
#include "app/records/GetClanMembersOpts.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class GetClanMembersByClanID : public ServerCallTask {
public:
    GetClanMembersByClanID(std::int32_t clanID, std::string memberUID, std::function<void(const std::any&)> callback);
    std::int32_t ClanID;
    std::string MemberUID;
    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
