#pragma once
// The developer season reset: posts, replaces the user data with the
// reply's and keeps the season-reset data. Not retried: a failure is
// logged and no completion event is emitted.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ForceSeasonReset : public ServerCallTask {
public:
    ForceSeasonReset();

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    void MakeAjaxRequest() override;
};

}  // namespace GVX
