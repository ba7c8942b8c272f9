#pragma once
// The match day's record of a fixture: competition, kick-off time, seed, the
// two match-day teams, the leg and extra-time flags and the engine match
// record it mirrors. It extends the engine's view of the fixture (the
// competition type the engine reads), so the one record serves both.
// Setters that the engine match record also holds write through to it.
#include "match/day/MatchdaySeasonStanding.h"
#include "match/day/MatchdayTeam.h"
#include "me/setup/MatchdayFixture.h"
#include "me/setup/SeFixtureInfo.h"
#include "platform/DateTime.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace ME {

class MatchdayFixtureRecord : public MatchdayFixture {
public:
    MatchdayFixtureRecord();

    int seed = 0;
    std::string competitionName;
    int competitionID = -1;
    std::string competitionLogo;
    int competitionStatus = -1;
    int competitionGroupClubCount = -1;
    Ref<MatchdayTeam> homeTeam;
    Ref<MatchdayTeam> awayTeam;
    bool hasExtraTime = false;
    bool hasPenalaties = false;
    bool hasSecondLeg = false;
    std::array<int, 2> firstLegScore{0, 0};
    DateTime time;
    std::shared_ptr<SeFixtureInfo> SeFixture;
    bool finalCompetitionFixture = false;
    // The user's division season as the app has it; none outside the app.
    std::optional<MatchdaySeasonStanding> seasonStanding;

    int CompetitionType() const { return static_cast<int>(competitionType); }
    void SetCompetitionType(int type) { competitionType = static_cast<ME::CompetitionType>(type); }

    void SetFixtureInfo(std::shared_ptr<SeFixtureInfo> record) { SeFixture = std::move(record); }
    void SetRandomSeed(int value) { seed = value; }
    void SetHomeTeam(Ref<MatchdayTeam> team) { homeTeam = std::move(team); }
    void SetAwayTeam(Ref<MatchdayTeam> team) { awayTeam = std::move(team); }
    void SetCompetition(int id, std::string name, int type, std::string logo, int groupClubCount, bool isFinal,
                        int status);

    // Store locally, then copy into the engine record's fixture data; without
    // an engine record they log and keep the local value.
    void SetTime(DateTime value);
    void SetStadium(const std::string& name, int capacity, int attendance);
    void SetFirstLegScore(int homeScore, int awayScore);
    void SetExtraTime(bool value);
    void SetPenalties(bool value);
    void SetSecondLeg(bool value);

private:
    // The engine record's fixture data, or none after logging `setter`'s message.
    SeFixtureInfo::SeFixtureInfoData* recordData(const char* setter) const;
};

}  // namespace ME
