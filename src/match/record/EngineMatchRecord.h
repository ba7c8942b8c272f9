#pragma once
// The engine match record as it travels: the engine's ME::SeFixtureInfo
// together with what only the transfer carries, the test attribute set (a
// map from a player key to a player record, in insertion order) and its
// transfer form, two parallel arrays. The match server builds and packs it
// and sends it inside the fixture message; a client reads, unpacks and checks
// it once before anything else uses it.
//
// The byte form: a presence flag, then every field in declaration order, each
// nested record behind a presence flag of its own (players' short names and
// the ready flags do not travel). A received record is checked once after
// unpacking (formation ids, line-up entries, array lengths) and refused as
// a whole with MalformedMatchRecord when it is not one the engine can play.
#include "match/record/RecordBytes.h"
#include "me/geometry/meConst.h"
#include "me/setup/SeFixtureInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ME {

class MalformedMatchRecord : public std::invalid_argument {
public:
    explicit MalformedMatchRecord(const std::string& why) : std::invalid_argument("malformed match record: " + why) {}
};

struct EngineMatchRecord {
    using PlayerRef = Ref<SeFixtureInfo::SePlayerInfo>;
    // The map in insertion order; a key appears once.
    using PlayerDictionary = std::vector<std::pair<std::int32_t, PlayerRef>>;
    // The map as two parallel arrays; an absent array is none.
    struct SerializeHelper {
        std::optional<std::vector<std::int32_t>> testAttributes_key;
        std::optional<std::vector<PlayerRef>> testAttributes_value;
    };

    std::shared_ptr<SeFixtureInfo> record;
    std::optional<PlayerDictionary> testAttributes;
    std::optional<SerializeHelper> serializeHelper;

    // The default content: the engine's built-in test fixture, the test
    // attribute set of 33 players and an empty transfer record.
    EngineMatchRecord();
    // A received record: the fields as read, no map, no transfer record.
    struct Empty {};
    explicit EngineMatchRecord(Empty) {}

    // Copies the map into the transfer record's arrays (the sender, before writing).
    void Pack();
    // Rebuilds the map from the transfer record (the receiver, after reading).
    void Unpack();

    static PlayerDictionary DefaultTestAttributes();
};

// ---- the record's operations ----
// Stores the team as home for HOME, as away for any other side, and marks it ready.
void SetTeam(SeFixtureInfo& record, Ref<SeFixtureInfo::SeFixtureInfoTeamData> team, TeamID side);
bool IsReady(const SeFixtureInfo& record);
// Home for 0, away for any other value.
SeFixtureInfo::SeFixtureInfoTeamData* GetTeamData(const SeFixtureInfo& record, int homeaway);
// The ids of player entries 1 on; throws std::invalid_argument for an empty
// players array or an empty entry after entry 0.
std::vector<std::int32_t> GetLineup(const SeFixtureInfo& record, int homeaway);

// ---- the byte form ----
void WriteEngineMatchRecord(RecordByteWriter& w, const EngineMatchRecord* record);
// None for a record written as absent; RecordFormatError (or the engine's
// std::invalid_argument for a broken instruction set) for bytes that are not one.
std::optional<EngineMatchRecord> ReadEngineMatchRecord(RecordByteReader& r);
// Throws MalformedMatchRecord for a record the engine cannot play.
void ValidateReceivedRecord(const SeFixtureInfo& record);
// Reads, unpacks and checks a record from the fixture message's bytes; any
// failure is a MalformedMatchRecord, and no record is delivered.
EngineMatchRecord ReceiveEngineMatchRecord(std::span<const std::uint8_t> bytes);

}  // namespace ME
