#pragma once
// Asks for a fresh access token of the clan chat; it replaces the held clan
// record's token.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GrantPubNubClanToken : public ServerCallDelegate {
public:
    explicit GrantPubNubClanToken(std::function<void(const std::any&)> callback = nullptr);

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
