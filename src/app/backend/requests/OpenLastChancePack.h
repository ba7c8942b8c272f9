#pragma once
// Opens (or declines) the pack waiting in the extra slot when all four
// timed slots are full.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class OpenLastChancePack : public ServerCall {
public:
    OpenLastChancePack(std::int32_t cost, bool amOpening, std::string packType);

    std::int32_t Cost;
    bool AmOpening;
    std::string PackType;

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
