/*
 * Declares a POST request built from a player ID and a completion callback, whose overrides fill
 * the body and apply the reply.
 */
#pragma once
// Adds an end-of-season player pick.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class AddPlayerPick : public ServerCall {
public:
    AddPlayerPick(std::int32_t playerID, std::function<void()> action);

    std::int32_t PlayerID;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
