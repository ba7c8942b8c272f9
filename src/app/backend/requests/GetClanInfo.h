#pragma once
// Asks for one clan's details. It has no endpoint, so the common check refuses it.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class GetClanInfo : public ServerCall {
public:
    explicit GetClanInfo(std::int32_t clanID);
    std::int32_t ClanID;
    void Validate() override;
    void SetupServerCall() override;
};

}  // namespace GVX
