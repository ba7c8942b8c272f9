#pragma once
// The static tables of stadium building: stadiums by key, the seats of
// each kind of piece by level and their build days by level. Their source
// is not part of the system, so the loaders leave them empty and every
// capacity lookup fails with a clear error.
#include "match/stadium/StadiumBuildTimes.h"
#include "match/stadium/StadiumCapacities.h"

#include <cstdint>
#include <map>
#include <vector>

class StadiumStaticData {
public:
    struct StadiumBuilding {
        std::vector<std::uint8_t> stands;
        std::vector<std::uint8_t> roof;
    };

    static std::map<std::int16_t, StadiumBuilding> StadiumList;
    static std::map<std::int32_t, StadiumCapacities> StadiumPieceCapacitiesList;
    static std::map<std::int32_t, StadiumBuildTimes> StadiumPieceConstructDaysList;
    static bool isLoaded;

    static void Load();
    static void LoadStadiumList() {}
    static void LoadStadiumCapacitiesList() {}
    static void LoadStadiumConstructDaysList() {}

    // The seats of the piece at the position (0 and 4 along the pitch, 2
    // and 6 behind a goal, odd positions corners) at the level; loads the
    // tables first. Throws std::out_of_range for a level the table lacks.
    static std::int32_t GetStadiumPieceCapacity(std::int32_t level, std::int32_t position);
};
