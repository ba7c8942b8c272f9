#pragma once
// The engine match record: the one input from which the engine builds a
// match. It holds the fixture (seed, extra-time and penalty rules, first-leg
// score, venue texts, pitch) and one team record per side with the side's
// instructions and one player record per squad member.
//
// Its option, role and attribute values remember what they held before the
// first in-match change, so that every change can be undone.
#include "me/geometry/Ref.h"

#include <cstdint>
#include <string>
#include <vector>
#include <utility>

namespace ME {

class cInstructions;

class SeFixtureInfo {
public:
    // A side-wide tactics option (one byte).
    // A value that remembers what it held before its first in-match change.
    template <class T>
    struct ModdableValue {
        T value = 0;
        bool modded = false;
        T unmoddedValue = 0;

        ModdableValue() = default;
        explicit ModdableValue(T v) : value(v) {}

        void ModifyValue(T v) {
            if (!modded) unmoddedValue = value;
            value = v;
            modded = true;
        }
        void RevertValue() {
            if (!modded) return;
            value = unmoddedValue;
            unmoddedValue = 0;
            modded = false;
        }
    };

    struct TacticsOption : ModdableValue<std::uint8_t> {
        TacticsOption() = default;
        explicit TacticsOption(std::uint8_t v) : ModdableValue(v) {}

        // Match-connection form: presence flag, value, modded, unmoddedValue.
        template <class Writer>
        void write(Writer& w) const {
            w.writeBool(true);
            w.writeByte(value);
            w.writeBool(modded);
            w.writeByte(unmoddedValue);
        }
        // False (and nothing more read) for an option written as absent.
        template <class Reader>
        bool read(Reader& r) {
            if (!r.readBool()) return false;
            value = r.readByte();
            modded = r.readBool();
            unmoddedValue = r.readByte();
            return true;
        }
    };

    // A player's role entry: an index into the role list of his tactical
    // position. Shared between instruction sets by some of their copies.
    struct TacticsRole : RefCounted, ModdableValue<std::int32_t> {
        TacticsRole() = default;
        explicit TacticsRole(std::int32_t v) : ModdableValue(v) {}

        template <class Writer>
        static void write(Writer& w, const TacticsRole* role) {
            w.writeBool(role != nullptr);
            if (!role) return;
            w.writeInt(role->value);
            w.writeBool(role->modded);
            w.writeInt(role->unmoddedValue);
        }
        // None for a role written as absent.
        template <class Reader>
        static Ref<TacticsRole> read(Reader& r) {
            if (!r.readBool()) return nullptr;
            Ref<TacticsRole> role = makeRef<TacticsRole>();
            role->value = r.readInt();
            role->modded = r.readBool();
            role->unmoddedValue = r.readInt();
            return role;
        }
    };

    // One attribute of a player; `fitness` is a percentage, the others are
    // fractions from 0 to 1 in every record the system builds.
    struct PlayerAttribute {
        float value = 0.0f;
        bool modded = false;
        float unmoddedValue = 0.0f;

        PlayerAttribute() = default;
        explicit PlayerAttribute(float v) : value(v) {}

        void ModifyValue(float newValue) {
            if (!modded) unmoddedValue = value;
            value = newValue;
            modded = true;
        }
        void MultiplyValue(float multiplier, float maxValue);
        void RevertValue() {
            if (!modded) return;
            value = unmoddedValue;
            unmoddedValue = 0.0f;
            modded = false;
        }
    };

    // Running weighted mean of attribute values; never part of the record.
    struct PlayerAttributeCombo {
        float comboTotalValue = 0.0f;
        float comboTotalWeight = 0.0f;

        void Reset() {
            comboTotalValue = 0.0f;
            comboTotalWeight = 0.0f;
        }
        void Add(const PlayerAttribute& attr, float weight) { Add(attr.value, weight); }
        void Add(float value, float weight) {
            comboTotalValue += value * weight;
            comboTotalWeight += weight;
        }
        // The larger value; the second on a tie.
        void AddBest(const PlayerAttribute& attr1, const PlayerAttribute& attr2, float weight) {
            Add(attr1.value > attr2.value ? attr1.value : attr2.value, weight);
        }
        // The larger of the attribute and the value; the value on a tie.
        void AddBest(const PlayerAttribute& attr1, float value, float weight) {
            Add(attr1.value > value ? attr1.value : value, weight);
        }
        void AddAverage(const PlayerAttribute& attr1, const PlayerAttribute& attr2, float weight) {
            Add((attr1.value + attr2.value) * 0.5f, weight);
        }
        void AddInverse(const PlayerAttribute& attr, float weight) { Add(1.0f - attr.value, weight); }
        float GetComboResult() const { return comboTotalWeight == 0.0f ? 0.0f : comboTotalValue / comboTotalWeight; }
    };

    // One squad member.
    struct SePlayerInfo : RefCounted {
        // Placeholder texts of a default record; the short-name property
        // treats DEFAULT_SHORT_NAME as "not set".
        static constexpr const char* DEFAULT_FORE_NAME = "Test";
        static constexpr const char* DEFAULT_SUR_NAME = "Player";
        static constexpr const char* DEFAULT_SHORT_NAME = "Test Player Short";
        static constexpr const char* DEFAULT_KIT_NAME = "PLAYER";

