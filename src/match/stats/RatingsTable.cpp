/*
 * Keeps one row per line-up number for each side and brings it up to date from the match
 * statistics. UpdatePlayerStats builds the rows on the first call that finds a match with
 * statistics, refreshes them on each such call, and then lets the event queue call back into
 * UpdateStatsFromEvent. Ratings, substitutions, injuries and fitness therefore follow the
 * statistics directly, while goals, assists and cards wait for the displayed clock.
 */
#include "match/stats/RatingsTable.h"

#include "match/day/MatchdayContext.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/player/cPlayer.h"
#include "me/setup/MatchdayData.h"
#include "me/setup/cMatchStats.h"
#include "me/team/cTeam.h"

#include <cmath>
#include <cstdio>

namespace stats {

namespace {
// The table built last on this thread; other threads see null until they build their own.
thread_local RatingsTable* table = nullptr;

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::size_t SideIndex(ME::TeamID side) { return side == ME::TeamID::HOME ? 0 : 1; }
}  // namespace

RatingsTable::RatingsTable() { table = this; }

RatingsTable::~RatingsTable() {
    // Destroying an older table leaves a newer one registered.
    if (table == this) table = nullptr;
}

RatingsTable* RatingsTable::Instance() { return table; }

// Numbers 1 to 11 are starters and count as taking part even after being taken off. From 12 up, a
// substitution record must name the player as coming on.
bool RatingsTable::TakesPart(const ME::cMatch& match, ME::TeamID side, int lineupNumber) {
    if (lineupNumber < 12) return true;
    if (!match.matchStats) return false;
    for (const ME::cSubStats& sub : match.matchStats->team(side).sub)
        if (sub.playerOn == lineupNumber) return true;
    return false;
}

void RatingsTable::RefreshRow(ME::cMatch& match, ME::TeamID side, Row& row) {
    const int i = row.lineupNumber;
    ME::cTeamStats& teamStats = match.matchStats->team(side);
    // The line-up number is used directly as the index, and the slot may be empty, in which case
    // the performance reads as 0.
    const auto& stats = teamStats.playerStats[static_cast<std::size_t>(i)];
    const float performance = stats ? stats->performance : 0.0f;
    const bool on = TakesPart(match, side, i);
    if (row.playerOn != on || row.performance != performance) {
        if (on) {
            row.rating = OneDecimal(performance);
            row.performance = performance;
        } else {
            row.rating = EMPTY_STAT_STRING;
            // Here -1 marks a row that shows no rating.
            row.performance = -1.0f;
        }
        row.playerOn = on;
    }
    // Substitution minutes: the clock seconds rounded up to a minute; the
    // first matching record counts.
    auto minute = [](float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds / 60.0f))); };
    // A substitution at 2710 seconds gives 45.17 and shows as 46, while one at exactly 2700 shows
    // as 45. The flags keep a later record from overwriting the first match.
    bool off = false, in = false;
    for (const ME::cSubStats& sub : teamStats.sub) {
        if (!off && sub.playerOff == i) {
            row.subTimeOff = minute(sub.time);
            off = true;
        }
        if (!in && sub.playerOn == i) {
            row.subTimeOn = minute(sub.time);
            in = true;
        }
    }
    ME::cTeam* team = match.team(side);
    ME::cPlayer* onPitch = team ? team->players.get(i) : nullptr;
    ME::cPlayer* cached = team ? team->playerCache.get(i) : nullptr;
    if (onPitch) {
        // A player on the pitch takes precedence over the cached copy. The matchday record is
        // consulted only outside multiplayer, and only when the engine itself reports no injury.
        row.injured = onPitch->attributes && onPitch->attributes->injType != 0;
        if (!row.injured && !ME::MatchdayData::isMultiplayerMatch && cached && cached->attributes)
            if (const ME::MatchdayPlayer* p = ME::MatchdayContext::instance().GetPlayerByID(cached->attributes->id))
                row.injured = p->IsInjured;
    } else if (cached) {
        row.injured = cached->attributes && cached->attributes->injType != 0;
    } else {
        row.injured = false;
    }
    if (stats) {
        // The unrounded value is kept beside the text. Without a statistics entry, both keep what
        // they last held.
        row.fitnessValue = stats->fitness;
        row.fitness = std::to_string(RoundHalfEven(stats->fitness)) + "%";
    }
}

