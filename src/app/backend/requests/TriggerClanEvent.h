/*
 * Carries the clan ID from construction into the posted body and takes the clan record back from
 * the reply.
 */
#pragma once
// Starts the clan's event.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class TriggerClanEvent : public ServerCall {
public:
    explicit TriggerClanEvent(std::int32_t clanID);

    // Must be 0 or more, or Validate throws.
    std::int32_t ClanID;

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
