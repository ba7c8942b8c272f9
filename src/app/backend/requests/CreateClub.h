#pragma once
// Creates the user's club during onboarding with the chosen name, badge,
// kit, banner and captain, and takes the starting squad the backend gives.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class CreateClub : public ServerCall {
public:
    CreateClub(bool isOver18, bool gDPRaccepted, std::int32_t captainPlayerID, std::function<void()> action);

    bool IsOver18;
    bool GDPRAccepted;
    std::int32_t CaptainPlayerID;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
