#pragma once
// The three league tables of licensed kits, one club each: its club id and
// its home and away kit records. Built on first use.
#include "match/kits/LicencedKitData.h"

#include <cstdint>

class BundesligaKits {
public:
    static constexpr std::int16_t ClubID = 401;
    static const LicencedKitData::KitData& Home();
    static const LicencedKitData::KitData& Away();
};

class SerieAKits {
public:
    static constexpr std::int16_t ClubID = 501;
    static const LicencedKitData::KitData& Home();
    static const LicencedKitData::KitData& Away();
};

class PremierLeagueKits {
public:
    static constexpr std::int16_t ClubID = 101;
    static const LicencedKitData::KitData& Home();
    static const LicencedKitData::KitData& Away();
};
