/*
 * Fills the local fixture fields and mirrors some of them into the attached engine record. Each
 * mirroring setter stores its value locally first, then asks recordData where to copy it and skips
 * the copy on null. SetFixtureInfo copies nothing across, so values set before it swaps the engine
 * record stay only in the old one; attach the record first.
 */
#include "match/day/MatchdayFixtureRecord.h"

#include "platform/Debug.h"

namespace ME {

MatchdayFixtureRecord::MatchdayFixtureRecord()
    : homeTeam(makeRef<MatchdayTeam>(0)), awayTeam(makeRef<MatchdayTeam>(1)), SeFixture(std::make_shared<SeFixtureInfo>()) {}

// Changes only local fields and the inherited competition type; unlike the setters below, it
// writes nothing to SeFixture.
void MatchdayFixtureRecord::SetCompetition(int id, std::string name, int type, std::string logo, int groupClubCount,
                                           bool isFinal, int status) {
    competitionID = id;
    competitionName = std::move(name);
    SetCompetitionType(type);
    competitionLogo = std::move(logo);
    competitionGroupClubCount = groupClubCount;
    finalCompetitionFixture = isFinal;
    competitionStatus = status;
}

SeFixtureInfo::SeFixtureInfoData* MatchdayFixtureRecord::recordData(const char* setter) const {
    // An attached record can still lack its fixture data, so both pointers are tested before the
    // dereference below.
    if (!SeFixture || !SeFixture->fixtureInfo) {
        Debug::LogError(std::string("MatchdayFixture::") + setter + "() - No SeFixture set yet.");
        return nullptr;
    }
    return SeFixture->fixtureInfo.get();
}

void MatchdayFixtureRecord::SetTime(DateTime value) {
    time = value;
    if (auto* data = recordData("SetTime")) data->date = time.ToIso8601();
}

void MatchdayFixtureRecord::SetStadium(const std::string& name, int capacity, int attendance) {
    // The stadium lives on the current home team, so a team given later through SetHomeTeam does
    // not inherit it.
    homeTeam->stadium.Populate(name, capacity, attendance);
    if (auto* data = recordData("SetStadium")) {
        data->stadium = name;
        data->capacity = capacity;
        data->attendance = attendance;
    }
}

void MatchdayFixtureRecord::SetFirstLegScore(int homeScore, int awayScore) {
    firstLegScore = {homeScore, awayScore};
    if (auto* data = recordData("SetFirstLegScore")) {
        data->leg1HomeScore = homeScore;
        data->leg1AwayScore = awayScore;
    }
}

void MatchdayFixtureRecord::SetExtraTime(bool value) {
    hasExtraTime = value;
    if (auto* data = recordData("SetExtraTime")) data->extraTime = value;
}

void MatchdayFixtureRecord::SetPenalties(bool value) {
    hasPenalaties = value;
    if (auto* data = recordData("SetPenalties")) data->penalties = value;
}

void MatchdayFixtureRecord::SetSecondLeg(bool value) {
    hasSecondLeg = value;
    if (auto* data = recordData("SetSecondLeg")) data->isLeg2 = value;
}

}  // namespace ME
