/*
 * Unpacks a fixed table of injury kinds into maps keyed by numeric id and answers questions about
 * them. buildTable() runs once for the process-wide map and again in the constructor, and the
 * searches read the object's own map, not the shared one. getDuration() and getTestInjury() go
 * through engineRand(), so calling them in another order changes what later draws return.
 * heightToBodyArea() does not use the table: it works from the proportions passed in and the
 * height codes.
 */
#include "me/setup/cInjuries.h"

#include "me/geometry/cRand.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace ME {

namespace {

// A plain aggregate with a const char* text, which lets the whole table be constexpr. Rows fill it
// by position and the last six columns are all ints, so two swapped values still compile. Text ids
// repeat (torn-hamstring is 117, 131, 401 and 501), so only the number identifies a kind.
struct InjuryRow {
    int id;
    const char* textId;
    int minDays, maxDays, severity, cause, height, direction;
};

// Cause: 0 ANY, 1 CHALLENGE, 2 RUN. Height: 0 NONE, 1 FOOT, 2 LOWLEG,
// 3 HIGHLEG, 4 BODY, 5 HEAD. Direction: 0 ANY, 1 FRONT, 2 BACK.
constexpr std::array<InjuryRow, 95> kInjuryTable = {{
    {100, "bruised-heel", 1, 5, 1, 1, 1, 2},
    {101, "bruised-foot", 1, 5, 1, 1, 1, 0},
    {102, "bruised-shin", 1, 5, 1, 1, 2, 1},
    {103, "bruised-thigh", 1, 5, 1, 1, 3, 1},
    {104, "foot-injury", 1, 5, 1, 0, 1, 0},
    {105, "shin-injury", 1, 5, 1, 1, 2, 1},
    {106, "ankle-injury", 1, 6, 1, 1, 1, 0},
    {107, "swollen-ankle", 1, 5, 1, 1, 1, 0},
    {108, "bruised-ribs", 1, 5, 1, 1, 4, 1},
    {109, "arm-injury", 1, 5, 1, 1, 4, 1},
    {110, "dead-leg", 1, 5, 1, 1, 3, 1},
    {111, "head-injury", 1, 5, 1, 1, 5, 0},
    {112, "tight-hamstring", 2, 3, 1, 2, 3, 2},
    {113, "strained-hamstring", 15, 28, 3, 0, 1, 0},
    {114, "thigh-strain", 15, 28, 3, 0, 1, 0},
    {115, "groin-strain", 15, 28, 3, 0, 1, 0},
    {116, "shoulder-injury", 15, 21, 3, 0, 1, 0},
    {117, "torn-hamstring", 29, 56, 4, 0, 1, 0},
    {118, "torn-calf-muscle", 29, 56, 4, 0, 1, 0},
    {119, "torn-groin", 29, 56, 4, 0, 1, 0},
    {120, "torn-ankle-ligament", 29, 56, 4, 0, 1, 0},
    {121, "back-injury", 29, 56, 4, 0, 1, 0},
    {122, "fractured-collarbone", 29, 56, 4, 0, 1, 0},
    {123, "broken-toe", 29, 56, 4, 0, 1, 0},
    {124, "broken-metatarsal", 29, 56, 4, 0, 1, 0},
    {125, "knee-injury", 29, 48, 4, 0, 1, 0},
    {126, "knee-fracture", 29, 48, 4, 0, 1, 0},
    {127, "broken-arm", 29, 56, 4, 0, 1, 0},
    {128, "achilles-tendonitis", 29, 56, 4, 0, 1, 0},
    {129, "damaged-knee-cartilage", 29, 56, 4, 0, 1, 0},
    {130, "torn-achilles-tendon", 57, 84, 5, 0, 1, 0},
    {131, "torn-hamstring", 57, 84, 5, 0, 1, 0},
    {132, "torn-calf-muscle", 57, 84, 5, 0, 1, 0},
    {133, "torn-tendon", 57, 84, 5, 0, 1, 0},
    {134, "torn-knee-ligament", 57, 84, 5, 0, 1, 0},
    {135, "torn-cruciate-ligament", 57, 84, 5, 0, 1, 0},
    {136, "broken-foot", 57, 84, 5, 0, 1, 0},
    {137, "broken-shin-bone", 57, 84, 5, 0, 1, 0},
    {138, "broken-metatarsal", 57, 84, 5, 0, 1, 0},
    {139, "broken-ankle", 57, 84, 5, 0, 1, 0},
    {140, "broken-leg", 57, 84, 5, 0, 1, 0},
    {141, "damaged-cartilage-in-knee", 57, 84, 5, 0, 1, 0},
    {142, "slipped-disc", 57, 84, 5, 0, 1, 0},
    {143, "damaged-cruciate-ligament", 57, 84, 5, 0, 1, 0},
    {144, "hernia", 57, 84, 5, 0, 1, 0},
    {145, "concussion", 2, 3, 1, 0, 1, 0},
    {146, "head-injury", 3, 3, 1, 0, 1, 0},
    {147, "head-injury", 9, 10, 2, 0, 1, 0},
    {148, "fractured-cheekbone", 25, 32, 4, 0, 1, 0},
    {149, "tight-hamstring", 2, 3, 1, 0, 1, 0},
    {150, "ankle-injury", 4, 6, 2, 0, 1, 0},
    {200, "foot-injury", 6, 14, 2, 0, 1, 0},
    {201, "shin-injury", 6, 14, 2, 1, 2, 1},
    {202, "ankle-injury", 4, 6, 2, 1, 1, 0},
    {203, "twisted-ankle", 6, 14, 2, 0, 1, 0},
    {204, "sprained-ankle", 6, 14, 2, 0, 1, 0},
    {205, "head-injury", 6, 15, 2, 1, 5, 0},
    {206, "tight-hamstring", 2, 3, 1, 2, 3, 2},
    {300, "pulled-calf-muscle", 15, 28, 3, 2, 3, 1},
    {301, "strained-hamstring", 15, 28, 3, 2, 3, 2},
    {302, "thigh-strain", 15, 28, 3, 2, 3, 1},
    {303, "groin-strain", 15, 28, 3, 2, 3, 0},
    {304, "shoulder-injury", 15, 21, 3, 1, 4, 0},
    {305, "foot-injury", 5, 15, 3, 0, 1, 0},
    {306, "shin-injury", 5, 15, 3, 1, 2, 1},
    {307, "ankle-injury", 5, 15, 3, 1, 1, 0},
    {308, "leg-muscle-injury", 5, 15, 3, 1, 3, 0},
    {400, "fractured-cheekbone", 25, 32, 4, 1, 5, 1},
    {401, "torn-hamstring", 29, 56, 4, 2, 3, 2},
    {402, "torn-calf-muscle", 29, 56, 4, 2, 3, 1},
    {403, "torn-groin", 29, 56, 4, 2, 3, 0},
    {404, "torn-ankle-ligament", 29, 56, 4, 2, 1, 2},
    {405, "back-injury", 29, 56, 4, 1, 4, 2},
    {406, "fractured-collarbone", 29, 56, 4, 1, 5, 0},
    {407, "broken-toe", 29, 56, 4, 1, 1, 1},
    {408, "broken-metatarsal", 29, 56, 4, 1, 1, 0},
    {409, "knee-injury", 29, 48, 4, 1, 2, 1},
    {410, "knee-fracture", 29, 48, 4, 1, 2, 1},
    {411, "broken-arm", 29, 56, 4, 1, 4, 0},
    {412, "achilles-tendonitis", 29, 56, 4, 2, 1, 2},
    {413, "damaged-knee-cartilage", 29, 56, 4, 1, 2, 0},
    {500, "torn-achilles-tendon", 57, 84, 5, 2, 1, 2},
    {501, "torn-hamstring", 57, 84, 5, 2, 3, 2},
    {502, "torn-calf-muscle", 57, 84, 5, 2, 3, 1},
    {503, "torn-tendon", 57, 84, 5, 2, 1, 2},
    {504, "torn-knee-ligament", 57, 84, 5, 2, 2, 0},
    {505, "torn-cruciate-ligament", 57, 84, 5, 2, 1, 0},
    {506, "broken-foot", 57, 84, 5, 1, 1, 0},
    {507, "broken-shin-bone", 57, 84, 5, 1, 2, 1},
    {508, "broken-metatarsal", 57, 84, 5, 1, 1, 0},
    {509, "broken-ankle", 57, 84, 5, 1, 1, 0},
    {510, "broken-leg", 57, 84, 5, 1, 2, 0},
    {511, "damaged-cartilage-in-knee", 57, 84, 5, 0, 3, 0},
    {512, "slipped-disc", 57, 84, 5, 1, 4, 2},
    {523, "damaged-cruciate-ligament", 57, 84, 5, 1, 1, 0},
}};

// The map sorts by id, so the order of results does not depend on the order of the rows.
std::map<int, cInjuries::cInjuredPart> buildTable() {
    std::map<int, cInjuries::cInjuredPart> table;
    // emplace() keeps the first row of a repeated id and drops a later one without an error, so a
    // new row needs an unused number.
    for (const InjuryRow& row : kInjuryTable)
        table.emplace(row.id, cInjuries::cInjuredPart(row.textId, row.minDays, row.maxDays, row.severity, row.cause,
                                                       row.height, row.direction));
    return table;
}

// Uses find() because the map is const and a missing proportion must not pass as 0, which would
// make its body band empty. The exception names the missing key.
float proportion(const std::map<std::string, float>& humanDims, const char* key) {
    auto it = humanDims.find(key);
    if (it == humanDims.end())
        throw std::invalid_argument(std::string("cInjuries::heightToBodyArea: body proportions lack \"") + key + "\"");
    return it->second;
}

}  // namespace

