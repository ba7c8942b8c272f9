#pragma once
// Claims the reward of a completed objective; the backend answers with the
// updated objectives and balances.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ClaimCompletedObjective : public ServerCallDelegate {
public:
    ClaimCompletedObjective(std::int32_t objectiveID, std::int32_t objectiveCategory, std::function<void(const std::any&)> callback);

    std::int32_t ObjectiveID;
    std::int32_t ObjectiveCategory;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    // A claim the backend refuses reports its failure, with the reason.
    void MakeAjaxRequest() override { PostReportingRefusals(); }
};

}  // namespace GVX
