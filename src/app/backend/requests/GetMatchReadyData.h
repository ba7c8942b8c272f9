#pragma once
// Brings the club, division, fixtures, season results, objectives and
// clan-event state up to date after a match. Allowed during the
// season-reset window.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <optional>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class GetMatchReadyData : public ServerCall {
public:
    explicit GetMatchReadyData(std::function<void()> action);

    // The after-match season-pass rewards of the last reply, for the
    // post-match screens (kept as sent).
    static inline std::optional<nlohmann::json> AfterMatchBattlePassData;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
