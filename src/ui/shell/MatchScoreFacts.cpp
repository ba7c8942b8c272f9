/*
 * Puts each match query back to the no-match answer its declaration starts with, so that no
 * callback of a finished match stays installed.
 */
#include "ui/shell/MatchScoreFacts.h"

namespace GVX {

void MatchScoreFacts::Reset() {
    TeamOf = [](ME::TeamID) -> std::optional<Club> { return std::nullopt; };
    GoalsOf = [](ME::TeamID, std::int32_t) { return 0; };
    LastGoalTime = []() -> std::optional<float> { return std::nullopt; };
    MatchClock = [] { return std::numeric_limits<float>::infinity(); };
    ReplayOrHighlight = [] { return false; };
    ManagedTeam = [] { return ME::TeamID::HOME; };
    OpponentLineup = [] { return std::vector<Player>{}; };
}

}  // namespace GVX
