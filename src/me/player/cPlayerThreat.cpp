// How dangerous an attacker is at a point for the side defending against
// him: 1 in the corridor in front of goal up to the defenders' back line,
// falling with distance beyond it and less on the wings, and -1 (no threat)
// for a goalkeeper outside that zone or a player too far from goal. The
// intermediate values stay in the player's threat fields.
//
// Distances along the pitch are taken from the defending side's own goal
// line (0 there, 104 at the far one).
#include "me/player/cPlayer.h"

#include "me/geometry/cGameutil.h"
#include "me/team/cTeam.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

// The defending side's back line from its shape report of the state. A side
// whose report has not been built holds a fresh report, whose lines are 0;
// the full-threat zone then has its smallest depth.
template <class Team>
float backLineOf(const Team& t) {
    if constexpr (requires { static_cast<float>(t.formationReport.formationEdges.backline); })
        return t.formationReport.formationEdges.backline;
    else if constexpr (requires { static_cast<float>(t.formationReport->formationEdges.backline); })
        return t.formationReport ? static_cast<float>(t.formationReport->formationEdges.backline) : 0.0f;
    else
        return 0.0f;
}

// How far beyond the back line a player of the position still threatens.
float reachOf(MatchdayTacticsData::TacticalPos pos) {
    using TP = MatchdayTacticsData::TacticalPos;
    switch (pos) {
        case TP::DC:
        case TP::DM:
        case TP::FC:
        case TP::FLR: return 34.666668f;
        case TP::AM:
        case TP::AMLR: return 39.666668f;
        case TP::DLR:
        case TP::DMLR:
        case TP::MC:
        case TP::MLR: return 44.666668f;
        default: return 0.0f;
    }
}

}  // namespace

float cPlayer::GetThreatLevel(v3d* position) {
    if (!position) throw std::invalid_argument("cPlayer::GetThreatLevel: no position");
    cTeam* defenders = team ? team->OtherTeam() : nullptr;
    if (!defenders) throw std::logic_error("cPlayer::GetThreatLevel: the player has no opponents");
    threatLevel = -1.0f;
    wideThreat = 0.0f;

    const float end = std::max(backLineOf(*defenders), threatHighestBeyondX);
    threatEndX = end;
    threatRelativePos = makeRef<v3d>(position->vx * static_cast<float>(defenders->goalDirection) + 52.0f,
                                     std::fabs(position->vy), 0.0f);
    const float rx = threatRelativePos->vx;
    const float ry = threatRelativePos->vy;

    float threat = 1.0f;
    if (!(rx < end && ry < wideEdgeEnd)) {
        if (currentTacticalPos == TacticalPos::GK) return -1.0f;
        const float start = end - threatHighestBeyondX + reachOf(currentTacticalPos);
        threatStartX = start;
        if (rx > start) return -1.0f;
        // A zone of no depth (positions without a reach) leaves only its edge.
        const float beyond = start > end ? std::clamp((rx - end) / (start - end), 0.0f, 1.0f) : 0.0f;
        const float depth = 1.0f - std::pow(beyond, 1.4f);
        const float width = 1.0f - std::clamp((ry - wideEdgeEnd) / (wideEdgeStart - wideEdgeEnd), 0.0f, 1.0f);
        wideThreat = cGameutil::ApplyWeight(0.3f, width);
        threat = depth * wideThreat;
    }
    threatLevel = threat;
    return threat;
}

}  // namespace ME
