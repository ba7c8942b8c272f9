/*
 * Holds the injury rows as one constant map and finds the ids whose range of days covers a
 * lay-off. The map lives inside a function and is built on the first call; the public reference
 * and the lookup both reach that same object, so there is no second copy. The lookup walks the
 * rows, turns the two day fields from text into numbers and collects the matching ids, with one
 * fixed id when none match. Nothing here writes to the map once it is built, so concurrent lookups
 * need no lock.
 */
#include "tables/InjuriesData.h"

#include <string>

namespace {

using Rows = std::map<std::int32_t, std::vector<std::string>>;

// Built on first use, so that the lookup answers even when it is called
// before this file's own start-up code has bound the public field.
const Rows& Catalogue() {
    // The columns follow the Field enum, so a value inserted in the middle of a row shifts what
    // every later index reads. Rows from id 200 up have seven values, the lower ids four;
    // operator[] on a vector does not check bounds, so reading Cause or beyond from a short row is
    // undefined behaviour. The name key does not identify a row: inj-torn-hamstring stands under
    // 117 and 131 with different ranges, and again under 401 and 501. An id written twice would
    // not be refused, as the map keeps a single row for it.
    static const Rows rows{
        {100, {"inj-bruised-heel", "1", "5", "1"}},
        {101, {"inj-bruised-foot", "1", "5", "1"}},
        {102, {"inj-bruised-shin", "1", "5", "1"}},
        {103, {"inj-bruised-thigh", "1", "5", "1"}},
        {104, {"inj-foot-injury", "1", "5", "1"}},
        {105, {"inj-swollen-ankle", "1", "5", "1"}},
        {106, {"inj-bruised-ribs", "1", "5", "1"}},
        {107, {"inj-foot-injury", "6", "14", "2"}},
        {108, {"inj-shin-injury", "6", "14", "2"}},
        {109, {"inj-dead-leg", "1", "5", "1"}},
        {110, {"inj-twisted-ankle", "6", "14", "2"}},
        {111, {"inj-sprained-ankle", "6", "14", "2"}},
        {112, {"inj-pulled-calf-muscle", "15", "28", "3"}},
        {113, {"inj-strained-hamstring", "15", "28", "3"}},
        {114, {"inj-thigh-strain", "15", "28", "3"}},
        {115, {"inj-groin-strain", "15", "28", "3"}},
        {116, {"inj-shoulder-injury", "15", "21", "3"}},
        {117, {"inj-torn-hamstring", "29", "56", "4"}},
        {118, {"inj-torn-calf-muscle", "29", "56", "4"}},
        {119, {"inj-torn-groin", "29", "56", "4"}},
        {120, {"inj-torn-ankle-ligament", "29", "56", "4"}},
        {121, {"inj-back-injury", "29", "56", "4"}},
        {122, {"inj-fractured-collarbone", "29", "56", "4"}},
        {123, {"inj-broken-toe", "29", "56", "4"}},
        {124, {"inj-broken-metatarsal", "29", "56", "4"}},
        {125, {"inj-knee-injury", "29", "48", "4"}},
        {126, {"inj-knee-fracture", "29", "48", "4"}},
        {127, {"inj-broken-arm", "29", "56", "4"}},
        {128, {"inj-achilles-tendonitis", "29", "56", "4"}},
        {129, {"inj-damaged-knee-cartilage", "29", "56", "4"}},
        {130, {"inj-torn-achilles-tendon", "57", "84", "5"}},
        {131, {"inj-torn-hamstring", "57", "84", "5"}},
        {132, {"inj-torn-calf-muscle", "57", "84", "5"}},
        {133, {"inj-torn-tendon", "57", "84", "5"}},
        {134, {"inj-torn-knee-ligament", "57", "84", "5"}},
        {135, {"inj-torn-cruciate-ligament", "57", "84", "5"}},
        {136, {"inj-broken-foot", "57", "84", "5"}},
        {137, {"inj-broken-shin-bone", "57", "84", "5"}},
        {138, {"inj-broken-metatarsal", "57", "84", "5"}},
        {139, {"inj-broken-ankle", "57", "84", "5"}},
        {140, {"inj-broken-leg", "57", "84", "5"}},
        {141, {"inj-damaged-cartilage-in-knee", "57", "84", "5"}},
        {142, {"inj-slipped-disc", "57", "84", "5"}},
        {143, {"inj-damaged-cruciate-ligament", "57", "84", "5"}},
        {144, {"inj-hernia", "57", "84", "5"}},
        {145, {"inj-concussion", "2", "3", "1"}},
        {146, {"inj-head-injury", "3", "3", "1"}},
        {147, {"inj-head-injury", "9", "10", "2"}},
        {148, {"inj-fractured-cheekbone", "25", "32", "4"}},
        {149, {"inj-tight-hamstring", "2", "3", "1"}},
        {150, {"inj-ankle-injury", "4", "6", "2"}},
        {200, {"inj-foot-injury", "6", "14", "2", "0", "1", "0"}},
        {201, {"inj-shin-injury", "6", "14", "2", "1", "2", "1"}},
        {202, {"inj-ankle-injury", "4", "6", "2", "1", "1", "0"}},
        {203, {"inj-twisted-ankle", "6", "14", "2", "0", "1", "0"}},
        {204, {"inj-sprained-ankle", "6", "14", "2", "0", "1", "0"}},
        {205, {"inj-head-injury", "6", "15", "2", "1", "5", "0"}},
        {206, {"inj-tight-hamstring", "2", "3", "1", "2", "3", "2"}},
        {300, {"inj-pulled-calf-muscle", "15", "28", "3", "2", "3", "1"}},
        {301, {"inj-strained-hamstring", "15", "28", "3", "2", "3", "2"}},
        {302, {"inj-thigh-strain", "15", "28", "3", "2", "3", "1"}},
        {303, {"inj-groin-strain", "15", "28", "3", "2", "3", "0"}},
        {304, {"inj-shoulder-injury", "15", "21", "3", "1", "4", "0"}},
        {305, {"inj-foot-injury", "5", "15", "3", "0", "1", "0"}},
        {306, {"inj-shin-injury", "5", "15", "3", "1", "2", "1"}},
        {307, {"inj-ankle-injury", "5", "15", "3", "1", "1", "0"}},
        {308, {"inj-leg-muscle-injury", "5", "15", "3", "1", "3", "0"}},
        {400, {"inj-fractured-cheekbone", "25", "32", "4", "1", "5", "1"}},
        {401, {"inj-torn-hamstring", "29", "56", "4", "2", "3", "2"}},
        {402, {"inj-torn-calf-muscle", "29", "56", "4", "2", "3", "1"}},
        {403, {"inj-torn-groin", "29", "56", "4", "2", "3", "0"}},
        {404, {"inj-torn-ankle-ligament", "29", "56", "4", "2", "1", "2"}},
        {405, {"inj-back-injury", "29", "56", "4", "1", "4", "2"}},
        {406, {"inj-fractured-collarbone", "29", "56", "4", "1", "5", "0"}},
        {407, {"inj-broken-toe", "29", "56", "4", "1", "1", "1"}},
        {408, {"inj-broken-metatarsal", "29", "56", "4", "1", "1", "0"}},
        {409, {"inj-knee-injury", "29", "48", "4", "1", "2", "1"}},
        {410, {"inj-knee-fracture", "29", "48", "4", "1", "2", "1"}},
        {411, {"inj-broken-arm", "29", "56", "4", "1", "4", "0"}},
        {412, {"inj-achilles-tendonitis", "29", "56", "4", "2", "1", "2"}},
        {413, {"inj-damaged-knee-cartilage", "29", "56", "4", "1", "2", "0"}},
        {500, {"inj-torn-achilles-tendon", "57", "84", "5", "2", "1", "2"}},
        {501, {"inj-torn-hamstring", "57", "84", "5", "2", "3", "2"}},
        {502, {"inj-torn-calf-muscle", "57", "84", "5", "2", "3", "1"}},
        {503, {"inj-torn-tendon", "57", "84", "5", "2", "1", "2"}},
        {504, {"inj-torn-knee-ligament", "57", "84", "5", "2", "2", "0"}},
        {505, {"inj-torn-cruciate-ligament", "57", "84", "5", "2", "1", "0"}},
        {506, {"inj-broken-foot", "57", "84", "5", "1", "1", "0"}},
        {507, {"inj-broken-shin-bone", "57", "84", "5", "1", "2", "1"}},
        {508, {"inj-broken-metatarsal", "57", "84", "5", "1", "1", "0"}},
        {509, {"inj-broken-ankle", "57", "84", "5", "1", "1", "0"}},
        {510, {"inj-broken-leg", "57", "84", "5", "1", "2", "0"}},
        {511, {"inj-damaged-cartilage-in-knee", "57", "84", "5", "0", "3", "0"}},
        {512, {"inj-slipped-disc", "57", "84", "5", "1", "4", "2"}},
        {523, {"inj-damaged-cruciate-ligament", "57", "84", "5", "1", "1", "0"}},
    };
    return rows;
}

}  // namespace

// Binds to the function's own map without copying it. Start-up code in another source file may run
// before this line, since the order between source files is not fixed, so such code cannot count
// on the reference.
const Rows& InjuriesData::g_newInjuries = Catalogue();

// Scans the whole map, which is ordered by id and not by days. For length 22 the rows of 15 to 28
// days pass, giving 112 to 115 and 300 to 303, while 116 and 304 end at 21 days and drop out.
std::vector<std::int32_t> InjuriesData::GetInjuryIDsFromLength(std::int32_t length) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, row] : Catalogue()) {
        // Both tests skip strict misses only, so a length equal to a bound stays in: 28 still
        // matches a row of 15 to 28. stoi throws on text that does not begin with a number, so
        // both day fields must be numeric in every row.
        if (std::stoi(row[MinDays]) > length) continue;
        if (std::stoi(row[MaxDays]) < length) continue;
        ids.push_back(id);
    }
    // The rows together cover 1 to 84 days without a gap; narrowing a range could open one, and
    // lengths inside it would then get id 100 too. That row itself lasts 1 to 5 days, so a caller
    // asking for 90 receives an id whose own range does not hold 90.
    if (ids.empty()) ids.push_back(100);
    return ids;
}
