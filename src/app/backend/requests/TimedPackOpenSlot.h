#pragma once
// Opens the pack of a timed slot, paying to open early when asked.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class TimedPackOpenSlot : public ServerCallDelegateString {
public:
    TimedPackOpenSlot(std::int32_t slotID, bool payToOpen, std::string packIdentifier, std::function<void(const std::any&, const std::string&)> callback);

    std::int32_t SlotID;
    bool PayToOpen;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
