#pragma once
// Fetches the draft's player records (a posting awaitable request) and
// registers them. Not retried: a failure shows its message as a toast.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class SeasonalDraftRetrievePlayerData : public ServerCallTask {
public:
    explicit SeasonalDraftRetrievePlayerData(std::function<void(const std::any&)> callback);

    std::function<void(const std::any&)> Callback;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    void MakeAjaxRequest() override;
};

}  // namespace GVX
