#pragma once
// Finishes the training facility upgrade at once for credits.
#include "app/backend/ServerCallFlavours.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GVX {

class BuyCompeleteTrainingUpgrade : public ServerCallEvent {
public:
    explicit BuyCompeleteTrainingUpgrade(std::int64_t creditsCost, std::shared_ptr<EventBase> event = nullptr);
    std::int64_t CreditsCost;
    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
