#pragma once
// The parameters of a batch of matches between two chosen teams, as the
// developer settings keep them: twelve whole numbers with a one-line text
// form ("1,2,...,12", no blanks) that reads back into the same record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ME {

struct ManyMatchesData {
    std::int32_t team1Continent = 0, team1Country = 0, team1League = 0, team1team = 0;
    std::int32_t team2Continent = 0, team2Country = 0, team2League = 0, team2team = 0;
    std::int32_t team1Formation = 0, team2Formation = 0;
    std::int32_t matchSpeed = 0, numberOfMatches = 0;

    ManyMatchesData() = default;
    ManyMatchesData(std::int32_t t1Continent, std::int32_t t1Country, std::int32_t t1League, std::int32_t t1Team,
                    std::int32_t t2Continent, std::int32_t t2Country, std::int32_t t2League, std::int32_t t2Team,
                    std::int32_t speed, std::int32_t matches, std::int32_t t1Formation, std::int32_t t2Formation);

    // Team 1 (continent, country, league, team), team 2 likewise, then the
    // number of matches, the match speed and the two formations.
    std::string SerializeData() const;
    // None for fewer than twelve parts or a part that is no whole number of
    // 32 bits; parts after the twelfth are ignored.
    static std::optional<ManyMatchesData> DeserializeData(std::string_view text);

    bool operator==(const ManyMatchesData&) const = default;
};

}  // namespace ME
