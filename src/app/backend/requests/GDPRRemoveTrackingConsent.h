#pragma once
// Withdraws (or reinstates) the user's consent to tracking.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GDPRRemoveTrackingConsent : public ServerCallDelegate {
public:
    GDPRRemoveTrackingConsent(bool reinstate, std::function<void(const std::any&)> callback);

    bool Reinstate;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
