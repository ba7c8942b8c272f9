/*
 * Holds one score report for a friendly and hands the backend's reply back as the result, so a
 * caller can send scores with MatchComplete false and a last one with it true.
 */
#pragma once
// Sends a friendly's score, seen from the challenger's side.
#include "app/backend/ServerCallFlavours.h"

#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class UpdateClanFriendlyMatch : public ServerCallDelegate {
public:
    UpdateClanFriendlyMatch(std::string ticketID, std::int32_t homeGoals, std::int32_t awayGoals, bool matchComplete, std::function<void(const std::any&)> callback = nullptr);

    std::string TicketID;
    // The constructor overwrites these defaults with its arguments.
    std::int32_t HomeGoals = 0;
    std::int32_t AwayGoals = 0;
    bool MatchComplete = false;

    void Validate() override;
    void SetupServerCall() override;
    std::any ServerCallBack(const json& reply) override;
};

}  // namespace GVX
