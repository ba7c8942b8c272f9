#pragma once
// Fetches the cosmetic catalogue changed since this run's last fetch.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetUpdatedCosmetics : public ServerCallTask {
public:
    GetUpdatedCosmetics();

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
