#pragma once
// Buys a cosmetic with credits or cash. It posts to the item-purchase
// endpoint through the boolean-result POST without a spinner; a failed
// purchase is reported once, with the true reason.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class BuyCosmetic : public ServerCall {
public:
    BuyCosmetic(nlohmann::json product, std::int32_t purchaseType, std::function<void()> action);

    nlohmann::json Product;
    std::int32_t PurchaseType;

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
    void MakeAjaxRequest() override;
};

}  // namespace GVX
