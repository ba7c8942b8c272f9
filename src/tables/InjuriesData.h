#pragma once
// The catalogue of injury kinds: for each injury id, its name key and the
// shortest and longest lay-off in days, its severity and, for the ids from 200
// up, what causes it, where on the body and on which side it strikes; and the
// lookup of the ids whose lay-off covers a given number of days. Built once,
// on first use, and never changed. The match engine keeps injury records of
// its own under the same ids; this catalogue shares nothing with them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class InjuriesData {
public:
    // Positions in a row. Every number is decimal text, parsed where it is
    // used. Rows of ids 100 to 150 stop after the severity.
    enum Field : std::size_t {
        NameKey = 0,      // translation key, "inj-..."
        MinDays = 1,
        MaxDays = 2,      // never below the minimum
        Severity = 3,     // 1 slightest to 5 gravest
        Cause = 4,        // 0 any, 1 a challenge, 2 running
        BodyHeight = 5,   // 1 foot, 2 lower leg, 3 upper leg, 4 body, 5 head
        Direction = 6,    // 0 any side, 1 front, 2 back
    };

    // A name kept from the catalogue's first form; it holds nothing and
    // nothing makes one.
    class cInjuredPart {
    public:
        cInjuredPart() = default;
    };

    // Injury id to its row, in ascending id order.
    static const std::map<std::int32_t, std::vector<std::string>>& g_newInjuries;

    // The ids, ascending, whose range of days holds the length (both ends
    // included). Never empty: a length no row covers (below 1 or above 84
    // days) gives the one id 100.
    static std::vector<std::int32_t> GetInjuryIDsFromLength(std::int32_t length);
};
