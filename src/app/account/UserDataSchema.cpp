/*
 * Checks customer records and profile saves as raw JSON and reports the first broken rule as a
 * text, or nothing when all of them hold. CheckRecord goes from the outside in: shape, sizes, the
 * rules of the user-data document, then a trial read into the client's own types. CheckProfileSave
 * measures a save's club, tactics and stadium against the stored document and shares the line-up
 * and name checks with CheckRecord. No state is kept between calls. The wording of some problems
 * matters, because NotOwned sorts them by how the text ends.
 */
#include "app/account/UserDataSchema.h"

#include "app/account/CustomerData.h"
#include "app/json/JsonFields.h"
#include "app/records/ClubRecords.h"
#include "me/setup/cTactics.h"

#include <array>
#include <set>
#include <string_view>

namespace GVX {
namespace {

using json = nlohmann::json;
using Problem = std::optional<std::string>;

// Gives null both for a missing key and for a value that is no object, so callers can chain
// lookups without testing the type first. A member that is present but holds JSON null still gives
// a pointer, which is why several callers test is_null as well. The pointer leads into the object
// and must not outlive it.
const json* memberOf(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(std::string(key));
    return found == object.end() ? nullptr : &*found;
}

// Walks every value: no text longer than the limit, and the record's size
// (texts and numbers) within its bound.
Problem checkSizes(const json& value, const std::string& where, std::size_t& size) {
    // Each value counts 8 bytes whatever its type, and texts and member names add their length.
    // For {"a":"bc"} that is 8 for the object, 1 for the name, 8 for the value and 2 for its text,
    // 19 in all.
    size += 8;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        size += text.size();
        if (text.size() > UserDataSchema::MaxTextBytes)
            return where + ": a text of " + std::to_string(text.size()) + " bytes (at most " +
                   std::to_string(UserDataSchema::MaxTextBytes) + ")";
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            size += key.size();
            if (key.size() > UserDataSchema::MaxTextBytes) return where + ": a member name too long";
            if (auto problem = checkSizes(item, where + "." + key, size)) return problem;
        }
    } else if (value.is_array()) {
        std::size_t index = 0;
        for (const auto& item : value)
            if (auto problem = checkSizes(item, where + "[" + std::to_string(index++) + "]", size)) return problem;
    }
    // The total is shared by the whole recursion and tested after each value, so the walk stops
    // soon after the bound is passed and does not first visit the rest of a huge record.
    if (size > UserDataSchema::MaxRecordBytes)
        return std::string("the record is larger than ") + std::to_string(UserDataSchema::MaxRecordBytes) + " bytes";
    return std::nullopt;
}

// Accepts a missing or null member, and otherwise a whole number from 0 to the given maximum, both
// ends included. A number written with a fraction, even 1.0, is refused because JSON parsing
// stores it as floating point.
Problem checkCount(const json& object, const char* key, const std::string& where, std::int64_t most) {
    const json* value = memberOf(object, key);
    if (!value || value->is_null()) return std::nullopt;
    if (!value->is_number_integer()) return where + "." + key + ": expected a whole number";
    // Values above the signed 64-bit range are stored unsigned and turn negative here:
    // 18446744073709551615 becomes -1. The test for n < 0 therefore refuses them too.
    const auto n = value->get<std::int64_t>();
    if (n < 0 || n > most)
        return where + "." + key + ": " + std::to_string(n) + " is outside 0 to " + std::to_string(most);
    return std::nullopt;
}

// With required set, a missing, null or empty name is a problem; without it, all three pass. The
// upper limit holds in both cases.
Problem checkName(const json& object, const char* key, const std::string& where, std::size_t most, bool required) {
    const json* value = memberOf(object, key);
    if (!value || value->is_null()) {
        if (required) return where + "." + key + ": a name is needed";
        return std::nullopt;
    }
    if (!value->is_string()) return where + "." + key + ": expected a text, found " + Json::KindOf(*value);
    // Counted in characters, so a name of 60 two-byte letters, 120 bytes long, still fits a limit
    // of 60.
    const auto characters = UserDataSchema::Characters(value->get<std::string>());
    if (characters > most || (required && characters == 0))
        return where + "." + key + ": a name of " + std::string(required ? "1" : "0") + " to " + std::to_string(most) +
               " characters (" + std::to_string(characters) + " given)";
    return std::nullopt;
}

