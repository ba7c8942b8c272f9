#pragma once
// The clan hub: the user's clan record and the role table, the chat
// service's client, the channel set of the current subscription, the clan
// messages of the chat view, the user's open friendly challenge and the
// grant time of the chat access token. Every callback of the chat service
// reaches `Dispatch`, which turns it into changes of the clan state and
// events on the app bus.
//
// What arrives is trusted only as far as the chat server vouches for it:
// the sender of a message is the identity the server authenticated (the
// chat service's publisher), a chat line's sender name and id are those of
// that member in the clan record (never what the line's metadata claims),
// and membership, role, event and friendly notices count only from the
// backend's own publisher. A chat id is parsed by its exact prefix; a plain
// id that happens to contain "clan" stays a plain id.
//
// A friendly of the user's that the backend marks accepted is played only
// when the opponent is on the clan's chat channel at that moment; a played
// one frees the user to post another.
#include "app/events/EventManager.h"
#include "app/records/ClanMessages.h"
#include "clans/chat/ChatService.h"
#include "clans/hub/ClanRecords.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

// A friendly challenge as the chat view shows it.
class ClanFriendlyChallenge : public ClanChallengeMessage {
public:
    ClanFriendlyMatchData friendlyMatchData;
    std::int32_t wagerTier = 0;
    std::int32_t wagerCost = 0;
};

class ClanController {
public:
    // What the hub needs of the app around it.
    struct Services {
        std::string plainUid;                         // the signed-in user
        std::function<std::int64_t()> serverNowMs;    // the server clock
        std::function<void(const std::string& translationKey)> toast = [](const std::string&) {};
        // This user's member record as the account has it (club, tactics,
        // division, line-up player data), without role or chat id.
        std::function<ClanMember()> accountMember = [] { return ClanMember{}; };
        // The account's tactics line-up (16 line-up ids).
        std::function<std::vector<std::int32_t>()> lineUp = [] { return std::vector<std::int32_t>{}; };
        // Stores a clan event as the account's current one.
        std::function<void(const ClanEventData&)> storeClanEvent = [](const ClanEventData&) {};
        // Asks the backend to cancel a friendly (its ticket).
        std::function<void(const std::string& ticket)> cancelFriendly = [](const std::string&) {};
        // Fetches the clan's member list from the backend; when installed
        // every membership notice is checked against it before the local
        // record changes.
        std::function<void(std::function<void(std::vector<ClanMember>)>)> reloadMembers;
    };

    ClanController(std::optional<ClanData> clan, std::vector<ClanMemberRole> roles, clans::ChatService& chat,
                   EventManager& events, Services services);
    ~ClanController();

    // Subscribes a user with a clan (checking the token first); a token for
    // someone else throws ClanException.
    void Initialise();

    bool UserHasClan() const { return clan_.has_value(); }
    ClanData* Clan() { return clan_ ? &*clan_ : nullptr; }
    const std::vector<ClanMemberRole>& MemberRoleData() const { return roles_; }
    bool ValidatePubnubToken(const std::string& token) const;
    void SubscribeToChannels(bool joinEvent);
    void UnsubscribeAll();
    // Takes the clan record of a create or join (with its chat token) and
    // enters its chat: chat id, token check, metadata, subscription.
    void EnterClan(ClanData clan, ClanConstants::ClanRoleType role);
    void OnLeaveClan();
    // A newly granted token: checked, handed to the chat service (which
    // connects with it again) and the channels subscribed again.
    void HandOverToken(const std::string& token);

    ClanMember CreateClanMember(std::int32_t roleId) const;
    void AddClanMember(std::shared_ptr<ClanMember> member);
    void RemoveClanMember(const std::shared_ptr<ClanMember>& member);
    std::shared_ptr<ClanMember> GetMemberByUID(const std::string& id) const;
    std::vector<std::string> GetAllMemberUIDs() const;
    const ClanMemberRole* GetRoleFromRoleID(std::int32_t roleId) const;
    std::shared_ptr<ClanMember> GetClanAdmin() const;
    bool IsCurrentUserByUID(const std::string& chatId) const;
    static bool IsUIDInClanFormat(const std::string& id);
    std::string FormatPlainUIDToPubNubFormat(const std::string& id) const;
    std::string FormatPubNubUIDToPlainFormat(const std::string& id) const;
    std::string ClanMemberUUIDPattern() const;
    void ConvertClanMemberUIDsToPubnubFormatForClan();
    void SetUserMetaData(const ClanMember& member, std::function<void()> done = nullptr);
    void RemoveUserMetaData(std::function<void()> done = nullptr);
    void GetOnlineUsersForChannel(std::function<void(const std::vector<std::string>&)> action);
    bool IsLineupValid() const;

    // The viewer's own role: what the member profile and the screens ask
    // before offering an action (the backend decides again).
    std::int32_t OwnRoleID() const;
    bool MayTriggerClanEvent() const { return OwnRoleID() == static_cast<std::int32_t>(ClanConstants::ClanRoleType::Admin); }
    bool MayPromote() const { return MayTriggerClanEvent(); }
    bool MayRemove() const;

    // Chat.
    void CreateClanMessage(const std::string& text, const std::string& channel);
    void FetchChatAndFriendliesChannelMessages(std::function<void(bool)> done);
    void FetchEventsChannelMessages(std::function<void(bool)> done);
    void DeleteChatMessage(std::int64_t timetoken);
    void Dispatch(const clans::ChatEvent& event);

    // The update line's text: the translated action with the member's club
    // name (and rank) escaped into bold markup.
    static std::string UpdateMessageText(const ClanUpdateMessage& message,
                                         const std::function<std::string(const std::string&)>& translate);

    std::vector<std::shared_ptr<ClanMessages>> Messages;
    std::map<std::shared_ptr<ClanMessages>, std::string> chatMessagesDict; // shown messages and their view names
    std::shared_ptr<ClanFriendlyChallenge> activeChallengeMessage;
    std::string FriendlyTicketID;
    bool refreshClanScreen = false;
    bool isJoinEvent = false;
    std::chrono::system_clock::time_point lastTokenGrantedTime;

    static constexpr int kHistoryCount = 20;

private:
    std::string channel(const char* suffix) const;
    void chatLine(const clans::ChatMessage& message, bool isNew);
    void eventLine(ClanMessageType kind, const std::string& subject, const std::string& rank);
    void eventsMessage(const clans::ChatMessage& message);
    void clanEventStarted(const std::string& payload);
    void membershipNotice(const std::string& keyword, const nlohmann::json& metadata);
    void applyMembership(const std::string& keyword, const ClanMember& told);
    void friendlyAction(const clans::ChatMessageAction& action);
    void friendlyAccepted(const ClanFriendlyMatchData& record);
    void newChallenge(const clans::ChatMessage& message);
    void presence(const clans::ChatPresence& presence);
    void profile(const clans::ChatUserMetadata& metadata);
    void fromHistory(const clans::ChatMessage& message);

    std::optional<ClanData> clan_;
    // Held by the controller alone: an answer that comes after it is gone finds it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<ClanMemberRole> roles_;
    clans::ChatService& chat_;
    EventManager& events_;
    Services services_;
    bool listening_ = false;
};

// Whole seconds of a time token (100-nanosecond units after the epoch).
std::int64_t TimetokenSeconds(std::int64_t timetoken);

} // namespace GVX
