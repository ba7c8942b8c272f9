#pragma once
// Fetches the pack catalogue changed since this run's last fetch.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetUpdatedPacks : public ServerCallTask {
public:
    GetUpdatedPacks();

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