// A line-up names sixteen places, each an owned player or -1 for an empty
// place, and no player twice.
Problem checkLineUp(const json& tactics, const json& players) {
    if (!tactics.is_object()) return "GVX_Tactics: expected an object, found " + Json::KindOf(tactics);
    const json* lineUp = memberOf(tactics, "lineUp");
    if (!lineUp || lineUp->is_null()) return std::nullopt;
    if (!lineUp->is_array()) return "GVX_Tactics.lineUp: expected a list, found " + Json::KindOf(*lineUp);
    if (lineUp->size() != static_cast<std::size_t>(ME::cTactics::NUM_SLOTS))
        return "GVX_Tactics.lineUp: " + std::to_string(ME::cTactics::NUM_SLOTS) + " places needed, " +
               std::to_string(lineUp->size()) + " given";
    std::set<std::int64_t> named;
    for (const auto& place : *lineUp) {
        if (!place.is_number_integer()) return "GVX_Tactics.lineUp: a place is not a player ID";
        const auto id = place.get<std::int64_t>();
        // Skipped before the duplicate test, since any number of places may be empty.
        if (id == -1) continue;
        // Player keys are texts, so the ID is turned into one for the lookup. When the document
        // has no player object, every named player counts as not owned, and only a line-up of
        // sixteen -1 entries passes.
        if (!players.is_object() || !players.contains(std::to_string(id)))
            return "Player with ID:" + std::to_string(id) + " is not owned by user";
        if (!named.insert(id).second)
            return "GVX_Tactics.lineUp: player " + std::to_string(id) + " is named in more than one place";
    }
    return std::nullopt;
}

// The rules for the document's content. Most members are checked only when they are present and of
// the expected shape; a club that is not an object, for example, is passed over here, and
// CheckRecord goes on to the typed read afterwards.
Problem checkUserData(const json& data) {
    for (const char* balance : {"GVX_Cash", "Credits", "Club_Value", "CashToAdd"})
        if (auto problem = checkCount(data, balance, "Userdata", UserDataSchema::MaxBalance)) return problem;
    if (const json* club = memberOf(data, "GVX_Club"); club && club->is_object()) {
        if (auto problem = checkName(*club, "Name", "GVX_Club", UserDataSchema::MaxClubNameCharacters, false))
            return problem;
        for (const char* total : {"TotalWins", "TotalDraws", "TotalLosses", "TotalGoals", "TotalGoalsConceded"})
            if (auto problem = checkCount(*club, total, "GVX_Club", INT32_MAX)) return problem;
    }
    if (const json* stadium = memberOf(data, "GVX_Facility"); stadium && stadium->is_object())
        if (auto problem = checkName(*stadium, "Name", "GVX_Facility", UserDataSchema::MaxStadiumNameCharacters, false))
            return problem;
    if (const json* profile = memberOf(data, "UserManagerProfile"); profile && profile->is_object())
        if (auto problem = checkName(*profile, "ManagerUserName", "UserManagerProfile",
                                     UserDataSchema::MaxManagerNameCharacters, false))
            return problem;
    for (const char* results : {"SeasonalData", "GVX_Division"})
        if (const json* record = memberOf(data, results); record && record->is_object())
            for (const char* count : {"Wins", "Draws", "Losses", "TotalPoints", "GamesPlayed"})
                if (auto problem = checkCount(*record, count, results, INT32_MAX)) return problem;

    const json* players = memberOf(data, "GVX_Players");
    if (players && players->is_object()) {
        if (players->size() > UserDataSchema::MaxOwnedPlayers)
            return "GVX_Players: more than " + std::to_string(UserDataSchema::MaxOwnedPlayers) + " cards";
        for (const auto& [key, card] : players->items()) {
            const json* id = memberOf(card, "PlayerID");
            // A card may leave its PlayerID out, but one it states must match the key exactly as
            // text: PlayerID 7 fits "7" but not "07". Otherwise the line-up, which looks up keys,
            // and the card would disagree about who the player is.
            if (id && (!id->is_number_integer() || std::to_string(id->get<std::int64_t>()) != key))
                return "GVX_Players." + key + ": the card's PlayerID is not its key";
        }
    }
    // Null tactics are accepted in a stored record, whereas a profile save that carries null is
    // refused by checkLineUp.
    if (const json* tactics = memberOf(data, "GVX_Tactics"); tactics && !tactics->is_null())
        if (auto problem = checkLineUp(*tactics, players ? *players : json())) return problem;
    if (const json* slots = memberOf(data, "TimedPacks"); slots && slots->is_object()) {
        // The limit, the word "four" in the message and the '0' to '3' range below describe the
        // same slots and have to change together.
        if (slots->size() > UserDataSchema::MaxTimedPackSlots) return std::string("TimedPacks: more than four slots");
        for (const auto& [key, slot] : slots->items())
            if (key.size() != 1 || key[0] < '0' || key[0] > '3') return "TimedPacks: no slot \"" + key + "\"";
    }
    for (const char* list : {"Cosmetics_Badges", "Cosmetics_Banners", "Cosmetics_Kits", "Cosmetics_StadiumCornerFlags",
                             "Cosmetics_StadiumPitchStyles", "Cosmetics_StadiumSeats"}) {
        const json* owned = memberOf(data, list);
        if (!owned || owned->is_null()) continue;
        if (!owned->is_array()) return std::string(list) + ": expected a list";
        std::set<std::int64_t> ids;
        for (const auto& id : *owned)
            if (!id.is_number_integer() || !ids.insert(id.get<std::int64_t>()).second)
                return std::string(list) + ": an ID that is no whole number or is listed twice";
    }
    return std::nullopt;
}

