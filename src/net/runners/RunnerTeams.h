#pragma once
// What the match runners inside the client make of the two team records of
// a match (the user's side at home, the computer's away): the records read
// from a document's "homeData" and "awayData", the home line-up as the 16
// player ids of a tactics line-up, the engine's team and player records,
// the players map of a posted result, and a player found in either team.
//
// An empty line-up entry (none, or the player id -1) is an empty slot: it
// is never looked up or used as an index.
#include "me/geometry/Ref.h"
#include "me/setup/SeFixtureInfo.h"
#include "net/wire/TeamData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ME {

namespace RunnerTeams {

// The size of a tactics line-up; the id of an empty slot.
constexpr std::size_t LINEUP_SLOTS = 16;
constexpr std::int32_t EMPTY_SLOT = -1;

// "homeData" and "awayData" of the object read as team records; an error
// (std::runtime_error) naming the member when either is missing or cannot
// be read.
std::array<GVX::TeamData, 2> ReadHomeAndAway(const nlohmann::json& object);
// The two teams of the text resource "TutorialData"; an error when it is
// missing, is no JSON or its records cannot be read.
std::array<GVX::TeamData, 2> ReadTutorialData();

// Slot i holds the player id of line-up entry i; empty entries and slots
// past the line-up's end hold EMPTY_SLOT, entries past the 16th are left out.
std::vector<std::int32_t> LineupPlayerIds(const GVX::TeamData& team);

// The team's present player records, in their order.
std::vector<const GVX::PlayerData*> PlayerRecords(const GVX::TeamData& team);

// The engine's team record of a team, players included: the club's name
// and its short name, kit ids "0", the kit's colours, formations "442",
// direction 1, fresh instructions with the team's formation id; no user id.
Ref<SeFixtureInfo::SeFixtureInfoTeamData> TeamRecord(const GVX::TeamData& team);

// A club's short name, shown where its full name does not fit (the score
// panel): the name's first three letters (a letter of several bytes kept
// whole; digits count, blanks and other marks are left out), the plain
// letters in capitals.
// "Home Town" is "HOM", "St. Ives" "STI".
std::string ShortName(const std::string& name);

// One engine player record per player record, in the records' order, in
// slots 1 to n (slot 0 empty); attributes scaled by 0.01 x 20, the engine's scale (75 enters as 15). A player whose
// line-up entry has a training drill running gets it applied first.
std::vector<Ref<SeFixtureInfo::SePlayerInfo>> PlayerInfos(const GVX::TeamData& team);

// A new engine match record with the two teams' records as home and away
// (the away side computer-managed when `awayIsAI`).
std::shared_ptr<SeFixtureInfo> MatchRecord(const GVX::TeamData& home, const GVX::TeamData& away, bool awayIsAI);

// The players map of a posted result: one entry per player record of the
// team, every one, key the player id, value an empty statistics object.
nlohmann::json PlayersStatsMap(const GVX::TeamData& team);

// The match members of a posted result beside the backend's own: "homeData"
// {"uid", "name", "goals", "players"}, "awayData" {"goals", "name"} (no user,
// no players), "isBot" true and "seed" 0.
nlohmann::ordered_json ResultMembers(const std::string& uid, const GVX::TeamData& home, const GVX::TeamData& away,
                                     int homeGoals, int awayGoals);

// The home team's record with the id, else the away team's, else none.
const GVX::PlayerData* FindPlayerDataInTeams(std::int32_t playerId, const GVX::TeamData& home,
                                             const GVX::TeamData& away);

}  // namespace RunnerTeams

}  // namespace ME
