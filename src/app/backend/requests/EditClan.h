/*
 * Declares an edit request made of a clan ID and a JSON object with the new values; the result
 * passed on is the reply's data, not the whole reply.
 */
#pragma once
// Edits the user's clan.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class EditClan : public ServerCallDelegate {
public:
    EditClan(std::int32_t clanID, nlohmann::json editData, std::function<void(const std::any&)> callback);

    std::int32_t ClanID;
    nlohmann::json ClanData;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