// The members of a club record, and which cosmetic list each cosmetic ID
// must be found in when a save changes it.
constexpr std::array<const char*, 19> kClubMembers = {
    "Name", "Nationality", "PreferredFormation", "PrimaryColour", "SecondaryColour", "BadgeID", "Kit",
    "BannerID", "SeatsCosmeticID", "CornerFlagCosmeticID", "PitchCosmeticID", "PitchLinesCosmeticID",
    "NetCosmeticID", "FireWorksCosmeticIDs", "TotalWins", "TotalDraws", "TotalLosses", "TotalGoals",
    "TotalGoalsConceded"};
constexpr std::array<const char*, 8> kStadiumMembers = {"Name",   "Level", "BuildTime", "UpgradeTargetLevel",
                                                       "Colour", "Pitch", "Capacity",  "StadiumPieces"};
constexpr std::array<const char*, 5> kClubTotals = {"TotalWins", "TotalDraws", "TotalLosses", "TotalGoals",
                                                    "TotalGoalsConceded"};
struct OwnedCosmetic {
    const char* member;
    const char* list;
    const char* kind;
};
// Ties a club member to the user-data list that must contain its new ID. The last text is the word
// shown in the problem. The kit is not here because its ID sits one level deeper, in Kit.HomeID.
constexpr std::array<OwnedCosmetic, 5> kClubCosmetics = {{{"BadgeID", "Cosmetics_Badges", "badge"},
                                                          {"BannerID", "Cosmetics_Banners", "banner"},
                                                          {"SeatsCosmeticID", "Cosmetics_StadiumSeats", "seat colour"},
                                                          {"CornerFlagCosmeticID", "Cosmetics_StadiumCornerFlags",
                                                           "corner flag"},
                                                          {"PitchCosmeticID", "Cosmetics_StadiumPitchStyles",
                                                           "pitch style"}}};

// A list that is missing or is no array owns nothing, so any change to such a cosmetic is refused.
bool owns(const json& userdata, const char* list, const json& id) {
    const json* owned = memberOf(userdata, list);
    if (!owned || !owned->is_array()) return false;
    for (const auto& item : *owned)
        if (item == id) return true;
    return false;
}

// A cosmetic ID of the save: unchanged from the stored club, or owned.
Problem checkCosmetic(const json& saved, const json& stored, const char* member, const std::string& where,
                      const json& userdata, const char* list, const char* kind) {
    const json* value = memberOf(saved, member);
    if (!value) return std::nullopt;
    if (!value->is_number_integer()) return where + "." + member + ": expected a whole number, found " +
                                             Json::KindOf(*value);
    // Compared before ownership is asked, so a club may keep a cosmetic that is not in the user's
    // list, such as one a new club starts with. If BadgeID is stored as 3, saving 3 passes at
    // once, while saving 4 needs 4 in Cosmetics_Badges.
    const json* before = memberOf(stored, member);
    if (before && *before == *value) return std::nullopt;
    if (!owns(userdata, list, *value))
        return where + "." + member + ": " + kind + " " + value->dump() + " is not owned by user";
    return std::nullopt;
}