        std::string foreName = DEFAULT_FORE_NAME;
        std::string surName = DEFAULT_SUR_NAME;
        std::string ShortName = DEFAULT_SHORT_NAME;
        std::string kitName = DEFAULT_KIT_NAME;
        std::int32_t pos = 0;      // position code; 1 is a goalkeeper
        std::int32_t id = 0;
        std::int32_t injType = 0;  // injury id the player starts the match with, 0 for none
        std::string foot = "b";    // "r", "l", "b" or "0", "1", "2"
        std::int32_t rating = 85;
        std::int32_t number = 0;
        float height = 1.7f;
        float weight = 90.0f;
        std::int32_t preferredPosition = 0;

        PlayerAttribute aerialAbility{0.6f};
        PlayerAttribute pace{0.6f};
        PlayerAttribute strength{0.7f};
        PlayerAttribute aggression{0.7f};
        PlayerAttribute composure{0.5f};
        PlayerAttribute concentration{0.7f};
        PlayerAttribute creativity{0.0f};
        PlayerAttribute leadership{0.0f};
        PlayerAttribute movement{0.0f};
        PlayerAttribute positioning{0.6f};
        PlayerAttribute workRate{0.0f};
        PlayerAttribute commandOfArea{0.5f};
        PlayerAttribute distribution{0.2f};
        PlayerAttribute handling{0.8f};
        PlayerAttribute oneOnOnes{0.5f};
        PlayerAttribute shotStopping{0.6f};
        PlayerAttribute flair{0.0f};
        PlayerAttribute marking{0.7f};
        PlayerAttribute tackling{0.7f};
        PlayerAttribute finishing{0.1f};
        PlayerAttribute dribbling{0.7f};
        PlayerAttribute longshots{0.7f};
        PlayerAttribute crossing{0.7f};
        PlayerAttribute control{0.7f};
        PlayerAttribute longPassing{0.7f};
        PlayerAttribute passing{0.7f};
        PlayerAttribute corners{0.0f};
        PlayerAttribute freekicks{0.0f};
        PlayerAttribute penalties{0.0f};
        PlayerAttribute stamina{0.0f};
        PlayerAttribute volleying{0.0f};
        PlayerAttribute workrate{0.0f};
        PlayerAttribute fitness{100.0f};
        PlayerAttribute savingPenalties{0.0f};

        std::int32_t skinColour = 0;
        std::int32_t hairStyle = 0;
        std::int32_t hairColour = 0;
        std::int32_t facialHair = 0;
        bool longSleeves = false;

        // The stored short name; while it is still the default it is built
        // (and stored) from the forename's initial and the surname.
        const std::string& shortName();
        void shortName(std::string value) { ShortName = std::move(value); }

        // Every attribute but volleying, workrate and fitness.
        void MultiplyAllAttributes(float multiplier, float max);
        // All 34 attributes.
        void RevertAttributeMods();
    };

    // One side of the match.
    struct SeFixtureInfoTeamData : RefCounted {
        std::string uid;
        std::int16_t clubDataID = 0;
        std::string name;
        std::string nameShort;
        std::string manager;
        bool isAI = false;  // managed by the computer
        std::string kitID;
        std::string kitIDAway;
        std::string colour;
        std::string colourAway;
        std::string numberColour;
        std::string numberColourAway;
        Ref<cInstructions> inst;  // a fresh default set in a new record
        std::int32_t sponsorID = 0;
        std::string sponsorLogoFile;
        std::string logoFilename;
        std::string formations;
        std::int32_t formationID = 0;
        std::int32_t direction = 0;
        // Entry 0 holds no player; entry n is line-up number n.
        std::vector<Ref<SePlayerInfo>> players;

        SeFixtureInfoTeamData();
        ~SeFixtureInfoTeamData();
        // Copies share the instruction set and the player records.
        SeFixtureInfoTeamData(const SeFixtureInfoTeamData&);
        SeFixtureInfoTeamData& operator=(const SeFixtureInfoTeamData&);
    };

    struct SePitchSizeData {
        float x = 104.0f;
        float y = 78.0f;
    };
    struct SePitchData {
        SePitchSizeData size;
        float friction = 0.06f;
    };
    struct SePitchPosData {
        float x = 52.0f;
        float y = -6.0f;
    };

    // The fixture. A new one has no team records; the record's default
    // constructor gives it the two test teams.
    struct SeFixtureInfoData : RefCounted {
        std::int32_t seed = 3;
        bool extraTime = false;
        std::int32_t historyLength = 10;
        std::string tournName = "Division 1";
        std::string referee = "Test Referee";
        std::string stadium = "Test Stadium";
        std::string date = "Monday 7 Jan 2013";
        std::int32_t capacity = 22000;
        std::int32_t attendance = 16200;
        SePitchData pitch;
        SePitchPosData pitchEntrance;
        Ref<SeFixtureInfoTeamData> home;
        Ref<SeFixtureInfoTeamData> away;
        bool isLeg2 = false;
        std::int32_t leg1HomeScore = 0;  // goals of the first leg's home side, this match's away side
        std::int32_t leg1AwayScore = 0;  // goals of the first leg's away side, this match's home side
        bool penalties = false;
    };

    Ref<SeFixtureInfoData> fixtureInfo;
    bool homeReady = false;
    bool awayReady = false;

    // The built-in test fixture: default fixture values and two computer-run
    // test teams of 18 players each (entry 0 of each players array empty).
    SeFixtureInfo();
};

}  // namespace ME

// The team record's instruction set is complete for whoever reads it.
#include "me/setup/cInstructions.h"
