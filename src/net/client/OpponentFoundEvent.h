#pragma once
// The match-day bus's notice that the server named the opponent, with the
// opponent's team snapshot (the pre-match screen draws it).
#include "match/day/MatchdayEventManager.h"
#include "net/wire/TeamData.h"

namespace GVX {

class OpponentFoundEvent : public ME::MatchdayEventBase {
public:
    explicit OpponentFoundEvent(TeamData team) : teamData(std::move(team)) {}
    TeamData teamData;
    const char* TypeName() const override { return "OpponentFoundEvent"; }
};

}  // namespace GVX
