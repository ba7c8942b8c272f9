#pragma once
// Challenges a clan member (or the whole clan) to a friendly with a cash wager;
// the backend checks the balance.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ClanFriendlyMatch : public ServerCallDelegate {
public:
    ClanFriendlyMatch(std::int32_t clanID, std::int32_t wagerTier, std::function<void(const std::any&)> callback, std::string oppUID = {});

    std::int32_t ClanID;
    std::int32_t wagerTier;
    std::string OppUID;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
