#pragma once
// What the app shows of the league: the user's current division with its
// games, the finishes per division, the recent fixtures, the season's win,
// draw and loss counts and points, and the division criteria of the server
// metadata. The backend decides standings; these records only carry them.
#include "app/core/GVXConstants.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GVX {

struct Division {
    std::int32_t DivisionID = 0;
    std::int64_t TotalPoints = 0;
    std::vector<GVXConstants::MatchResult> MatchHistory;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("DivisionID", s.DivisionID);
        v("TotalPoints", s.TotalPoints);
        v("MatchHistory", s.MatchHistory);
    }
};

// The account's current division ("GVX_Division").
struct UsersDivision : Division {
    std::int32_t PlayedGames = 0;
    std::int32_t Wins = 0;
    std::int32_t Draws = 0;
    std::int32_t Losses = 0;
    // The games of a division season.
    std::int32_t overallDivGames = 10;

    // Counted from the results, not from PlayedGames.
    std::int32_t GetGamesPlayed() const { return Losses + Wins + Draws; }
    std::int32_t GetGamesRemaining() const { return overallDivGames - Wins - Losses - Draws; }
    std::int32_t GetDivisionID() const { return DivisionID; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        Division::Fields(s, v);
        v("PlayedGames", s.PlayedGames);
        v("Wins", s.Wins);
        v("Draws", s.Draws);
        v("Losses", s.Losses);
        v("overallDivGames", s.overallDivGames);
    }
};

// How many seasons ended each way in one division.
struct DivisionHistory {
    std::int32_t Champions = 0;
    std::int32_t MidTables = 0;
    std::int32_t Promotions = 0;
    std::int32_t Relegations = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Champions", s.Champions);
        v("MidTables", s.MidTables);
        v("Promotions", s.Promotions);
        v("Relegations", s.Relegations);
    }
};

// One of the recent results shown as form.
struct PastFixture {
    std::string opponentName = "Dec";
    GVXConstants::MatchResult Result = GVXConstants::MatchResult::Draw;
    std::int32_t goalsScored = 0;
    std::int32_t goalsConceded = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("opponentName", s.opponentName);
        v("Result", s.Result);
        v("goalsScored", s.goalsScored);
        v("goalsConceded", s.goalsConceded);
    }
};

// This season's results.
struct SeasonalData {
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    std::int32_t Draws = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("Wins", s.Wins);
        v("Losses", s.Losses);
        v("Draws", s.Draws);
    }
};

// Points of a season ("GVX_CurrentSeason", "GVX_PreviousSeason").
struct Season {
    std::int32_t PointsEarned = 0;
    std::int32_t MatchesPlayed = 0;

    void WonMatch() { PointsEarned += 10; }
    void DrawMatch() { PointsEarned += 4; }
    void LostMatch() { PointsEarned -= 5; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PointsEarned", s.PointsEarned);
        v("MatchesPlayed", s.MatchesPlayed);
    }
};

// The finishing thresholds of one division.
struct DivisionDataObject {
    std::int32_t DivisionID = 0;
    std::int32_t MidTableCriteria = 0;
    std::int32_t PromoCriteria = 0;
    std::int32_t ChampionCriteria = 0;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("DivisionID", s.DivisionID);
        v("MidTableCriteria", s.MidTableCriteria);
        v("PromoCriteria", s.PromoCriteria);
        v("ChampionCriteria", s.ChampionCriteria);
    }
};

// The division list of the server metadata; its length is the number of
// divisions.
struct DivisionDataContainer {
    std::vector<DivisionDataObject> Divisions;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("DivisionData", s.Divisions);
    }
};

}  // namespace GVX
