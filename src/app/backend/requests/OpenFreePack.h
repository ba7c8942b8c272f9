#pragma once
// Opens the periodic free pack.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <optional>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class OpenFreePack : public ServerCall {
public:
    OpenFreePack();

    // The pack result of the last opening, for the reveal (kept as sent).
    std::optional<nlohmann::json> PackResult;

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
