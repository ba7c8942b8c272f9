#pragma once
// The table of injury kinds of one match, its classification rules and the
// draws of injury lengths, plus the two small injury records kept by the
// squad and by the statistics.
// The draws come from the engine root's generator (engineRand, defined in
// flow/cSetupInMatch.cpp).
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ME {

class cSoccerEngine;
class cRand;

// The squad's record of one injury of a player.
struct cInjuryData {
    float t = 0.0f;      // simulation time of the injury
    int inj = 0;         // injury id
    float injLen = 0.0f; // length in days

    cInjuryData() = default;
    cInjuryData(float t_, int inj_, float injLen_) : t(t_), inj(inj_), injLen(injLen_) {}
};

// The statistics' record of one injury.
struct cInjInfo {
    float time = 0.0f;  // match-clock seconds, whole
    int injLen = 0;     // length in days
    int injType = 0;    // injury id

    cInjInfo(float time_, int injLen_, int injType_) : time(time_), injLen(injLen_), injType(injType_) {}
};

class cInjuries {
public:
    // One injury kind.
    struct cInjuredPart {
        std::string id;  // text id
        int minDays = 0;
        int maxDays = 0;
        int severity = 0;   // 1 to 5
        int cause = 0;      // a value of causes
        int height = 0;     // a value of height
        int direction = 0;  // a value of direction

        cInjuredPart(std::string id_, int minDays_, int maxDays_, int severity_, int cause_, int height_,
                     int direction_);
    };

    // (kind, argument) -> whether the kind is wanted.
    using injuryFilterCallback = std::function<bool(const cInjuredPart& kind, int argument)>;

    // The engine root; its generator draws the lengths. Set by the root
    // right after construction.
    cSoccerEngine* soccerEngine = nullptr;

    std::map<std::string, int> causes;
    std::map<std::string, int> height;
    std::map<std::string, int> direction;
    // Injury id -> kind, in ascending id order, which is the table's order.
    std::map<int, cInjuredPart> data;

    // The same table, built once for the whole process; it never changes.
    static const std::map<int, cInjuredPart> dataStatic;

    cInjuries();

    static bool needsPhysio(const cInjuredPart& kind) { return kind.severity > 1; }
    static bool needsMedics(const cInjuredPart& kind) { return kind.severity > 3; }
    // The player leaves the match for good.
    static bool isMatchEnding(const cInjuredPart& kind) { return kind.severity > 3; }
    // The engine states at which the live updates record an injury:
    // INJURY_NO_WITHDRAWAL, INJURY_WITHDRAWAL and INJURY_TEMP_WITHDRAWAL.
    static bool isInjuryRecordState(int engineState) {
        return engineState == 405 || engineState == 407 || engineState == 408;
    }

    // A length in days from minDays up to (but, for a range, not reaching)
    // maxDays. Advances the match generator exactly once.
    int getDuration(const cInjuredPart& kind);

    // Ids, in table order, of the kinds the predicate accepts.
    std::vector<int> filter(const injuryFilterCallback& predicate, int argument) const;
    // The kind's severity equals the argument.
    static bool testInj(const cInjuredPart& kind, int argument) { return kind.severity == argument; }
    // One id of the given severity picked by the match generator; 0 (and no
    // draw) when the table has none.
    int getTestInjury(int severity);
    // Ids, in table order, whose range of days contains the length.
    std::vector<int> getInjuryIDsFromLength(int length) const;
    // The body height a challenge at challengeHeight hits on a player that
    // tall; humanDims holds the proportions "ankle", "knee", "leg" and
    // "headHeight" (fractions of the player's height).
    int heightToBodyArea(float challengeHeight, float playerHeight,
                         const std::map<std::string, float>& humanDims) const;

private:
    cRand& engineRand() const;
};

}  // namespace ME
