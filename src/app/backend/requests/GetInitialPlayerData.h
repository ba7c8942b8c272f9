#pragma once
// Fetches the static records of every owned player and merges them into the
// static player records.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetInitialPlayerData : public ServerCallDelegate {
public:
    explicit GetInitialPlayerData(std::function<void(const std::any&)> callback = nullptr);

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
