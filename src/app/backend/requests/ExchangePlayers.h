#pragma once
// Trades several owned player cards for one new card, optionally as the
// answer to a player-exchange challenge.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class ExchangePlayers : public ServerCallDelegate {
public:
    ExchangePlayers(std::vector<std::int32_t> offeredPlayerIDs, std::function<void(const std::any&)> callback, std::string challengeID = {});

    std::vector<std::string> ExchangedPlayers;
    float totalPlayersRating = 0;
    std::string challengeIdentifier;

    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
    // An exchange the backend refuses is reported like a failed one: the
    // failure modal with the backend's reason and ServerCallError, so the
    // screen that sent it may send again.
    void MakeAjaxRequest() override { PostReportingRefusals(); }
};

}  // namespace GVX
