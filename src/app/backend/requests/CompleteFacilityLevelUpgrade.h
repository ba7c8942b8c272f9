#pragma once
// Finishes the running stadium upgrade, paying to finish early when asked.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class CompleteFacilityLevelUpgrade : public ServerCallEvent {
public:
    CompleteFacilityLevelUpgrade(bool payToFinish, std::shared_ptr<EventBase> event = nullptr);

    bool PayToFinish;

    void Validate() override;
    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
