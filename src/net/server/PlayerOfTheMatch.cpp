/*
 * Picks one player id from both sides' statistics. For each side it first gathers the goals by
 * player id, then walks the line-up slots to find that side's best, and at the end weighs the two
 * bests against the match outcome. The statistics are changed on the way, so a second call on the
 * same ones counts the clean sheets twice.
 */
#include "net/server/PlayerOfTheMatch.h"

#include <cmath>

namespace net::server {

namespace {

constexpr int LINEUP = 16;
constexpr int STARTERS = 11;
constexpr int OWN_GOAL = 4;

// The minute of a match-clock time in whole seconds.
int minuteOf(float seconds) { return static_cast<int>(std::ceil(seconds / 60.0f)); }

// A missing team, slot or player gives 0, the id that the selection below skips.
std::int32_t idOf(const ME::SeFixtureInfo::SeFixtureInfoTeamData* team, int number) {
    if (!team || number < 0 || number >= static_cast<int>(team->players.size()) ||
        !team->players[static_cast<std::size_t>(number)])
        return 0;
    return team->players[static_cast<std::size_t>(number)]->id;
}

// Starts at zero, so a player with performance 0 and no goals never replaces it and the id stays
// 0.
struct Best {
    int performance = 0;
    int goals = 0;
    std::int32_t id = 0;
};

}  // namespace

std::int32_t PlayerOfTheMatch(ME::cMatchStats& stats, const ME::SeFixtureInfo& record) {
    const ME::SeFixtureInfo::SeFixtureInfoTeamData* teams[2] = {record.fixtureInfo->home.get(),
                                                                record.fixtureInfo->away.get()};
    std::array<Best, 2> best;
    std::array<int, 2> total{};
    for (int side : {0, 1}) {
        ME::cTeamStats& mine = stats.team(side == 0 ? ME::TeamID::HOME : ME::TeamID::AWAY);
        const ME::cTeamStats& theirs = stats.team(side == 0 ? ME::TeamID::AWAY : ME::TeamID::HOME);
        // Shoot-out goals decide the winner too: 1-1 with a 4-3 shoot-out gives 5 against 4, which
        // is no draw.
        total[static_cast<std::size_t>(side)] = mine.score + mine.shootout;
        // The side's goals by player id (an own goal is the other side's player's).
        std::vector<std::int32_t> scorers;
        for (int n : mine.scorerIDs) {
            if (n < 0 || n >= ME::cTeamStats::NUMBER_SLOTS || !mine.scorerInfo[static_cast<std::size_t>(n)]) continue;
            for (const ME::cScorerInfo& goal : *mine.scorerInfo[static_cast<std::size_t>(n)])
                scorers.push_back(idOf(teams[goal.goalType == OWN_GOAL ? 1 - side : side], n));
        }
        Best& b = best[static_cast<std::size_t>(side)];
        for (int n = 1; n <= LINEUP; ++n) {
            const std::int32_t id = idOf(teams[side], n);
            auto& figures = mine.playerStats[static_cast<std::size_t>(n)];
            int started = 0;
            if (n <= STARTERS) {
                // Done before the checks on id and minutes, so a starter taken off early gets the
                // clean sheet as well.
                if (theirs.score == 0 && figures) ++figures->cleanSheets;
            } else {
                const ME::cSubStats* on = nullptr;
                for (const auto& sub : mine.sub)
                    if (sub.playerOn == n) {
                        on = &sub;
                        break;
                    }
                if (!on) continue;  // never came on: did not play
                started = minuteOf(on->time);
            }
            int finished = 90;
            for (const auto& sub : mine.sub)
                if (sub.playerOff == n) {
                    finished = minuteOf(sub.time);
                    break;
                }
            float raw = figures ? figures->performance : 0.0f;
            // Written as a negation so that NaN, which fails both comparisons, also becomes 5.
            if (!(raw >= 0.0f && raw <= 10.0f)) raw = 5.0f;
            // The fraction is cut off: 7.9 and 7.1 both count as 7, and goals then decide between
            // them.
            const int performance = static_cast<int>(raw);
            if (id == 0) continue;
            int goals = 0;
            for (std::int32_t scorer : scorers) goals += scorer == id;
            // A substitute who comes on at 3600 seconds starts at minute 60 and has 30 minutes,
            // enough to qualify; at 3601 seconds the minute rounds up to 61, and 29 are too few.
            if (finished - started <= 29) continue;
            // Both comparisons are strict, so on a full tie the lower slot keeps the place.
            if (performance > b.performance || (performance == b.performance && goals > b.goals)) {
                b = {performance, goals, id};
            }
        }
    }
    const Best& home = best[0];
    const Best& away = best[1];
    if (total[0] > total[1]) return away.performance - home.performance >= 2 ? away.id : home.id;
    if (total[1] > total[0]) return home.performance - away.performance >= 2 ? home.id : away.id;
    return away.performance > home.performance ? away.id : home.id;
}

}  // namespace net::server