// A cosmetic every club has (pitch lines and nets: ids 1 to 9) or none may
// choose (the fireworks, which no choice of the game writes): unchanged from
// the stored club, or inside the range.
struct RangedCosmetic {
    const char* member;
    const char* kind;
    std::int64_t first, last;  // an empty range (first > last): no change is allowed
};
// The fireworks range runs from 1 to 0, so no ID can lie inside it: 0 is below the first and 1 is
// above the last. Only a repeat of the stored value gets through.
constexpr std::array<RangedCosmetic, 3> kRangedCosmetics = {{{"PitchLinesCosmeticID", "pitch-line colour", 1, 9},
                                                             {"NetCosmeticID", "net colour", 1, 9},
                                                             {"FireWorksCosmeticIDs", "fireworks", 1, 0}}};

// The same order as checkCosmetic, with a fixed range in place of an owned list: a net colour
// stored as 12 may be repeated, but a change must land on 1 to 9.
Problem checkRangedCosmetic(const json& saved, const json& stored, const RangedCosmetic& cosmetic) {
    const json* value = memberOf(saved, cosmetic.member);
    if (!value) return std::nullopt;
    if (!value->is_number_integer())
        return std::string("GVX_Club.") + cosmetic.member + ": expected a whole number, found " + Json::KindOf(*value);
    const json* before = memberOf(stored, cosmetic.member);
    if (before && *before == *value) return std::nullopt;
    const std::int64_t id = value->get<std::int64_t>();
    if (id < cosmetic.first || id > cosmetic.last)
        return std::string("GVX_Club.") + cosmetic.member + ": " + cosmetic.kind + " " + value->dump() +
               " is not owned by user";
    return std::nullopt;
}

// Needs the stored user-data document for comparison. Unknown members are refused first, so a
// misspelt name is reported instead of being silently ignored.
Problem checkClubSave(const json& club, const json& userdata) {
    if (!club.is_object()) return "GVX_Club: expected an object, found " + Json::KindOf(club);
    for (const auto& [key, value] : club.items()) {
        bool known = false;
        for (const char* member : kClubMembers) known = known || key == member;
        if (!known) return "GVX_Club: a club has no member \"" + key + "\"";
    }
    // The stored club as the client reads it: members it lacks hold a new
    // club's values, which a save may repeat.
    const json* storedClub = memberOf(userdata, "GVX_Club");
    // Filled by reading the stored club into a Club and writing it out again, which adds the
    // defaults for members the document lacks. Comparing with the raw document instead would treat
    // a client that sends back those defaults as having changed them. With no stored club the
    // comparison is against a new one.
    json stored = json::object();
    try {
        Club read;
        if (storedClub && storedClub->is_object()) Json::Read(*storedClub, read);
        stored = json::parse(Json::Write(read).dump());
    } catch (const std::exception& e) {
        return std::string("the stored club cannot be read: ") + e.what();
    }
    // A club that has a name keeps one.
    const bool named = stored.value("Name", std::string()).size() > 0;
    // Once the stored club has a name, the save must carry one too: leaving Name out is refused
    // just as an empty name is.
    if (auto problem = checkName(club, "Name", "GVX_Club", UserDataSchema::MaxClubNameCharacters, named))
        return problem;
    for (const char* total : kClubTotals) {
        const json* value = memberOf(club, total);
        // Sending the stored total back is allowed, so a client can save its whole club record;
        // any different value is refused, higher or lower.
        if (value && *value != stored[total]) return std::string("GVX_Club.") + total + " is counted by the backend";
    }
    for (const auto& cosmetic : kClubCosmetics)
        if (auto problem =
                checkCosmetic(club, stored, cosmetic.member, "GVX_Club", userdata, cosmetic.list, cosmetic.kind))
            return problem;
    for (const auto& cosmetic : kRangedCosmetics)
        if (auto problem = checkRangedCosmetic(club, stored, cosmetic)) return problem;
    if (const json* kit = memberOf(club, "Kit")) {
        if (!kit->is_object()) return "GVX_Club.Kit: expected an object, found " + Json::KindOf(*kit);
        const json* storedKit = memberOf(stored, "Kit");
        // Without a stored kit the comparison is with an empty object, so HomeID has no earlier
        // value and must be found in Cosmetics_Kits.
        if (auto problem = checkCosmetic(*kit, storedKit ? *storedKit : json::object(), "HomeID", "GVX_Club.Kit",
                                         userdata, "Cosmetics_Kits", "kit"))
            return problem;
    }
    return std::nullopt;
}

}  // namespace

