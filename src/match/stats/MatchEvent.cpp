/*
 * Gives recorded events their shared behaviour: a packed ball position, the pitch orientation for
 * views and the list of players to leave out when drawing. Positions pass through
 * StatsPositionConverter on the way in and out, so callers work with StatsVector while the event
 * stores 32 bits. The leave-out list is made by the first addition, and without it everyone is
 * drawn.
 */
#include "match/stats/MatchEvent.h"

#include <algorithm>

namespace stats {

// One switch for the whole process, unlike the event manager, which exists once per thread.
bool MatchEvent::FilterPlayers = true;

const char* MatchEventTypeName(MatchEventType type) {
    switch (type) {
        case MatchEventType::None: return "None";
        case MatchEventType::Goal: return "Goal";
        case MatchEventType::Pass: return "Pass";
        case MatchEventType::Tackle: return "Tackle";
        case MatchEventType::Shot: return "Shot";
        case MatchEventType::Intercept: return "Intercept";
        case MatchEventType::Cross: return "Cross";
        case MatchEventType::Dribble: return "Dribble";
        case MatchEventType::Clearance: return "Clearance";
        case MatchEventType::FailedTackle: return "FailedTackle";
        case MatchEventType::Smother: return "Smother";
        case MatchEventType::Penalty: return "Penalty";
        case MatchEventType::Incident: return "Incident";
        case MatchEventType::InjuryAssess: return "InjuryAssess";
        case MatchEventType::Injury: return "Injury";
        case MatchEventType::AerialChallenge: return "AerialChallenge";
        case MatchEventType::KickOff: return "KickOff";
        case MatchEventType::HalfStart: return "HalfStart";
        case MatchEventType::HalfEnd: return "HalfEnd";
        case MatchEventType::Interaction: return "Interaction";
        case MatchEventType::FreeKick: return "FreeKick";
        case MatchEventType::Corner: return "Corner";
        case MatchEventType::Substitution: return "Substitution";
        case MatchEventType::Shootout: return "Shootout";
        case MatchEventType::MatchEnd: return "MatchEnd";
        case MatchEventType::Prematch: return "Prematch";
        case MatchEventType::Tutorial: return "Tutorial";
    }
    // With no default case in the switch, a compiler can warn when a new enumerator has no name; a
    // value outside the list ends up here.
    return "Unknown";
}

TeamID OtherSide(TeamID team) { return team == TeamID::HOME ? TeamID::AWAY : TeamID::HOME; }

void MatchEvent::SetBallPosition(const StatsVector& position) {
    ballPosition = StatsPositionConverter::ConvertPosition(position);
}

// Unpacks what SetBallPosition stored, so expect the precision of 32 bits and not that of the
// original vector.
StatsVector MatchEvent::BallPosition() const { return StatsPositionConverter::UnconvertPosition(ballPosition); }

// Apply it once only: x 12 becomes -12, and a second call turns it back to 12.
StatsVector MatchEvent::GetCorrectPosition(const StatsVector& position) { return {-position.x, position.y, position.z}; }

bool MatchEvent::ShouldRenderPlayer(TeamID side, std::int32_t player) const {
    if (!FilterPlayers || !playersToNotRender) return true;
    auto it = playersToNotRender->find(side);
    if (it == playersToNotRender->end()) return true;
    // With 7 listed for HOME, number 7 of HOME is left out while number 7 of AWAY is drawn.
    return std::find(it->second.begin(), it->second.end(), player) == it->second.end();
}

void MatchEvent::AddPlayerToNotRender(TeamID side, std::int32_t player) {
    if (!playersToNotRender) playersToNotRender = std::make_unique<std::map<TeamID, std::vector<std::int32_t>>>();
    (*playersToNotRender)[side].push_back(player);
}

}  // namespace stats
