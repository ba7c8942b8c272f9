#pragma once
// The largest club and player data IDs of the static data, beside the name
// data pack's own (DataPackParser).
#include <cstdint>

class StaticDataParser {
public:
    static inline std::int16_t MaxStaticDataClubDataID = 0;
    static inline std::int32_t MaxStaticDataPlayerDataID = 0;
};
