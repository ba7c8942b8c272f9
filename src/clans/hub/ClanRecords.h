#pragma once
// The clan's plain records as the backend, the chat service and the clan
// screens pass them: the clan, its members, the edited part of a clan, a
// clan event, the role table, a presence change and the friendly-challenge
// record. JSON keys are matched without regard to letter case when read;
// missing keys leave a field at its default.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

namespace ClanConstants {
enum class ClanRoleType : std::int32_t { Admin = 1, Manager = 2, Member = 3, Donut = 4 };
enum class PermissionType : std::int32_t { TriggerClanEvents = 1, RemoveMember = 2, EditClan = 3, PromoteMember = 4 };
enum class PresenceEventType : std::int32_t { Join = 0, Leave = 1, TimeOut = 2, StateChange = 3, Interval = 4, None = 5 };
inline constexpr const char* ClanChannelPrefix = "clan";
inline constexpr const char* ChatChannelSuffix = ".chat";
inline constexpr const char* EventsChannelSuffix = ".events";
inline constexpr const char* FriendliesChannelSuffix = ".friendlies";
inline constexpr const char* JoinClanMessage = "join-clan";
inline constexpr const char* LeaveMessage = "left-clan";
inline constexpr const char* RemovedMessage = "removed-from-clan";
inline constexpr const char* PromotedMessage = "promoted-clan";
inline constexpr const char* DemotedMessage = "demoted-clan";
inline constexpr const char* DeletedMessage = "deleted";
inline constexpr const char* TriggerClanEventMessage = "clan-event-started";
// The five texts the chat history skips, in their order.
const std::vector<std::string>& ClanEventMessages();
PresenceEventType PresenceFromName(const std::string& name);
} // namespace ClanConstants

// "Clan Exception: {0}".
class ClanException : public std::runtime_error {
public:
    explicit ClanException(const std::string& text) : std::runtime_error("Clan Exception: " + text) {}
};

struct ClanMemberRole {
    std::string RoleName;
    std::int32_t RoleID = 0;
    std::vector<std::int32_t> RolePermissions;
    std::optional<std::int32_t> PromoteToID;
    static ClanMemberRole FromJson(const nlohmann::json& object);
};

struct ClanMember {
    std::string UID;                 // plain id
    nlohmann::json Club = nlohmann::json::object();     // "GVX_Club"
    nlohmann::json Tactics = nlohmann::json::object();  // "GVX_Tactics"
    nlohmann::json Division = nlohmann::json::object(); // "GVX_Division"
    std::int32_t RoleID = 0;         // "Role"
    nlohmann::json LineupPlayerData = nlohmann::json::object(); // "PlayerData"
    std::string ClanMemberUID;       // chat id

    std::string ClubName() const;
    void UpdateRole(std::int32_t role) { RoleID = role; }
    void UpdateMember(const nlohmann::json& club, const nlohmann::json& tactics, const nlohmann::json& division);
    static ClanMember FromJson(const nlohmann::json& object);
    nlohmann::json ToJson() const;
};

struct EditClanData {
    std::int32_t BadgeID = 0, NameplateID = 0, KitID = 0;
    std::string ClanName, Description;
    std::int32_t Country = 0, LevelReq = 0, Type = 0;
    static EditClanData FromJson(const nlohmann::json& object);
    nlohmann::json ToJson() const;
};

struct ClanData {
    std::int32_t ClanID = 0;
    std::string ClanName;
    std::int32_t BadgeID = 0, KitID = 0, NameplateID = 0;
    std::int32_t MemberCount = 1;
    std::int32_t Country = 0, Type = 0, LevelReq = 0;
    std::string Description, ClanUID;
    std::vector<std::shared_ptr<ClanMember>> Members;
    std::vector<std::int32_t> Permissions;
    std::string PubnubToken;
    std::int32_t XP = 0, NextLevelXP = 0;
    std::vector<std::int32_t> EventGoalThresholds;
    std::int32_t Level = 0;

    void ClearMembers() { Members.clear(); }
    void AddClanMember(std::shared_ptr<ClanMember> member);
    void RemoveClanMember(const std::shared_ptr<ClanMember>& member);
    void UpdateClanMembers(std::vector<std::shared_ptr<ClanMember>> members);
    void UpdateClan(const EditClanData& edit);
    void UpdateClanLevelXp(std::int32_t xp, std::int32_t nextLevelXp, std::vector<std::int32_t> thresholds, std::int32_t level);
    bool UserMeetsLvlReq(std::int32_t userLevel) const { return userLevel >= LevelReq; }
    bool CanJoinClan(std::int32_t userLevel) const { return userLevel >= LevelReq; }
    bool ClanFull() const { return false; }

    // The clan object; `chatToken` is the sibling "pubnubToken" the backend
    // sends beside it.
    static ClanData FromJson(const nlohmann::json& object, const std::string& chatToken = std::string());
};

struct ClanEventData {
    std::int32_t EventID = 0, ClanID = 0, Goals = 0;
    std::int64_t StartTime = 0, EndTime = 0;
    bool Participating = false, ClaimedReward = false;
    static ClanEventData FromJson(const nlohmann::json& object);
    nlohmann::json ToJson() const;
};

// The user's clan-event state with the server clock: the queries over the
// account's current and previous event.
struct UserClanEvents {
    std::optional<ClanEventData> CurrentClanEvent, PreviousClanEvent;
    static UserClanEvents FromJson(const nlohmann::json& current, const nlohmann::json& previous);

    bool HasCurrentActiveClanEvent(std::int64_t serverNowMs) const;
    bool HasCurrentEventFinished(std::int64_t serverNowMs) const;
    bool HasPreviousClanEvent(std::int64_t serverNowMs) const;
    bool CanClaimClanEventReward() const;
    // Server time minus the current event's end, in milliseconds (negative
    // while it runs).
    std::int64_t GetClanEventEndTime(std::int64_t serverNowMs) const;
    void SetClanEvent(const ClanEventData& event) { CurrentClanEvent = event; }
};

struct ClanPresenceEventOpts {
    ClanConstants::PresenceEventType PresenceEventType;
    std::string UserUID; // chat id
    std::string Channel;
};

enum class WagerTier : std::int32_t { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
// 25, 50, 100, 250 cash; 0 for a tier outside the table.
std::int32_t WagerTierAmount(std::int32_t tier);

struct ClanFriendlyMatchData {
    std::string ticketID, homeUID, awayUID;
    std::int32_t homeGoals = 0, awayGoals = 0, matchState = 0, wager = 0;
    std::int64_t MessageTimeToken = 0;
    static std::optional<ClanFriendlyMatchData> FromJsonText(const std::string& text);
};

} // namespace GVX
