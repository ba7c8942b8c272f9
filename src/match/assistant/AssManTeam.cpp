/*
 * Keeps one measurement's values against a player table that every measurement on the thread
 * shares, and averages them in one filtered loop. A player counts only after AddPlayer has
 * recorded a value for him here; the two public averages differ just in the test they hand to
 * Average.
 */
#include "match/assistant/AssManTeam.h"

#include <algorithm>

void AssManTeam::AddPlayer(int id, int lineupNum, const std::string& shortName, TacticalPos position, float value) {
    auto it = std::find_if(members.begin(), members.end(), [id](const auto& entry) { return entry.first == id; });
    if (it == members.end()) {
        members.emplace_back(id, std::make_shared<AssManPlayer>(id, lineupNum, shortName, position));
        it = members.end() - 1;
    }
    // The key is the player object's address, which stays the same when the table grows because
    // the vector holds shared pointers, not the players.
    values[it->second.get()] = value;
}

template <class Counts>
float AssManTeam::Average(Counts counts) const {
    float sum = 0.0f;
    int counted = 0;
    for (const auto& entry : members) {
        if (!counts(*entry.second)) continue;
        auto value = values.find(entry.second.get());
        // The shared table may list players this measurement has no value for. They are skipped,
        // not counted as zero: values 80 and 60 among eleven members average 70.
        if (value == values.end()) continue;
        sum += value->second;
        ++counted;
    }
    return counted == 0 ? 0.0f : sum / static_cast<float>(counted);
}

float AssManTeam::GetAverageValueForArea(TacticalPos pos) const {
    return Average([pos](const AssManPlayer& p) { return pos == TacticalPos::ALL_ROLES || p.position == pos; });
}

float AssManTeam::GetAverageValueForPitchArea(PitchArea toGet) const {
    return Average([toGet](const AssManPlayer& p) { return GetPitchAreaFromTacticalPos(p.position) == toGet; });
}

PitchArea AssManTeam::GetPitchAreaFromTacticalPos(TacticalPos pos) {
    switch (pos) {
        case TacticalPos::DC:
        case TacticalPos::DLR: return PitchArea::Defenders;
        case TacticalPos::DM:
        case TacticalPos::DMLR:
        case TacticalPos::MC:
        case TacticalPos::MLR:
        case TacticalPos::AM:
        case TacticalPos::AMLR: return PitchArea::Midfielders;
        case TacticalPos::FC:
        case TacticalPos::FLR: return PitchArea::Forwards;
        // Every position not listed above, ALL_ROLES included, falls outside the three areas.
        default: return PitchArea::None;
    }
}
