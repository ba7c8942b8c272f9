/*
 * Holds the stadium tables as shared statics, runs their loaders on the first capacity lookup and
 * picks a seat count by level and by position around the pitch.
 */
#include "match/stadium/StadiumStaticData.h"

#include <stdexcept>
#include <string>

std::map<std::int16_t, StadiumStaticData::StadiumBuilding> StadiumStaticData::StadiumList;
std::map<std::int32_t, StadiumCapacities> StadiumStaticData::StadiumPieceCapacitiesList;
std::map<std::int32_t, StadiumBuildTimes> StadiumStaticData::StadiumPieceConstructDaysList;
bool StadiumStaticData::isLoaded = false;

void StadiumStaticData::Load() {
    LoadStadiumList();
    LoadStadiumCapacitiesList();
    LoadStadiumConstructDaysList();
    isLoaded = true;
}

std::int32_t StadiumStaticData::GetStadiumPieceCapacity(std::int32_t level, std::int32_t position) {
    if (!isLoaded) Load();
    const auto it = StadiumPieceCapacitiesList.find(level);
    if (it == StadiumPieceCapacitiesList.end())
        throw std::out_of_range("StadiumStaticData - no piece capacities for level " + std::to_string(level));
    const StadiumCapacities& c = it->second;
    // Position 3 is odd and gives cornerAmount, 4 gives standAmount and 6 gives goalAmount.
    // Comparing with 0 also catches negative odd numbers, whose remainder is -1.
    if (position % 2 != 0) return c.cornerAmount;
    return position == 0 || position == 4 ? c.standAmount : c.goalAmount;
}
