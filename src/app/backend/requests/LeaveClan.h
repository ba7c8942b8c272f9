/*
 * Declares a request that carries nothing but its callback, as the clan to leave is not passed in
 * by the caller.
 */
#pragma once
// Leaves the user's clan.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class LeaveClan : public ServerCallDelegate {
public:
    explicit LeaveClan(std::function<void(const std::any&)> callback);

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
