// The clan family: search, creation (for credits), editing, joining and
// leaving, the members' ranks and removal, the chat access token, clan
// events and friendly challenges with cash wagers. Roles are checked here on
// every request: 1 leader, 2 officer, 3 member. A wager is taken from both
// sides when the challenge is accepted and paid out on the result the match
// server the two played on signs; the challenger's own report of the score
// pays nothing.
#include "ClanChat.h"
#include "ClanView.h"
#include "CustomerRecord.h"
#include "Endpoint.h"
#include "FriendlyMatches.h"
#include "PackOpening.h"
#include "RequestFields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

namespace backend {
namespace {

using nlohmann::json;

// Taken in Credits; wagers and the event reward move GVX_Cash instead.
constexpr std::int64_t kClanCost = 200;
constexpr std::size_t kMostMembers = 50; // the cap the clan screens show
// A smaller number is a higher rank. removeMember and the choice of a new leader in leave compare
// these numbers, so the order matters as well as the values. roleOf answers 0 for someone who is
// not in the clan.
constexpr std::int64_t kLeader = 1, kOfficer = 2, kMember = 3;
// 259,200,000 milliseconds, the unit of call.nowMs, to which it is added.
constexpr std::int64_t kClanEventMs = 3LL * 24 * 3600 * 1000;
constexpr std::int64_t kClanEventCash = 150;
// Requests and the friendlies channel carry the index (0 to 3), while a stored friendly holds the
// amount. friendlyRecord turns the amount back into the index, so the amounts must stay distinct,
// and the number of tiers is repeated in its loop and in createFriendly's range check.
constexpr std::int64_t kWagers[] = {25, 50, 100, 250};

// A clan's id with its parsed document. The data is a working copy: a change to it is lost unless
// saveClan follows.
struct Clan {
    std::int64_t id = 0;
    json data;
};

// Held for the request's transaction: a clan's members, events and
// friendlies change in requests of all its members, on any service.
Clan loadClan(CallContext& call, std::int64_t id) {
    // A missing clan ends the request here with a Refusal. joinClan and onPairedFriendly read the
    // store directly because they answer that case in their own way.
    const auto text = call.state.store->clanForUpdate(id);
    if (!text) throw Refusal("no clan with ID " + std::to_string(id));
    return {id, json::parse(*text)};
}

// Replaces the whole stored document, so the clan must come from clanForUpdate in the same
// request; saving one read without that hold could undo another member's change.
void saveClan(CallContext& call, const Clan& clan) { call.state.store->saveClan(clan.id, clan.data.dump()); }

// A missing or non-integer ClanID reads as -1, and callers test for a negative number. Leaving a
// clan erases the key, which leads to the same answer.
std::int64_t clanOf(const json& record) {
    return record.contains("ClanID") && record["ClanID"].is_number_integer() ? record["ClanID"].get<std::int64_t>() : -1;
}

// The pointer leads into clan.data, so writing through it changes the clan that saveClan stores.
// Adding or erasing members can make it invalid; use it before that, as leave does.
json* memberEntry(Clan& clan, const std::string& uid) {
    for (auto& entry : clan.data["Members"])
        if (entry.value("UID", std::string()) == uid) return &entry;
    return nullptr;
}

// The caller's own clan, which must be the one the request names.
Clan callersClan(CallContext& call, std::int64_t named) {
    // The clan comes from the caller's record; the id in the request is compared with it and never
    // decides which clan is loaded.
    const std::int64_t own = clanOf(call.record);
    if (own < 0) throw Refusal("you are not in a clan");
    if (named != own) throw Refusal("you are not a member of clan " + std::to_string(named));
    return loadClan(call, own);
}

// Since 0 (no member) is below kLeader, permission checks must test for the exact roles: a test
// such as "role <= kOfficer" would let a non-member through. An entry without RoleID counts as a
// plain member.
std::int64_t roleOf(Clan& clan, const std::string& uid) {
    const json* entry = memberEntry(clan, uid);
    return entry ? entry->value("RoleID", kMember) : 0;
}

// A member as the game reads him: his plain id, his role and his club.
json shownMember(const json& entry) {
    // The role's key is "Role" here but "RoleID" in noticeMember; the two forms are not
    // interchangeable.
    return {{"Uid", entry.value("UID", std::string())},
            {"Role", entry.value("RoleID", kMember)},
            {"GVX_Club", {{"Name", entry.value("ClubName", std::string())}}}};
}

// A friendly as the game reads it on the friendlies channel.
json friendlyRecord(const std::string& ticket, const json& match) {
    // A stored wager of 100 goes out as tier 2, its index in kWagers. An amount that is not in the
    // table goes out as tier 0.
    const std::string state = match.value("State", std::string("open"));
    const std::int64_t wager = match.value("Wager", std::int64_t{0});
    std::int64_t tier = 0;
    for (std::int64_t t = 0; t < 4; ++t)
        if (kWagers[t] == wager) tier = t;
    // An open friendly is 0, an accepted one 1 and a completed one 2. Cancelled and failed ones
    // would read as 0 too, but tellFriendly announces those as deleted, without a record.
    return {{"ticketID", ticket},
            {"homeUID", match.value("Home", std::string())},
            {"awayUID", match.value("Away", std::string())},
            {"homeGoals", match.value("HomeGoals", std::int64_t{0})},
            {"awayGoals", match.value("AwayGoals", std::int64_t{0})},
            {"matchState", state == "accepted" ? 1 : state == "complete" ? 2 : 0},
            {"wager", tier}};
}

// Tells the clan a friendly changed: an "updated" action with its record on
// the challenge's message, or "deleted" once it is gone.
void tellFriendly(CallContext& call, std::int64_t clanId, const std::string& ticket, const json& match, bool gone) {
    // The token names the message that announced the challenge. Without one there is no message to
    // act on, so nothing is published.
    const std::int64_t token = match.value("Timetoken", std::int64_t{0});
    if (token == 0) return;
    publishClanAction(call.state, clanId, "friendlies", token, gone ? "deleted" : "updated",
                      gone ? std::string() : friendlyRecord(ticket, match).dump(), call.nowMs);
}

// Builds what outsiders may see from a copy, so the stored clan stays whole. Any new private key
// in the clan's document must be erased here too, because keys not named here go out as they are.
json publicClan(const Clan& clan, bool withMembers) {
    json shown = clan.data;
    shown.erase("ChatToken");
    shown.erase("Friendlies");
    // The raw entries are dropped in either case; when members are wanted, they come back in
    // shownMember's form.
    shown.erase("Members");
    if (withMembers) {
        shown["Members"] = json::array();
        for (const json& entry : clan.data["Members"]) shown["Members"].push_back(shownMember(entry));
    }
    // Counted from the stored clan, since the copy has no list when members were not asked for.
    shown["MemberCount"] = clan.data["Members"].size();
    return shown;
}

// Works byte by byte, so in the default C locale only the letters A to Z change and other UTF-8
// text must match exactly. The unsigned char parameter is needed because tolower is undefined for
// negative values other than EOF.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The level requirements a clan may ask, as the create screen and the edit
// modal offer them (0: none).
constexpr std::array<std::int64_t, 8> kLevelRequirements{0, 10, 25, 50, 100, 250, 500, 1000};
// A user joins a clan only after this many matches of his club.
constexpr std::int64_t kMatchesToJoin = 10;

// Used for both creating and editing, so an edit passes the same checks and replaces all eight
// fields. Only these keys are taken from the body, which keeps a request from writing Members,
// Event or Friendlies.
json clanFields(const json& body) {
    const std::string name = textField(body, "clanName");
    if (name.empty() || name.size() > 40) throw BadRequest("\"clanName\" must be 1 to 40 characters");
    const std::string description = optionalText(body, "clanDescription");
    if (description.size() > 400) throw BadRequest("\"clanDescription\" is longer than 400 characters");
    const std::int64_t levelReq = intField(body, "levelReq");
    // The value must be one of the listed steps: 25 passes, while 30 is refused although it lies
    // within the range.
    if (std::find(kLevelRequirements.begin(), kLevelRequirements.end(), levelReq) == kLevelRequirements.end())
        throw BadRequest("\"levelReq\" must be 0, 10, 25, 50, 100, 250, 500 or 1000");
    return {{"ClanName", name},
            {"ClanDescription", description},
            {"BadgeID", intField(body, "badgeID")},
            {"NameplateID", intField(body, "nameplateID")},
            {"KitID", intField(body, "kitID")},
            {"Country", intField(body, "country")},
            {"LevelReq", levelReq},
            {"Type", intField(body, "type")}};
}

// Makes the caller's entry for the clan's member list. The club name is a copy taken now; member
// lists and notices read this copy and not the user's record.
json memberOf(CallContext& call, std::int64_t role) {
    return {{"UID", call.uid},
            {"RoleID", role},
            {"ClubName", userData(call.record)["GVX_Club"].value("Name", std::string())}};
}

// The clan as a new member sees it, with his own chat credential.
json joined(CallContext& call, const Clan& clan) {
    // The credential is made for this clan's id and the caller's uid. It is an empty text when
    // there is no chat server, and the reply still succeeds.
    return {{"data", {{"clan", publicClan(clan, true)}, {"pubnubToken", chatTokenFor(call.state, clan.id, call.uid, call.nowMs)}}}};
}

// A member's record as the chat's membership notices carry it.
json noticeMember(const json& entry) {
    return {{"Uid", entry.value("UID", std::string())},
            {"GVX_Club", {{"Name", entry.value("ClubName", std::string())}}},
            {"RoleID", entry.value("RoleID", kMember)}};
}

// The keyword is the message's text and the member travels as its metadata. An event start on the
// same channel does the reverse: its text is the event and its metadata is null.
void tellMembers(CallContext& call, std::int64_t clanId, const std::string& keyword, const json& entry) {
    publishClanNotice(call.state, clanId, "events", keyword, noticeMember(entry), call.nowMs);
}

// The filters combine: a clan must pass each one that is given, and an absent one excludes
// nothing. The clans are read without being held for update, so nothing from this loop may be
// saved.
json getClans(CallContext& call) {
    const auto id = optionalInt(call.body, "clanID");
    const std::string name = lower(optionalText(call.body, "clanName"));
    const std::string uid = optionalText(call.body, "clanUID");
    const auto limit = optionalInt(call.body, "limit");
    const auto country = optionalInt(call.body, "country");
    const bool members = optionalBool(call.body, "getMembers", false);
    const bool available = optionalBool(call.body, "isAvailable", false);
    const auto levelReq = optionalInt(call.body, "levelReq");
    json found = json::array();
    for (const auto& [clanId, text] : call.state.store->clans()) {
        // Not const because memberEntry takes a changeable clan; the loop itself changes nothing
        // in it.
        Clan clan{clanId, json::parse(text)};
        const auto& d = clan.data;
        if (id && clanId != *id) continue;
        // Finds the text anywhere in the name, with both sides lowered: "unit" finds "FC United".
        if (!name.empty() && lower(d.value("ClanName", std::string())).find(name) == std::string::npos) continue;
        if (!uid.empty() && !memberEntry(clan, uid)) continue;
        if (country && d.value("Country", std::int64_t{-1}) != *country) continue;
        // Keeps clans that ask for at most this level: with 50, clans asking 0, 10, 25 or 50 stay
        // and one asking 100 is dropped.
        if (levelReq && d.value("LevelReq", std::int64_t{0}) > *levelReq) continue;
        if (available && d["Members"].size() >= kMostMembers) continue;
        found.push_back(publicClan(clan, members));
        // Counts the clans that passed the filters, not those looked at, so a limit of 3 ends the
        // loop at the third match.
        if (limit && static_cast<std::int64_t>(found.size()) >= *limit) break;
    }
    return {{"data", found}};
}

json createClan(CallContext& call) {
    // A user belongs to one clan at a time, since his record has room for a single ClanID.
    // joinClan checks the same.
    if (clanOf(call.record) >= 0) throw Refusal("you are in a clan already");
    // The fields are checked before the charge, so a bad request ends before any Credits are
    // touched.
    json clan = clanFields(call.body);
    charge(call.record, "Credits", kClanCost);
    clan["Members"] = json::array({memberOf(call, kLeader)});
    clan["Friendlies"] = json::object();
    // The id is known only once the store has made the clan, so the document is written a second
    // time with its ClanID inside.
    const std::int64_t id = call.state.store->createClan(clan.dump());
    clan["ClanID"] = id;
    call.state.store->saveClan(id, clan.dump());
    call.record["ClanID"] = id;
    // The streams are prepared before the reply hands out the credential. An unreachable chat
    // server is only logged, so the clan and the charge stand.
    prepareClanChat(call.state, id);
    json reply = joined(call, {id, clan});
    reply["balances"] = balances(call.record);
    return reply;
}

// Changes the clan's description and look, but not its membership: LevelReq is tested when someone
// joins, so raising it leaves present members in place.
json editClan(CallContext& call) {
    Clan clan = callersClan(call, intField(call.body, "clanID"));
    if (roleOf(clan, call.uid) != kLeader) throw Refusal("only the clan's leader edits the clan");
    // update overwrites the keys that clanFields returns and leaves Members, Event and Friendlies
    // as they were.
    clan.data.update(clanFields(call.body));
    saveClan(call, clan);
    json shown = publicClan(clan, false);
    return {{"data", shown}};
}

// Being in a clan already, an unknown id and a full clan are answered as an "error" inside data; a
// level or match count that is too low is thrown as a Refusal. The two reach the client
// differently, so a new check has to choose one.
json joinClan(CallContext& call) {
    const auto id = intField(call.body, "clanID");
    if (clanOf(call.record) >= 0) return {{"data", {{"error", "You are in a clan already"}}}};
    // Holds the clan from here on, so the member count tested below is still right when the new
    // member is added.
    const auto text = call.state.store->clanForUpdate(id);
    if (!text) return {{"data", {{"error", "No clan with this ID"}}}};
    Clan clan{id, json::parse(*text)};
    // With 49 members the caller becomes the 50th; with 50 he is turned away.
    if (clan.data["Members"].size() >= kMostMembers) return {{"data", {{"error", "This clan is full"}}}};
    // The clan's requirements, read from the caller's own record.
    json& data = userData(call.record);
    // A user without a season pass has a null here, on which value() would throw. He counts as
    // level 0 and can still join clans that ask for 0.
    const json& pass = data["GVX_BattlePass"];
    const std::int64_t level = pass.is_object() ? pass.value("Level", std::int64_t{0}) : 0;
    if (level < clan.data.value("LevelReq", std::int64_t{0}))
        throw Refusal("this clan asks for season-pass level " + std::to_string(clan.data.value("LevelReq", std::int64_t{0})));
    const json& club = data["GVX_Club"];
    std::int64_t played = 0;
    // Wins, draws and losses count alike: 4, 3 and 3 make 10, which is enough. A record without a
    // club counts as 0 matches.
    if (club.is_object())
        for (const char* tally : {"TotalWins", "TotalDraws", "TotalLosses"}) played += club.value(tally, std::int64_t{0});
    if (played < kMatchesToJoin)
        throw Refusal("a club joins a clan after " + std::to_string(kMatchesToJoin) + " matches");
    clan.data["Members"].push_back(memberOf(call, kMember));
    saveClan(call, clan);
    call.record["ClanID"] = id;
    // back() is the entry just added. Clan and notice use the same entry, so the club name and
    // role agree.
    tellMembers(call, id, "join-clan", clan.data["Members"].back());
    return joined(call, clan);
}

// Takes the user out of the clan; a leader who leaves hands the lead to the
// next officer or member; the last one out closes the clan.
void leave(CallContext& call, Clan& clan, const std::string& uid, const std::string& keyword) {
    // Changes the clan alone. The user's own ClanID is for the callers to erase: leaveClan does it
    // on the caller's record, removeMember on the target's.
    auto& members = clan.data["Members"];
    // Role and entry must be read before the erase below; afterwards the user is no longer found,
    // and a leaving leader would look like a non-member.
    const std::int64_t role = roleOf(clan, uid);
    if (const json* entry = memberEntry(clan, uid)) tellMembers(call, clan.id, keyword, *entry);
    members.erase(std::remove_if(members.begin(), members.end(),
                                 [&](const json& m) { return m.value("UID", std::string()) == uid; }),
                  members.end());
    // Returning here matters: going on to saveClan would write a clan that has just been deleted.
    if (members.empty()) {
        call.state.store->deleteClan(clan.id);
        return;
    }
    if (role == kLeader) {
        // min_element returns the first of equal entries, and members are appended as they join,
        // so the earliest in the list wins among equals. With roles 3, 2, 2 the second entry takes
        // the lead; with plain members alone, the first does.
        auto next = std::min_element(members.begin(), members.end(), [](const json& a, const json& b) {
            return a.value("RoleID", kMember) < b.value("RoleID", kMember);
        });
        (*next)["RoleID"] = kLeader;
    }
    saveClan(call, clan);
}

json leaveClan(CallContext& call) {
    // The clan is the one in the caller's record; the request does not name any.
    const std::int64_t own = clanOf(call.record);
    if (own < 0) throw Refusal("you are not in a clan");
    Clan clan = loadClan(call, own);
    leave(call, clan, call.uid, "left-clan");
    call.record.erase("ClanID");
    return json::object();
}

json removeMember(CallContext& call) {
    Clan clan = callersClan(call, intField(call.body, "clanID"));
    const std::string target = textField(call.body, "memberID");
    const std::int64_t mine = roleOf(clan, call.uid);
    // 0 means that the target is not in this clan, which is refused before the ranks are compared.
    const std::int64_t theirs = roleOf(clan, target);
    if (theirs == 0) throw Refusal("this user is not a member of the clan");
    if (target == call.uid) throw Refusal("leave the clan instead of removing yourself");
    if (mine != kLeader && mine != kOfficer) throw Refusal("only the leader and officers remove members");
    // Equal ranks are protected as well: an officer (2) may remove a member (3) but not another
    // officer or the leader (1). The leader may remove both lower ranks.
    if (theirs <= mine) throw Refusal("you may remove only members of a lower rank");
    auto other = call.state.loadRecordForUpdate(target);
    leave(call, clan, target, "removed-from-clan");
    // The target leaves the clan even when his record is not found. When it is, its ClanID must go
    // too, or the user would still point at this clan and be refused by joinClan.
    if (other) {
        other->erase("ClanID");
        // Another user's record has to be saved explicitly; the handlers here change call.record
        // without saving it themselves.
        call.state.saveRecord(target, *other);
    }
    return json::object();
}

// Moves a member between officer and member only. Leadership is never given here: it passes on in
// leave, which keeps a clan at one leader.
json changeRank(CallContext& call) {
    Clan clan = callersClan(call, intField(call.body, "clanID"));
    const std::string target = textField(call.body, "memberID");
    const bool demote = boolField(call.body, "demote");
    if (roleOf(clan, call.uid) != kLeader) throw Refusal("only the clan's leader promotes and demotes");
    json* entry = memberEntry(clan, target);
    // Excluding the caller keeps the leader from changing his own rank and leaving the clan
    // without a leader.
    if (!entry || target == call.uid) throw Refusal("this user is not another member of the clan");
    const std::int64_t role = entry->value("RoleID", kMember);
    // Each direction has one valid starting rank, so a repeated request is refused instead of
    // being applied and announced twice.
    if (demote ? role != kOfficer : role != kMember)
        throw Refusal(demote ? "only officers can be demoted" : "only members can be promoted");
    (*entry)["RoleID"] = demote ? kMember : kOfficer;
    saveClan(call, clan);
    // A copy, so the clan keeps the new role while the notice carries the old one: a promotion
    // stores 2 and announces 3.
    json told = *entry;
    told["RoleID"] = role; // the receivers change the member's rank from the one they hold
    tellMembers(call, clan.id, demote ? "demoted-clan" : "promoted-clan", told);
    return {{"data", {{"Role", (*entry)["RoleID"]}}}};
}

// A fresh chat credential for the caller's own clan (the old one expires
// by itself).
json grantChatToken(CallContext& call) {
    const std::int64_t own = clanOf(call.record);
    if (own < 0) throw Refusal("you are not in a clan");
    // Nothing is read from the clan but its id; loading it refuses the credential when the clan no
    // longer exists.
    Clan clan = loadClan(call, own);
    return {{"data", chatTokenFor(call.state, clan.id, call.uid, call.nowMs)}};
}

json triggerEvent(CallContext& call) {
    Clan clan = callersClan(call, intField(call.body, "clanID"));
    if (roleOf(clan, call.uid) != kLeader) throw Refusal("only the clan's leader starts a clan event");
    // Null when the clan has never had an event, hence the is_object tests before its fields are
    // read.
    const json current = clan.data.value("Event", json());
    // At exactly EndTime the event is over. claimEvent uses the same comparison, so there is no
    // moment at which an event both runs and can be claimed.
    if (current.is_object() && current.value("EndTime", std::int64_t{0}) > call.nowMs)
        throw Refusal("a clan event is running already");
    // The numbers rise by one within a clan, and claimEvent's record of claimed rewards relies on
    // that: a number used twice would look claimed already.
    const std::int64_t eventId = current.is_object() ? current.value("EventID", std::int64_t{0}) + 1 : 1;
    // The clan keeps one event, so the new one replaces the last. claimEvent compares with this
    // one, which means a reward can be claimed from the event's end until the next event starts.
    clan.data["Event"] = {{"EventID", eventId}, {"StartTime", call.nowMs}, {"EndTime", call.nowMs + kClanEventMs}};
    saveClan(call, clan);
    publishClanNotice(call.state, clan.id, "events",
                      json{{"eventID", eventId}, {"clanID", clan.id}, {"goals", 0}, {"startTime", call.nowMs},
                           {"endTime", call.nowMs + kClanEventMs}, {"participating", true}, {"claimedReward", false}}
                          .dump(),
                      json(), call.nowMs);
    auto& mine = userData(call.record)["UserClanData"];
    // The current event moves to the previous place before the next line overwrites it. This
    // concerns the leader's own record; the other members hear of the event through the notice.
    mine["PreviousClanEvent"] = mine.value("CurrentClanEvent", json());
    mine["CurrentClanEvent"] = clan.data["Event"];
    return {{"data", mine}};
}

json claimEvent(CallContext& call) {
    Clan clan = callersClan(call, intField(call.body, "clanID"));
    const auto eventId = intField(call.body, "eventID");
    const json event = clan.data.value("Event", json());
    // The -1 stands in for an event without a number.
    if (!event.is_object() || event.value("EventID", std::int64_t{-1}) != eventId) throw Refusal("no such clan event");
    if (event.value("EndTime", std::int64_t{0}) > call.nowMs) throw Refusal("the clan event has not ended yet");
    auto& mine = userData(call.record)["UserClanData"];
    auto& claimed = mine["ClaimedEvents"];
    // A first claim finds no list, so an empty one is put in place before it is searched.
    if (!claimed.is_array()) claimed = json::array();
    // Event 3 of clan 12 gives "12#3". The clan's id is needed because each clan numbers its
    // events from 1: without it, a user who changed clans could find event 3 of the new one
    // claimed already.
    const std::string key = std::to_string(clan.id) + "#" + std::to_string(eventId);
    if (std::find(claimed.begin(), claimed.end(), json(key)) != claimed.end())
        throw Refusal("this clan event's reward has been claimed already");
    // The claim and the cash go into the same record, so they are kept or lost together.
    claimed.push_back(key);
    credit(call.record, "GVX_Cash", kClanEventCash);
    json result = packResult(call.record, json::object(), kClanEventCash, 0);
    result["updatedData"]["GVX_Clan"] = mine;
    return {{"data", result}};
}

// Returns a reference into clan.data, valid while that clan lives; changes made through it need a
// saveClan. The contains test comes first because operator[] would otherwise add an empty friendly
// under an unknown ticket.
json& friendly(Clan& clan, const std::string& ticket) {
    auto& all = clan.data["Friendlies"];
    if (!all.is_object() || !all.contains(ticket)) throw Refusal("no friendly match " + ticket + " in your clan");
    return all[ticket];
}

json createFriendly(CallContext& call) {
    Clan clan = callersClan(call, intField(call.body, "clanID"));
    const auto tier = intField(call.body, "wager");
    // Also guards the index into kWagers below.
    if (tier < 0 || tier > 3) throw BadRequest("\"wager\" must be 0 to 3");
    const std::string opponent = optionalText(call.body, "opponentUid");
    // An empty opponent leaves the challenge open to the whole clan.
    if (!opponent.empty() && (opponent == call.uid || !memberEntry(clan, opponent)))
        throw Refusal("the opponent is not another member of your clan");
    const std::int64_t wager = kWagers[tier];
    // The cash is checked here but not taken or reserved, so it may be gone by the time someone
    // accepts. acceptFriendly therefore charges the challenger anew and can still refuse.
    if (userData(call.record).value("GVX_Cash", std::int64_t{0}) < wager)
        throw Refusal("Insufficient funds for this wager", {{"balances", balances(call.record)}});
    const std::string ticket = randomHex(10);
    // The challenge's message is known by its time token, which the later
    // updates of the friendly name.
    clan.data["Friendlies"][ticket] = {{"Home", call.uid}, {"Away", opponent}, {"Wager", wager}, {"State", "open"},
                                       {"Timetoken", call.nowMs * 10000}};
    saveClan(call, clan);
    // The same call.nowMs must go into the notice and the stored Timetoken, since the message gets
    // its time token from it. With a second clock reading, later updates would name a message that
    // does not exist.
    publishClanNotice(call.state, clan.id, "friendlies", friendlyRecord(ticket, clan.data["Friendlies"][ticket]).dump(),
                      json(), call.nowMs);
    return {{"friendlyMatchID", ticket}, {"wager", wager}, {"balances", balances(call.record)}};
}

json acceptFriendly(CallContext& call) {
    const std::string ticket = textField(call.body, "friendlyMatchID");
    // The request names a ticket but no clan, so the caller's own id is passed; callersClan still
    // refuses a user without a clan.
    Clan clan = callersClan(call, clanOf(call.record));
    auto& match = friendly(clan, ticket);
    if (match["State"] != "open") throw Refusal("this friendly match is not open");
    const std::string home = match["Home"];
    if (home == call.uid) throw Refusal("you cannot accept your own challenge");
    // An empty Away lets any other clan member accept; otherwise the caller must be the one named.
    if (!match["Away"].get<std::string>().empty() && match["Away"] != call.uid)
        throw Refusal("this challenge is for another member");
    const std::int64_t wager = match["Wager"];
    auto challenger = call.state.loadRecordForUpdate(home);
    if (!challenger) throw Refusal("the challenger has no account any more");
    charge(call.record, "GVX_Cash", wager);
    try {
        charge(*challenger, "GVX_Cash", wager);
    } catch (const Refusal&) {
        throw Refusal("the challenger cannot cover the wager any more", {{"balances", balances(call.record)}});
    }
    // Reached only after both charges went through, so the challenger does not pay for a friendly
    // that his opponent could not cover.
    call.state.saveRecord(home, *challenger);
    // Fills in the opponent of a challenge that was open to the whole clan. friendlyOpponent,
    // cancelFriendly and onPairedFriendly need both names from here on.
    match["Away"] = call.uid;
    // The states run from open to accepted, then to complete, failed or cancelled; an open one can
    // also be cancelled directly. Both wagers are held exactly while the state is accepted, so
    // each way out of it must pay them out or return them.
    match["State"] = "accepted";
    saveClan(call, clan);
    tellFriendly(call, clan.id, ticket, match, false);
    return {{"friendlyMatchID", ticket}, {"wager", wager}, {"balances", balances(call.record)}};
}

// An open challenge is its challenger's to cancel. An accepted one (its
// opponent was not there when it was accepted) either of its two players
// cancels until a match server holds it; both wagers go back.
json cancelFriendly(CallContext& call) {
    const std::string ticket = textField(call.body, "friendlyMatchID");
    Clan clan = callersClan(call, clanOf(call.record));
    auto& match = friendly(clan, ticket);
    const std::string home = match.value("Home", std::string()), away = match.value("Away", std::string());
    // Cash goes back in this branch alone, because an open challenge has not taken any.
    if (match["State"] == "accepted") {
        if (call.uid != home && call.uid != away) throw Refusal("only its two players cancel an accepted friendly");
        // Once noteFriendlyGameSession has set the id, the wagers leave through
        // settleFriendlyOnServer or returnFriendlyStakes. Returning them here as well would pay
        // them twice.
        if (!match.value("GameSessionId", std::string()).empty())
            throw Refusal("this friendly is being played on a match server");
        auto other = call.state.loadRecordForUpdate(call.uid == home ? away : home);
        const std::int64_t wager = match.value("Wager", std::int64_t{0});
        credit(call.record, "GVX_Cash", wager);
        // A missing record does not stop the caller from getting his own wager back.
        if (other) {
            credit(*other, "GVX_Cash", wager);
            call.state.saveRecord(call.uid == home ? away : home, *other);
        }
    } else {
        if (home != call.uid) throw Refusal("only the challenger cancels a challenge");
        if (match["State"] != "open") throw Refusal("only an open challenge can be cancelled");
    }
    // The entry stays in the clan under its new state, so a later accept or cancel of this ticket
    // is refused and cannot return the wagers again.
    match["State"] = "cancelled";
    saveClan(call, clan);
    tellFriendly(call, clan.id, ticket, match, true);
    return {{"balances", balances(call.record)}};
}

// The challenger's report of a friendly's score settles nothing: the match
// server's signed result has settled the wager already (and its score is
// the one answered), or the friendly has not been played on a server yet.
json updateFriendly(CallContext& call) {
    const std::string ticket = textField(call.body, "friendlyMatchID");
    const auto homeGoals = intField(call.body, "homeGoals");
    const auto awayGoals = intField(call.body, "awayGoals");
    boolField(call.body, "matchComplete");
    // The reported goals are checked for range and then go no further; the answer below takes the
    // stored ones.
    if (homeGoals < 0 || awayGoals < 0 || homeGoals > 30 || awayGoals > 30) throw BadRequest("goals must be 0 to 30");
    Clan clan = callersClan(call, clanOf(call.record));
    const auto& match = friendly(clan, ticket);
    if (match["Home"] != call.uid) throw Refusal("only the challenger reports the score");
    // Tested before the general case, since a failed friendly will not get a result later.
    if (match["State"] == "failed") throw Refusal("this friendly match failed on its match server; the wagers were returned");
    if (match["State"] != "complete")
        throw Refusal("this friendly match has no result from its match server yet; that result settles the wager");
    // These are the goals that settleFriendlyOnServer stored, seen from the challenger's side,
    // whichever side he had on the server.
    return {{"homeGoals", match["HomeGoals"]}, {"awayGoals", match["AwayGoals"]}, {"balances", balances(call.record)}};
}

} // namespace

// Answers the other player's uid, and only to one of the two players of an accepted friendly, when
// both wagers have been taken.
std::string friendlyOpponent(CallContext& call, std::int64_t clanId, const std::string& friendlyId) {
    Clan clan = callersClan(call, clanId);
    const json& match = friendly(clan, friendlyId);
    if (match.value("State", std::string()) != "accepted") throw Refusal("this friendly match is not ready to play");
    const std::string home = match.value("Home", std::string()), away = match.value("Away", std::string());
    if (call.uid == home) return away;
    if (call.uid == away) return home;
    throw Refusal("you do not play in this friendly match");
}

void noteFriendlyGameSession(CallContext& call, std::int64_t clanId, const std::string& friendlyId,
                             const std::string& gameSessionId) {
    Clan clan = loadClan(call, clanId);
    // onPairedFriendly finds the friendly by this id when the result arrives, and from now on
    // cancelFriendly refuses.
    friendly(clan, friendlyId)["GameSessionId"] = gameSessionId;
    saveClan(call, clan);
}

namespace {

// The accepted friendly the matchmaker paired onto `gameSessionId`, when
// `home` and `away` are its two players: `settle` is given it, the
// challenger's and the opponent's records and whether the challenger
// played at home, and everything is kept. False, and nothing changes,
// when there is no such friendly.
bool onPairedFriendly(CallContext& call, const std::string& gameSessionId, const std::string& home,
                      const std::string& away,
                      const std::function<void(json& match, json& challenger, json& opponent, bool challengerAtHome)>& settle) {
    // A friendly not yet on a match server reads as having an empty session id, so an empty
    // argument would match one by mistake.
    if (gameSessionId.empty()) return false;
    auto homeRecord = call.state.loadRecordForUpdate(home);
    auto awayRecord = call.state.loadRecordForUpdate(away);
    // Both players must still share a clan, as the friendly is stored there. Two users without a
    // clan would both give -1 and look equal, hence the separate test for a negative id.
    if (!homeRecord || !awayRecord || clanOf(*homeRecord) < 0 || clanOf(*homeRecord) != clanOf(*awayRecord))
        return false;
    // Read from the store directly, so that a missing clan answers false here; loadClan would
    // throw.
    const auto text = call.state.store->clanForUpdate(clanOf(*homeRecord));
    if (!text) return false;
    Clan clan{clanOf(*homeRecord), json::parse(*text)};
    auto& all = clan.data["Friendlies"];
    if (!all.is_object()) return false;
    for (auto& [ticket, match] : all.items()) {
        // Requiring "accepted" makes the payout happen once: a result delivered again finds the
        // friendly complete or failed and gets false.
        if (match.value("GameSessionId", std::string()) != gameSessionId || match.value("State", std::string()) != "accepted")
            continue;
        const std::string challenger = match.value("Home", std::string()), opponent = match.value("Away", std::string());
        // The sides on the match server need not follow the challenge, so the pair is accepted
        // either way round. Other players under this session id change nothing.
        if (!((challenger == home && opponent == away) || (challenger == away && opponent == home))) return false;
        const bool challengerAtHome = challenger == home;
        // The records are passed by part in the challenge, not by side, and as references: what
        // settle changes in them and in the match is what the saves below write.
        settle(match, challengerAtHome ? *homeRecord : *awayRecord, challengerAtHome ? *awayRecord : *homeRecord,
               challengerAtHome);
        call.state.saveRecord(home, *homeRecord);
        call.state.saveRecord(away, *awayRecord);
        saveClan(call, clan);
        // settle has set the state by now. "failed" has the challenge's message marked as deleted;
        // "complete" sends its new record.
        tellFriendly(call, clan.id, ticket, match, match.value("State", std::string()) == "failed");
        return true;
    }
    return false;
}

} // namespace

bool settleFriendlyOnServer(CallContext& call, const std::string& gameSessionId, const std::string& home,
                            const std::string& away, std::int64_t homeGoals, std::int64_t awayGoals) {
    // If the challenger played away and the server reports 1 to 3, mine is 3 and theirs is 1, and
    // he wins.
    return onPairedFriendly(call, gameSessionId, home, away,
                            [&](json& match, json& challenger, json& opponent, bool challengerAtHome) {
                                // The friendly's score is the challenger's view.
                                const std::int64_t mine = challengerAtHome ? homeGoals : awayGoals;
                                const std::int64_t theirs = challengerAtHome ? awayGoals : homeGoals;
                                const std::int64_t wager = match.value("Wager", std::int64_t{0});
                                // Both wagers were taken on acceptance, so the winner receives
                                // both: at 50 each he gets 100, a gain of 50. After a draw each
                                // gets his 50 back and nobody gains.
                                if (mine > theirs) credit(challenger, "GVX_Cash", 2 * wager);
                                else if (mine < theirs) credit(opponent, "GVX_Cash", 2 * wager);
                                else {
                                    credit(challenger, "GVX_Cash", wager);
                                    credit(opponent, "GVX_Cash", wager);
                                }
                                // Stored from the challenger's side because friendlyRecord sends
                                // the challenger as homeUID, whichever side he played on.
                                match["HomeGoals"] = mine;
                                match["AwayGoals"] = theirs;
                                match["State"] = "complete";
                            });
}

// Ends a friendly that has no valid score: each player gets back what acceptance took, and no
// goals are stored.
bool returnFriendlyStakes(CallContext& call, const std::string& gameSessionId, const std::string& home,
                          const std::string& away) {
    return onPairedFriendly(call, gameSessionId, home, away, [](json& match, json& challenger, json& opponent, bool) {
        const std::int64_t wager = match.value("Wager", std::int64_t{0});
        credit(challenger, "GVX_Cash", wager);
        credit(opponent, "GVX_Cash", wager);
        // This state makes onPairedFriendly announce the friendly as gone, and updateFriendly
        // explain that the wagers were returned.
        match["State"] = "failed";
    });
}

// Gives code outside this file the same filtered view, so private keys are removed in one place,
// publicClan.
json shownClan(std::int64_t clanId, const json& stored, bool withMembers) {
    return publicClan(Clan{clanId, stored}, withMembers);
}

// Describes the ranks to its readers and grants nothing: the handlers test the roles themselves,
// so a change of permissions must be made in both places. An empty list is written as
// json::array() because empty braces would give null.
json clanRoleTable() {
    // Permissions: 1 start clan events, 2 remove members, 3 edit the clan, 4 promote.
    return json::array({{{"Name", "Admin"}, {"ID", kLeader}, {"Permissions", {1, 2, 3, 4}}},
                        {{"Name", "Manager"}, {"ID", kOfficer}, {"Permissions", {2}}, {"PromoteToID", kLeader}},
                        {{"Name", "Member"}, {"ID", kMember}, {"Permissions", json::array()}, {"PromoteToID", kOfficer}}});
}

// The handlers have internal linkage, so this table is how requests reach them; a new one stays
// unreachable until it has an entry here.
void addClanEndpoints(EndpointTable& table) {
    table["GetClans"] = {true, Access::User, false, getClans};
    table["CreateClan"] = {false, Access::User, true, createClan};
    table["EditClan"] = {false, Access::User, false, editClan};
    table["JoinClan"] = {false, Access::User, true, joinClan};
    table["LeaveClan"] = {false, Access::User, true, leaveClan};
    table["RemoveClanMember"] = {false, Access::User, false, removeMember};
    table["PromoteClanMember"] = {false, Access::User, false, changeRank};
    table["GrantPubNubClanToken"] = {false, Access::User, false, grantChatToken};
    table["TriggerClanEvent"] = {false, Access::User, true, triggerEvent};
    table["ClaimClanEventReward"] = {false, Access::User, true, claimEvent};
    table["CreateClanFriendlyMatch"] = {false, Access::User, false, createFriendly};
    table["AcceptClanFriendlyMatch"] = {false, Access::User, true, acceptFriendly};
    table["CancelClanFriendlyMatch"] = {false, Access::User, true, cancelFriendly};
    table["UpdateClanFriendlyMatch"] = {false, Access::User, false, updateFriendly};
}

} // namespace backend
