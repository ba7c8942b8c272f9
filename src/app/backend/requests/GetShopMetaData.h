#pragma once
// Fetches the shop metadata (regeneration quantities and times).
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetShopMetaData : public ServerCallTask {
public:
    GetShopMetaData();

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
