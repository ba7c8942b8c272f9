/*
 * Declares the request with its ownership check, its two fields and its reply handling.
 */
#pragma once
// Opens an owned pack (its full pack ID).
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class OpenPack : public ServerCallDelegateString {
public:
    OpenPack(std::string packIdentifier, std::function<void(const std::any&, const std::string&)> callback, bool returnAllPlayerData = false);

    // Sent to the backend with the pack ID; it does not change how ServerCallBack treats the
    // reply. It is off unless the caller asks for it.
    bool returnAllPlayerData;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
