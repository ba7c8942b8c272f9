#pragma once
// Looks a clan up by its ID. It has no endpoint, so the common check refuses it.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class GetClanByClanID : public ServerCallDelegate {
public:
    GetClanByClanID(std::int32_t clanID, std::function<void(const std::any&)> callback);
    std::int32_t ClanID;
    void Validate() override;
    void SetupServerCall() override;
};

}  // namespace GVX
