#pragma once
// Buys a pack from the shop with credits or cash; the pack result is applied
// and handed to the callback. A reply that reports no success is a failure
// like a failed exchange: the failure modal with its retry, and the
// request's ServerCallError, so a purchase waiting on it always ends.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class BuyPack : public ServerCallDelegate {
public:
    BuyPack(std::int32_t packID, std::int32_t purchaseType, std::function<void(const std::any&)> callback);

    std::int32_t PackID;
    std::int32_t PurchaseType;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    void MakeAjaxRequest() override;
};

}  // namespace GVX
