#pragma once
// Brings the club, division, fixtures, season results, objectives and
// clan-event state up to date after a match. Allowed during the
// season-reset window. After a match the reply also brings what that
// match earned, as the backend granted it (once).
#include "app/backend/ServerCallFlavours.h"
#include "app/records/ResultData.h"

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
    // What the last match earned (its match pack, cash and season-pass
    // progress) when the last reply brought it; none otherwise.
    static inline std::optional<ResultData> MatchRewards;

    void SetupServerCall() override;
    void ServerCallBack(const json& reply) override;
};

}  // namespace GVX
