/*
 * Declares a request identified by a clan ID and an event ID, which are checked, posted and
 * answered in that order of overrides; its callback takes a string besides the result.
 */
#pragma once
// Claims the reward pack of a finished clan event.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ClaimClanEventPack : public ServerCallDelegateString {
public:
    ClaimClanEventPack(std::int32_t clanID, std::int32_t eventID, std::function<void(const std::any&, const std::string&)> callback);

    std::int32_t ClanID;
    std::int32_t EventID;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
