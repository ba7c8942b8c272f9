/*
 * Turns backend and chat JSON into clan records and back, and keeps a loaded clan's member list in
 * step with its count. Nested records are built from the inside out: the clan reader calls the
 * member reader for each entry, and the event pair calls the event reader. Later changes go
 * through the update methods on the record itself. The event queries hold no clock; the caller
 * passes in the server time, which must be in the same unit as the stored start and end.
 */
#include "clans/hub/ClanRecords.h"

#include "app/json/JsonFields.h"

#include <algorithm>

namespace GVX {

using nlohmann::json;
using Json::FieldReader;

namespace ClanConstants {

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// RemovedMessage and DeletedMessage are not in the list.
const std::vector<std::string>& ClanEventMessages() {
    static const std::vector<std::string> texts = {JoinClanMessage, LeaveMessage, PromotedMessage, DemotedMessage,
                                                   TriggerClanEventMessage};
    return texts;
}

// The match is exact, including letter case; any other name, the empty one too, gives None.
PresenceEventType PresenceFromName(const std::string& name) {
    if (name == "join") return PresenceEventType::Join;
    if (name == "leave") return PresenceEventType::Leave;
    if (name == "timeout") return PresenceEventType::TimeOut;
    if (name == "state-change") return PresenceEventType::StateChange;
    if (name == "interval") return PresenceEventType::Interval;
    return PresenceEventType::None;
}

} // namespace ClanConstants

namespace {

// A member of any kind read as an object (null when absent or not one).
json ObjectMember(const json& object, const char* key) {
    const json* found = Json::FindMember(object, key);
    // Falls back to an empty object, so a caller can look up keys in the result without a check of
    // its own.
    return found && found->is_object() ? *found : json::object();
}

} // namespace

ClanMemberRole ClanMemberRole::FromJson(const json& object) {
    ClanMemberRole role;
    FieldReader r(object);
    r("Name", role.RoleName);
    r("ID", role.RoleID);
    r("Permissions", role.RolePermissions);
    // -1 stands for no promotion. An absent, non-integer or negative "PromoteToID" leaves the
    // optional empty, while 0 and above are stored.
    std::int32_t promote = -1;
    if (const json* p = Json::FindMember(object, "PromoteToID"); p && p->is_number_integer()) promote = p->get<std::int32_t>();
    if (promote >= 0) role.PromoteToID = promote;
    return role;
}

// UpdateMember stores whatever JSON it is given, so Club may be something other than an object,
// and value() throws on such a value; hence the test first.
std::string ClanMember::ClubName() const { return Club.is_object() ? Club.value("Name", std::string()) : std::string(); }

void ClanMember::UpdateMember(const json& club, const json& tactics, const json& division) {
    Club = club;
    Tactics = tactics;
    Division = division;
}

ClanMember ClanMember::FromJson(const json& object) {
    ClanMember member;
    FieldReader r(object);
    r("Uid", member.UID);
    r("Role", member.RoleID);
    r("ClanMemberUID", member.ClanMemberUID);
    member.Club = ObjectMember(object, "GVX_Club");
    member.Tactics = ObjectMember(object, "GVX_Tactics");
    member.Division = ObjectMember(object, "GVX_Division");
    member.LineupPlayerData = ObjectMember(object, "PlayerData");
    return member;
}

// Writes the same keys that FromJson reads, so the two must change together. Each inner pair
// starts with a string, which is what makes the library build an object and not an array.
json ClanMember::ToJson() const {
    return {{"Uid", UID},   {"GVX_Club", Club},          {"GVX_Tactics", Tactics},       {"GVX_Division", Division},
            {"Role", RoleID}, {"PlayerData", LineupPlayerData}, {"ClanMemberUID", ClanMemberUID}};
}

EditClanData EditClanData::FromJson(const json& object) {
    EditClanData e;
    FieldReader r(object);
    r("BadgeID", e.BadgeID);
    r("NameplateID", e.NameplateID);
    r("KitID", e.KitID);
    r("ClanName", e.ClanName);
    r("Description", e.Description);
    r("Country", e.Country);
    r("LevelReq", e.LevelReq);
    r("Type", e.Type);
    return e;
}

json EditClanData::ToJson() const {
    return {{"BadgeID", BadgeID}, {"NameplateID", NameplateID}, {"KitID", KitID},     {"ClanName", ClanName},
            {"Description", Description}, {"Country", Country}, {"LevelReq", LevelReq}, {"Type", Type}};
}

// MemberCount is set from the list after the change. A clan read with a count of 30 but no
// "Members" goes to 1 on the first add.
void ClanData::AddClanMember(std::shared_ptr<ClanMember> member) {
    Members.push_back(std::move(member));
    MemberCount = static_cast<std::int32_t>(Members.size());
}

// Compares pointers, not ids: a separate ClanMember with the same UID is not found and the list
// stays as it was. The count is taken from the list in either case.
void ClanData::RemoveClanMember(const std::shared_ptr<ClanMember>& member) {
    const auto it = std::find(Members.begin(), Members.end(), member);
    if (it != Members.end()) Members.erase(it);
    MemberCount = static_cast<std::int32_t>(Members.size());
}

void ClanData::UpdateClanMembers(std::vector<std::shared_ptr<ClanMember>> members) {
    Members = std::move(members);
    MemberCount = static_cast<std::int32_t>(Members.size());
}

// Overwrites all eight fields, with no notion of an unset one. An edit must therefore carry the
// values that stay the same as well, since a 0 or empty text in it replaces what the clan had.
void ClanData::UpdateClan(const EditClanData& edit) {
    ClanName = edit.ClanName;
    Description = edit.Description;
    BadgeID = edit.BadgeID;
    KitID = edit.KitID;
    NameplateID = edit.NameplateID;
    Country = edit.Country;
    LevelReq = edit.LevelReq;
    Type = edit.Type;
}

void ClanData::UpdateClanLevelXp(std::int32_t xp, std::int32_t nextLevelXp, std::vector<std::int32_t> thresholds,
                                 std::int32_t level) {
    XP = xp;
    NextLevelXP = nextLevelXp;
    EventGoalThresholds = std::move(thresholds);
    Level = level;
}

// MemberCount comes from its own key and is not derived from "Members", so a record without a
// member list still shows its size.
ClanData ClanData::FromJson(const json& object, const std::string& chatToken) {
    ClanData clan;
    FieldReader r(object);
    r("ClanID", clan.ClanID);
    r("ClanName", clan.ClanName);
    r("BadgeID", clan.BadgeID);
    r("KitID", clan.KitID);
    r("NameplateID", clan.NameplateID);
    r("MemberCount", clan.MemberCount);
    r("Country", clan.Country);
    r("Type", clan.Type);
    r("LevelReq", clan.LevelReq);
    r("Description", clan.Description);
    r("ClanUID", clan.ClanUID);
    r("Permissions", clan.Permissions);
    r("xp", clan.XP);
    r("nextLevelXP", clan.NextLevelXP);
    r("eventGoalThresholds", clan.EventGoalThresholds);
    r("Level", clan.Level);
    // Entries that are not objects are skipped, so Members can end up shorter than the array sent.
    if (const json* members = Json::FindMember(object, "Members"); members && members->is_array())
        for (const json& m : *members)
            if (m.is_object()) clan.Members.push_back(std::make_shared<ClanMember>(ClanMember::FromJson(m)));
    clan.PubnubToken = chatToken;
    return clan;
}

ClanEventData ClanEventData::FromJson(const json& object) {
    ClanEventData e;
    FieldReader r(object);
    r("EventID", e.EventID);
    r("ClanID", e.ClanID);
    r("Goals", e.Goals);
    r("StartTime", e.StartTime);
    r("EndTime", e.EndTime);
    r("Participating", e.Participating);
    r("ClaimedReward", e.ClaimedReward);
    return e;
}

json ClanEventData::ToJson() const {
    return {{"EventID", EventID}, {"ClanID", ClanID}, {"Goals", Goals}, {"StartTime", StartTime},
            {"EndTime", EndTime}, {"Participating", Participating}, {"ClaimedReward", ClaimedReward}};
}

// Anything but an object, null included, leaves that event empty, and the queries below then
// answer false or 0 for it.
UserClanEvents UserClanEvents::FromJson(const json& current, const json& previous) {
    UserClanEvents events;
    if (current.is_object()) events.CurrentClanEvent = ClanEventData::FromJson(current);
    if (previous.is_object()) events.PreviousClanEvent = ClanEventData::FromJson(previous);
    return events;
}

bool UserClanEvents::HasCurrentActiveClanEvent(std::int64_t now) const {
    return CurrentClanEvent && now < CurrentClanEvent->EndTime;
}
// Both this and the active query compare strictly: with an end of 5000, 4999 is active, 5001 is
// finished, and 5000 is neither.
bool UserClanEvents::HasCurrentEventFinished(std::int64_t now) const {
    return CurrentClanEvent && now > CurrentClanEvent->EndTime;
}
// Unlike the current event's queries, this one counts the end moment itself as over.
bool UserClanEvents::HasPreviousClanEvent(std::int64_t now) const {
    return PreviousClanEvent && now >= PreviousClanEvent->EndTime;
}
// Looks only at taking part and at the claim flag, not at the time; whether the event has ended is
// a separate question for HasCurrentEventFinished.
bool UserClanEvents::CanClaimClanEventReward() const {
    return CurrentClanEvent && CurrentClanEvent->Participating && !CurrentClanEvent->ClaimedReward;
}
// With an end of 5000, a time of 3000 gives -2000 and 6000 gives 1000. 0 means either the exact
// end or no current event.
std::int64_t UserClanEvents::GetClanEventEndTime(std::int64_t now) const {
    return CurrentClanEvent ? now - CurrentClanEvent->EndTime : 0;
}

std::int32_t WagerTierAmount(std::int32_t tier) {
    // The bound 4 in the next line is the length of this table, so a new tier needs both changed.
    // Tier 2 gives 100; -1 and 4 give 0.
    static constexpr std::int32_t amounts[] = {25, 50, 100, 250};
    return tier >= 0 && tier < 4 ? amounts[tier] : 0;
}

std::optional<ClanFriendlyMatchData> ClanFriendlyMatchData::FromJsonText(const std::string& text) {
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so ends in the same nullopt as an array or a number.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    ClanFriendlyMatchData d;
    // An exception while the fields are read drops the whole record, so the caller gets no
    // half-filled one.
    try {
        FieldReader r(object);
        r("ticketID", d.ticketID);
        r("homeUID", d.homeUID);
        r("awayUID", d.awayUID);
        r("homeGoals", d.homeGoals);
        r("awayGoals", d.awayGoals);
        r("matchState", d.matchState);
        r("wager", d.wager);
        r("MessageTimeToken", d.MessageTimeToken);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return d;
}

} // namespace GVX
