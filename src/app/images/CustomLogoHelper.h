#pragma once
// Which data pack and which clubs and league have logos of their own.
#include <cstdint>
#include <set>

class CustomLogoHelper {
public:
    static constexpr std::int32_t PremierLeagueID = 28;
    static inline const std::set<std::int32_t> BundesligaClubs{
        385, 792, 399, 389, 390, 391, 392, 393, 395, 750,  398, 404,  1657, 411,  793, 417, 419,  414,
        1513, 386, 482, 397, 1109, 481, 401, 402, 1512, 1437, 406, 483, 400, 1751, 1435, 418, 1122, 2327};
    static bool IsUsingDefaultDataPack(std::int32_t dataPackID) { return dataPackID == 11; }
};