// The id here is the text id; the numeric id exists only as the map key. Nothing checks that
// minDays is at most maxDays or that the codes are in range, so the table has to supply sound
// values.
cInjuries::cInjuredPart::cInjuredPart(std::string id_, int minDays_, int maxDays_, int severity_, int cause_,
                                      int height_, int direction_)
    : id(std::move(id_)),
      minDays(minDays_),
      maxDays(maxDays_),
      severity(severity_),
      cause(cause_),
      height(height_),
      direction(direction_) {}

// Built during dynamic initialisation, when the constexpr table already exists. Static
// initialisers in other source files have no fixed order relative to this one, so they must not
// read the map.
const std::map<int, cInjuries::cInjuredPart> cInjuries::dataStatic = buildTable();

// The numbers given to these names must stay equal to the codes in the table's columns, since
// kinds store only the number. The object gets its own table, so a change to data does not reach
// dataStatic.
cInjuries::cInjuries()
    : causes{{"ANY", 0}, {"CHALLENGE", 1}, {"RUN", 2}},
      height{{"NONE", 0}, {"FOOT", 1}, {"LOWLEG", 2}, {"HIGHLEG", 3}, {"BODY", 4}, {"HEAD", 5}},
      direction{{"ANY", 0}, {"FRONT", 1}, {"BACK", 2}},
      data(buildTable()) {}

