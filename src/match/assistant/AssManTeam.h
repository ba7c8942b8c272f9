#pragma once
// One team measurement of the assistant: a value per player of the user's
// side (a pass success rate, a number of passes), averaged per tactical
// position or per pitch area. The players themselves live in one table
// shared by every measurement and kept from match to match: a player keeps
// the line-up number, short name and position of his first addition. The
// table belongs to the calling thread.
#include "match/assistant/AssManPlayer.h"
#include "match/assistant/PitchArea.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AssManTeam {
public:
    using TacticalPos = ME::MatchdayTacticsData::TacticalPos;
    // Player id and player, in the order the ids were first added.
    using MemberTable = std::vector<std::pair<int, std::shared_ptr<AssManPlayer>>>;

    // Records the player's value in this measurement, replacing an earlier
    // one; a player new to the shared table is added to it.
    void AddPlayer(int id, int lineupNum, const std::string& shortName, TacticalPos position, float value);
    // The average value of the measured players at the position, or of all
    // measured players for ALL_ROLES; 0 when none counts.
    float GetAverageValueForArea(TacticalPos pos) const;
    // The average value of the measured players whose position lies in the
    // area; 0 when none counts.
    float GetAverageValueForPitchArea(PitchArea toGet) const;
    static PitchArea GetPitchAreaFromTacticalPos(TacticalPos pos);

    // The shared table of players.
    static const MemberTable& teamMembers() { return members; }

private:
    template <class Counts>
    float Average(Counts counts) const;

    static inline thread_local MemberTable members;
    // This measurement's values, keyed by the shared player objects.
    std::map<const AssManPlayer*, float> values;
};
