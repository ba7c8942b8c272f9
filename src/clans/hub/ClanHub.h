#pragma once
// The game's clan hub as the app sees it: installed into the app
// controller's clan hook, it makes the one `ClanController` of the start-up
// data chain from the customer data's clan record and role table, with the
// chat service on the chat server the remote configuration names
// ("ChatServerAddress"), and carries out the hub's operations that go to the
// backend (create, join, edit, leave, clan events, friendlies, searches,
// token grants). The program pumps it once a frame.
#include "clans/chat/ChatService.h"
#include "clans/hub/ClanController.h"

#include <functional>
#include <memory>
#include <string>

namespace GVX {

class ClanHub {
public:
    // Installs the clan hook; `chatAddress` names the chat server (default:
    // the remote configuration's "ChatServerAddress").
    static void Install(std::function<std::string()> chatAddress = nullptr);
    // Puts the headless hook back and drops the hub.
    static void Uninstall();
    static ClanController* Controller();
    // Delivers the chat service's callbacks (main thread, once a frame).
    static void Pump(double nowSeconds);

    // The operations that ask the backend first.
    static void OnCreateClan(const ClanData& settings);
    static void OnJoinClan(const ClanData& clan);
    static void OnEditClan(const EditClanData& edit);
    static void OnLeaveClanRequest();
    static void OnTriggerClanEvent();
    static void OnClaimClanEvent();
    static void OnCreateFriendlyMatch(std::int32_t wagerTier, const std::string& opponentId);
    // Another member's challenge accepted from its view: the line-up, the
    // challenger and the wager are checked first, each with its toast; the
    // backend's acceptance makes it the user's active challenge.
    static void OnFriendlyMatchAccepted(const std::string& ticket);
    static void SoftDeleteChallengeMessage(const std::string& ticket);
    static void DeleteActiveChallenge();
    static void GrantToken();
};

} // namespace GVX