// The range is drawn in floats and the cast drops the fraction: for bruised-heel, 1 to 5 days, a
// draw of 4.9 gives 4.
int cInjuries::getDuration(const cInjuredPart& kind) {
    const float days = engineRand().minMax(static_cast<float>(kind.minDays), static_cast<float>(kind.maxDays));
    return static_cast<int>(days);  // truncates towards zero
}

// The argument is handed to the predicate unchanged for each kind, so one plain function can serve
// many values. No match gives an empty list.
std::vector<int> cInjuries::filter(const injuryFilterCallback& predicate, int argument) const {
    std::vector<int> ids;
    for (const auto& [id, kind] : data)
        if (predicate(kind, argument)) ids.push_back(id);
    return ids;
}

// Collects the candidates first, then draws among them with the generator. Severity 2, for
// example, offers 147, 150 and 200 to 205, eight ids.
int cInjuries::getTestInjury(int severity) {
    const std::vector<int> ids = filter(&cInjuries::testInj, severity);
    return engineRand().list(ids);
}

// Both ends of the range count here, although getDuration() stays below maxDays when it has a
// range. A length of 28 finds the 15 to 28 day strains and also the 25 to 32 day fractured
// cheekbones; 85 finds nothing.
std::vector<int> cInjuries::getInjuryIDsFromLength(int length) const {
    std::vector<int> ids;
    for (const auto& [id, kind] : data)
        if (kind.minDays <= length && length <= kind.maxDays) ids.push_back(id);
    return ids;
}

int cInjuries::heightToBodyArea(float challengeHeight, float playerHeight,
                                const std::map<std::string, float>& humanDims) const {
    // All four proportions are fetched before the first comparison, so an incomplete map throws
    // even when the challenge is at foot height.
    const float ankle = proportion(humanDims, "ankle");
    const float knee = proportion(humanDims, "knee");
    const float leg = proportion(humanDims, "leg");
    const float headHeight = proportion(humanDims, "headHeight");
    // The first bound above the challenge wins, so the proportions must rise from ankle to
    // headHeight, and both heights must share a unit. Bounds are exclusive: with a player height
    // of 2.0 and a headHeight of 0.75, a challenge at 1.5 is HEAD, not BODY. At or above the
    // player's full height the result is NONE.
    if (challengeHeight < ankle * playerHeight) return height.at("FOOT");
    if (challengeHeight < knee * playerHeight) return height.at("LOWLEG");
    if (challengeHeight < leg * playerHeight) return height.at("HIGHLEG");
    if (challengeHeight < headHeight * playerHeight) return height.at("BODY");
    if (challengeHeight < playerHeight) return height.at("HEAD");
    return height.at("NONE");
}

}  // namespace ME
