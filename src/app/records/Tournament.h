#pragma once
// Tournament records of the static data: a tournament's entry rules (the
// countries, leagues, ratings and chemistry a squad must meet, the number
// of games) and a user's run through one with its results.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GVX {

enum class TournamentID : std::int32_t { English = 0, EightyRated = 1 };

struct Tournament {
    TournamentID ID = TournamentID::English;
    // Milliseconds after the epoch on the server clock; none until set.
    std::optional<std::int64_t> EndDate;
    std::string Name;
    std::int32_t TotalGames = 10;
    std::vector<std::int32_t> CountryIDs;
    std::int32_t MinimumChemistry = 40;
    std::int32_t MinPlayerRating = 0;
    std::int32_t MaxPlayerRating = 99;
    std::int32_t AveragePlayerRating = 60;
    std::vector<std::int32_t> LeagueDataIDs;
    std::int32_t PlayerThersehold = 5;

    bool HasCountryRequirments() const { return !CountryIDs.empty(); }
    bool HasLeagueRequirements() const { return !LeagueDataIDs.empty(); }
    bool HasChemistryRequirement() const { return MinimumChemistry > 0; }
    bool HasAverageRatingRequirement() const { return AveragePlayerRating > 0; }
    bool HasMinRatingRequirement() const { return MinPlayerRating > 0; }
    bool HasMaxPlayerRequirement() const { return MaxPlayerRating > 0; }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        v("EndDate", s.EndDate);
        v("Name", s.Name);
        v("TotalGames", s.TotalGames);
        v("CountryIDs", s.CountryIDs);
        v("MinimumChemistry", s.MinimumChemistry);
        v("MinPlayerRating", s.MinPlayerRating);
        v("MaxPlayerRating", s.MaxPlayerRating);
        v("AveragePlayerRating", s.AveragePlayerRating);
        v("LeagueDataIDs", s.LeagueDataIDs);
        v("PlayerThersehold", s.PlayerThersehold);
    }
};

struct UsersTournament : Tournament {
    std::int32_t PlayedGames = 0;
    std::int32_t Wins = 0;
    std::int32_t Draws = 0;
    std::int32_t Loses = 0;

    UsersTournament() = default;
    // The tournament's rules; the average rating keeps its default and the
    // end date stays unset.
    explicit UsersTournament(const Tournament& tournament) {
        ID = tournament.ID;
        Name = tournament.Name;
        TotalGames = tournament.TotalGames;
        MinPlayerRating = tournament.MinPlayerRating;
        MaxPlayerRating = tournament.MaxPlayerRating;
        PlayerThersehold = tournament.PlayerThersehold;
        CountryIDs = tournament.CountryIDs;
        LeagueDataIDs = tournament.LeagueDataIDs;
        MinimumChemistry = tournament.MinimumChemistry;
    }

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        Tournament::Fields(s, v);
        v("PlayedGames", s.PlayedGames);
        v("Wins", s.Wins);
        v("Draws", s.Draws);
        v("Loses", s.Loses);
    }
};

}  // namespace GVX