void RatingsTable::UpdatePlayerStats() {
    ME::cMatch* match = StatsMatch::Match();
    if (match && match->matchStats) {
        MatchEventManager& manager = MatchEventManager::Instance();
        for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY}) {
            std::vector<Row>& list = rows[SideIndex(side)];
            // Rows are built once for both sides; the flag is set after the loop over the sides,
            // so it cannot stop the second side from being built.
            if (!setupStatsObjects) {
                list.clear();
                const auto& stats = match->matchStats->team(side).playerStats;
                // Slot 0 is skipped because line-up numbers start at 1, so the row for number k
                // sits at index k - 1.
                for (int k = 1; k < static_cast<int>(stats.size()); ++k) {
                    Row row;
                    row.lineupNumber = k;
                    row.name = manager.IndexToPlayerName(side, k);
                    // Rows start as the match loads them: "6" for a starter, "-" for a substitute.
                    row.rating = k < 12 ? "6" : EMPTY_STAT_STRING;
                    // Copying the current performance means that value alone gives RefreshRow no
                    // reason to replace the opening text; it does so once the performance changes.
                    row.performance = stats[static_cast<std::size_t>(k)] ? stats[static_cast<std::size_t>(k)]->performance : 0.0f;
                    list.push_back(row);
                }
            }
            for (Row& row : list) RefreshRow(*match, side, row);
        }
        setupStatsObjects = true;
    }
    // Runs after the rows exist, so that a released change can find its row. With no match at all,
    // UpdateStatsFromEvent returns at once and released changes leave the rows untouched.
    eventsMan.PerformRatingsCheck([this](const RatingsChangeEvent& change) { UpdateStatsFromEvent(change); });
}

void RatingsTable::UpdateStatsFromEvent(const RatingsChangeEvent& change) {
    ME::cMatch* match = StatsMatch::Match();
    if (!match || !match->matchStats) return;
    MatchEventManager& manager = MatchEventManager::Instance();
    for (ME::TeamID side : {ME::TeamID::HOME, ME::TeamID::AWAY}) {
        for (Row& row : rows[SideIndex(side)]) {
            // Every row of both sides is refreshed for each change; only the row matching side and
            // number goes on to the switch.
            RefreshRow(*match, side, row);
            if (change.team != side || change.player != row.lineupNumber) continue;
            const int i = row.lineupNumber;
            switch (change.myType) {
                case RatingsEventType::Goal: {
                    int goals = 0;
                    try {
                        // The displayed text is itself the counter: empty becomes "1" and "2"
                        // becomes "3". Text that cannot be parsed counts as 0.
                        goals = row.goals.empty() ? 0 : std::stoi(row.goals);
                    } catch (const std::exception&) {
                        goals = 0;
                    }
                    row.goals = std::to_string(goals + 1);
                    break;
                }
                case RatingsEventType::OwnGoal: {
                    // Own goals and assists are re-read as totals from the manager instead of
                    // being incremented, and a total of 0 leaves the cell blank.
                    const int n = manager.GetOwnGoalData(side, i);
                    row.ownGoals = n < 1 ? "" : std::to_string(n);
                    break;
                }
                case RatingsEventType::Assist: {
                    const int n = manager.GetAssistsData(side, i);
                    row.assists = n < 1 ? "" : std::to_string(n);
                    break;
                }
                case RatingsEventType::YellowCard:
                case RatingsEventType::RedCard: {
                    const auto& stats = match->matchStats->team(side).playerStats[static_cast<std::size_t>(i)];
                    if (!stats) break;
                    // The card shown comes from the player's counts, not from the type of change.
                    // Two yellows are tested first, so a player with two yellows and a red shows
                    // as a second yellow.
                    if (stats->yellowCards == 2) row.card = Card::SecondYellow;
                    else if (stats->redCards == 1) row.card = Card::Red;
                    else if (stats->yellowCards == 1) row.card = Card::Yellow;
                    break;
                }
                // Other types, such as substitutions and injuries, need nothing beyond the refresh
                // above.
                default: break;
            }
        }
    }
}

}  // namespace stats
