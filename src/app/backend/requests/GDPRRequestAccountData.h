#pragma once
// Asks for a copy of the user's personal data, sent to the address given.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GDPRRequestAccountData : public ServerCallDelegate {
public:
    GDPRRequestAccountData(std::string emailAddress, std::function<void(const std::any&)> callback);

    std::string EmailAddress;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
