#pragma once
// The match a dedicated server plays, built from the backend's pre-match
// reply: the two sides' team records ("homeData", "awayData") read as
// GVX::TeamData and turned into the engine match record that the server's
// engine plays and that every client receives as the fixture message.
//
// The record starts from the engine's built-in fixture, so a side whose
// team brings no line-up (a new account) still fields a full squad; each
// line-up entry that names a player takes its slot: the player as the
// team's player record makes them (attributes, position, foot) when the
// record carries attributes, else the squad member in that slot with the
// player's identity. An empty entry (absent, or the id -1 of an empty card
// slot) keeps the built-in member and is never used as an index.
#include "match/record/EngineMatchRecord.h"
#include "net/wire/TeamData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace net::server {

struct PreMatchTeams {
    GVX::TeamData home, away;
};

// Thrown when the reply's "homeData" or "awayData" does not read as a team.
class UnreadableTeams : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

PreMatchTeams ReadPreMatchTeams(const nlohmann::json& reply);

// The record of the match between the two teams, ready for play, with the
// server's seed as its own. `againstComputer` marks the away side managed
// by the computer.
std::shared_ptr<ME::EngineMatchRecord> BuildMatchFixture(const PreMatchTeams& teams, int seed, bool againstComputer);

// The squad-number slot of the engine team record for a line-up entry
// (entry 0 the goalkeeper, 15 the last substitute).
constexpr int LINEUP_COUNT = 16;
inline int SlotOfLineupEntry(int entry) { return entry + 1; }

}  // namespace net::server
