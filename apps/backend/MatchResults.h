#pragma once
// A played match applied to one side's customer record: the season's
// results, the division table, the club's totals, the last fixtures (five
// kept, each {"opponentName", "Result" (0 win, 1 loss, 2 draw),
// "goalsScored", "goalsConceded"}, the form the client reads), the result's
// cash, the season-pass XP it earns (with the rewards of the levels it
// reaches) and, for a win, a match pack; the same for an online match ended
// by the match server and for an offline match the user reports.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

// The cash a result brings: win, draw, loss.
inline constexpr std::int64_t kWinCash = 100, kDrawCash = 50, kLossCash = 20;
inline constexpr std::int64_t kMostGoals = 30; // more goals than this is not a result
inline constexpr std::int64_t kMatchPackId = 4; // the pack a win brings
// A last fixture's "Result", as the client's match result reads it.
inline constexpr std::int64_t kResultWin = 0, kResultLose = 1, kResultDraw = 2;
// Season-pass XP of a match: playing it, its result (win, draw), a clean
// sheet, and each goal scored (at most kMostXpGoals counted).
inline constexpr std::int64_t kPlayXp = 50, kWinXp = 50, kDrawXp = 25, kCleanSheetXp = 20, kGoalXp = 10, kMostXpGoals = 5;

// What a result granted its side: the cash and, for a win, the match pack
// as it was placed (its full pack ID; in a free timed slot, else in the
// extra slot).
struct MatchGrant {
    struct Pack {
        std::string packId;
        bool inTimedSlot = false;
    };
    std::int64_t cash = 0;
    std::optional<Pack> pack;
    // The season-pass progress ("battlePassData" of the match result).
    std::int64_t playXp = 0, resultXp = 0, cleanSheetXp = 0, goalXp = 0;
    std::int32_t levelsGained = 0;
    // The division update {"reward", "promoType"} when the result ended the
    // division season (`SeasonEnd.h`), else null.
    nlohmann::json divisionUpdate = nullptr;
    std::int64_t xp() const { return playXp + resultXp + cleanSheetXp + goalXp; }
};

// Goals seen from this side. Gives the fixture entry it added, and what it
// granted to `granted` when one is given.
nlohmann::json applyMatchResult(nlohmann::json& record, std::int64_t goalsFor, std::int64_t goalsAgainst,
                                const std::string& opponentName, MatchGrant* granted = nullptr);

} // namespace backend
