#pragma once
// Removes a member from the clan; the backend checks the caller's role.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class RemoveClanMember : public ServerCallDelegate {
public:
    RemoveClanMember(std::int32_t clanID, std::string memberUID, std::function<void(const std::any&)> callback);

    std::int32_t ClanID;
    std::string MemberUID;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    // A member's user ID without its clan prefix ("<clan>_<uid>" gives "<uid>").
    static std::string PlainMemberID(const std::string& memberUID);
};

}  // namespace GVX