// Works on the ending of the message alone. The line-up, cosmetic and ranged-cosmetic checks all
// finish their ownership problems with this exact phrase; rewording one of them without the suffix
// here would turn a missing right into a wrong shape.
bool UserDataSchema::NotOwned(const std::string& problem) {
    const std::string_view suffix = " is not owned by user";
    return problem.size() >= suffix.size() && problem.compare(problem.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::size_t UserDataSchema::Characters(const std::string& text) {
    std::size_t count = 0;
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx. Counting the other
    // bytes gives one per character: the two bytes C3 A9 of an accented e count as 1.
    for (const unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

std::string UserDataSchema::FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    // Cuts just before the lead byte of the first character too many, so no character is split.
    // With a count of 2 and the bytes 68 C3 A9 79, the lead bytes at 0 and 1 are passed, the one
    // at 3 ends the loop, and the first 3 bytes are returned.
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) return text.substr(0, at);
    return text;
}

// Takes the whole customer record with its Userdata member, unlike CheckProfileSave, whose second
// argument is the user-data document itself.
std::optional<std::string> UserDataSchema::CheckRecord(const nlohmann::json& record) {
    if (!record.is_object()) return "the record: expected an object, found " + Json::KindOf(record);
    const json* data = memberOf(record, "Userdata");
    if (!data || !data->is_object()) return std::string("the record holds no user-data document");
    std::size_t size = 0;
    // Covers the complete record, including members beside Userdata, and comes before the checks
    // that copy texts or build sets.
    if (auto problem = checkSizes(record, "the record", size)) return problem;
    if (auto problem = checkUserData(*data)) return problem;
    // What the client's customer-data load reads.
    try {
        // The result is thrown away; only whether the read throws matters. It catches wrong types
        // in members that have no rule of their own above.
        CustomerData read;
        Json::Read(record, read);
    } catch (const std::exception& e) {
        return std::string("the client cannot read it: ") + e.what();
    }
    return std::nullopt;
}

std::optional<std::string> UserDataSchema::CheckProfileSave(const nlohmann::json& profile,
                                                            const nlohmann::json& userdata) {
    if (!profile.is_object()) return "the profile: expected an object, found " + Json::KindOf(profile);
    // Any other member is refused outright and not dropped, so a save cannot appear to succeed
    // while part of it is ignored.
    for (const auto& [key, value] : profile.items())
        if (key != "GVX_Club" && key != "GVX_Tactics" && key != "GVX_Facility")
            return "the profile save cannot change \"" + key + "\"";
    if (const json* club = memberOf(profile, "GVX_Club"))
        if (auto problem = checkClubSave(*club, userdata)) return problem;
    // Ownership is judged by the stored players, since the save itself cannot carry any.
    if (const json* tactics = memberOf(profile, "GVX_Tactics")) {
        const json* players = memberOf(userdata, "GVX_Players");
        if (auto problem = checkLineUp(*tactics, players ? *players : json())) return problem;
    }
    if (const json* stadium = memberOf(profile, "GVX_Facility")) {
        if (!stadium->is_object()) return "GVX_Facility: expected an object, found " + Json::KindOf(*stadium);
        for (const auto& [key, value] : stadium->items()) {
            bool known = false;
            // Compares the text's content, as key is a std::string; an unlisted member name is
            // refused whatever its value.
            for (const char* member : kStadiumMembers) known = known || key == member;
            if (!known) return "GVX_Facility: a stadium has no member \"" + key + "\"";
        }
        if (auto problem = checkName(*stadium, "Name", "GVX_Facility", MaxStadiumNameCharacters, false)) return problem;
    }
    return std::nullopt;
}

}  // namespace GVX
