// The engine match record's byte form: the golden bytes of the default
// record, round trips, the transfer of the test attribute set, the reader's
// count and length checks, and the refusal of malformed records.
#include "match/record/EngineMatchRecord.h"
#include "match/scene/TraceHash.h"
#include "me/setup/RecordWire.h"
#include "me/setup/cInstructions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace ME;

namespace {

std::vector<std::uint8_t> bytesOf(const EngineMatchRecord& record) {
    RecordByteWriter w;
    WriteEngineMatchRecord(w, &record);
    return w.bytes;
}

// The golden form of the default record in one number.
std::uint64_t fnv(const std::vector<std::uint8_t>& bytes) {
    MatchTraceHash hash;
    hash.Add(bytes);
    return hash.Value();
}

EngineMatchRecord received(const std::vector<std::uint8_t>& bytes) { return ReceiveEngineMatchRecord(bytes); }

// The bytes a sender writes: packed first.
std::vector<std::uint8_t> sentBytes(EngineMatchRecord& record) {
    record.Pack();
    return bytesOf(record);
}

}  // namespace

TEST(EngineMatchRecord, DefaultRecordGoldenBytes) {
    EngineMatchRecord record;
    const std::vector<std::uint8_t> bytes = bytesOf(record);
    // The head, field by field: record present, fixture data present, seed 3,
    // no extra time, history length 10, "Division 1" as length 11 and ten bytes.
    const std::vector<std::uint8_t> head = {1, 1, 3, 0, 0, 0, 0, 10, 0, 0, 0, 11, 0, 'D', 'i', 'v', 'i', 's', 'i', 'o', 'n', ' ', '1'};
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(head.size())), head);
    // The tail: first-leg fields and flags, the map's presence, then an empty
    // transfer record (present, both arrays none).
    const std::vector<std::uint8_t> tail = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);
    EXPECT_EQ(bytes.size(), 14681u);
    // The built-in squads' skills on the fixture's scale of 0 to 20 set it.
    EXPECT_EQ(fnv(bytes), 3646719684639861398ULL);
}

TEST(EngineMatchRecord, RoundTripReproducesEveryWireField) {
    EngineMatchRecord sent;
    SeFixtureInfo::SeFixtureInfoData& d = *sent.record->fixtureInfo;
    d.seed = -7;
    d.isLeg2 = false;
    d.leg1HomeScore = 3;  // travels even outside a second leg
    d.penalties = true;
    d.pitch.friction = 0.125f;
    d.home->uid = "user-1";
    d.home->clubDataID = -2;
    d.home->players[3]->surName = "Ünal";
    d.home->players[3]->pace.ModifyValue(0.9f);
    d.away->players[2]->longSleeves = true;
    const std::vector<std::uint8_t> bytes = bytesOf(sent);

    RecordByteReader reader(bytes);
    std::optional<EngineMatchRecord> got = ReadEngineMatchRecord(reader);
    ASSERT_TRUE(got);
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(bytesOf(*got), bytes);
    const SeFixtureInfo::SeFixtureInfoData& g = *got->record->fixtureInfo;
    EXPECT_EQ(g.seed, -7);
    EXPECT_EQ(g.leg1HomeScore, 3);
    EXPECT_EQ(g.home->uid, "user-1");
    EXPECT_EQ(g.home->clubDataID, -2);
    EXPECT_EQ(g.home->players[3]->surName, "Ünal");
    EXPECT_TRUE(g.home->players[3]->pace.modded);
    EXPECT_FLOAT_EQ(g.home->players[3]->pace.unmoddedValue, 12.0f);  // the built-in 0.6 on the scale of 20
    EXPECT_EQ(g.home->players[0], nullptr);  // entry 0 stays empty
    // Not part of the wire form: ready flags and the stored short name.
    EXPECT_FALSE(got->record->homeReady);
    EXPECT_EQ(g.home->players[3]->ShortName, SeFixtureInfo::SePlayerInfo::DEFAULT_SHORT_NAME);
}

TEST(EngineMatchRecord, TestAttributesTravelOnlyThroughTheTransferRecord) {
    EngineMatchRecord sent;
    ASSERT_EQ(sent.testAttributes->size(), 33u);
    {
        // Read but not unpacked: the map exists and is empty.
        const std::vector<std::uint8_t> bytes = sentBytes(sent);
        RecordByteReader reader(bytes);
        std::optional<EngineMatchRecord> read = ReadEngineMatchRecord(reader);
        EXPECT_TRUE(read->testAttributes && read->testAttributes->empty());
    }
    // A transfer record the sender never packed has no key array: malformed.
    EXPECT_THROW(received(bytesOf(EngineMatchRecord())), MalformedMatchRecord);
    EngineMatchRecord got = received(sentBytes(sent));
    ASSERT_EQ(got.testAttributes->size(), 33u);
    for (std::size_t i = 0; i < 33; ++i) EXPECT_EQ((*got.testAttributes)[i].first, (*sent.testAttributes)[i].first);
    EXPECT_EQ((*got.testAttributes)[0].second->rating, 89);
    EXPECT_EQ((*got.testAttributes)[8].second->rating, 99);
    EXPECT_NEAR((*got.testAttributes)[0].second->shotStopping.value, 0.8538149f, 1e-6);

    // Unpack without a transfer record leaves the map; a repeated key keeps its last value.
    EngineMatchRecord plain{EngineMatchRecord::Empty{}};
    plain.Unpack();
    EXPECT_FALSE(plain.testAttributes);
    plain.serializeHelper.emplace();
    plain.serializeHelper->testAttributes_key = std::vector<std::int32_t>{5, 5};
    plain.serializeHelper->testAttributes_value =
        std::vector<EngineMatchRecord::PlayerRef>{makeRef<SeFixtureInfo::SePlayerInfo>(), makeRef<SeFixtureInfo::SePlayerInfo>()};
    plain.Unpack();
    ASSERT_EQ(plain.testAttributes->size(), 1u);
    EXPECT_EQ(plain.testAttributes->front().second, plain.serializeHelper->testAttributes_value->back());
}

TEST(EngineMatchRecord, NullAndEmptyStringsAndStringLimits) {
    RecordByteWriter w;
    w.writeString("");
    EXPECT_EQ(w.bytes, (std::vector<std::uint8_t>{1, 0}));
    EXPECT_THROW(w.writeString(std::string(32768, 'x')), RecordFormatError);
    w.writeString(std::string(32767, 'x'));

    const std::vector<std::uint8_t> none = {0, 0};
    RecordByteReader r(none);
    EXPECT_EQ(r.readString(), "");
    const std::vector<std::uint8_t> tooLong = {0x02, 0x80};  // announces 32,769 - 1 bytes
    RecordByteReader r2(tooLong);
    try {
        r2.readString();
        FAIL();
    } catch (const RecordFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("32768"), std::string::npos);
    }
}

TEST(EngineMatchRecord, ReadyFlagsTeamDataAndLineups) {
    SeFixtureInfo record;
    EXPECT_FALSE(IsReady(record));
    SetTeam(record, makeRef<SeFixtureInfo::SeFixtureInfoTeamData>(), TeamID::HOME);
    EXPECT_FALSE(IsReady(record));
    auto away = makeRef<SeFixtureInfo::SeFixtureInfoTeamData>();
    SetTeam(record, away, TeamID::UNDEFINED);
    EXPECT_TRUE(IsReady(record));
    EXPECT_EQ(GetTeamData(record, 2), away.get());
    EXPECT_EQ(GetTeamData(record, -1), away.get());

    SeFixtureInfo defaults;
    EXPECT_EQ(GetLineup(defaults, 0), std::vector<std::int32_t>(18, 0));
    defaults.fixtureInfo->away->players[4] = nullptr;
    EXPECT_THROW(GetLineup(defaults, 1), std::invalid_argument);
}

// Outside input: a record from the match server is checked once after
// unpacking, and one the engine cannot play is refused as a whole.
TEST(EngineMatchRecord, MalformedRecordsAreRefused) {
    struct Case {
        const char* what;
        void (*spoil)(EngineMatchRecord&);
    };
    const Case cases[] = {
        {"formation id out of the table", [](EngineMatchRecord& r) { r.record->fixtureInfo->home->formationID = 99; }},
        {"negative formation id", [](EngineMatchRecord& r) { r.record->fixtureInfo->away->formationID = -1; }},
        {"null line-up entry", [](EngineMatchRecord& r) { r.record->fixtureInfo->home->players[7] = nullptr; }},
        {"too few players", [](EngineMatchRecord& r) { r.record->fixtureInfo->away->players.resize(12); }},
        {"too many players", [](EngineMatchRecord& r) {
             r.record->fixtureInfo->away->players.push_back(makeRef<SeFixtureInfo::SePlayerInfo>());
         }},
        {"no players array", [](EngineMatchRecord& r) { r.record->fixtureInfo->home->players.clear(); }},
        {"negative player id", [](EngineMatchRecord& r) { r.record->fixtureInfo->home->players[2]->id = -4; }},
        {"duplicate player id", [](EngineMatchRecord& r) {
             r.record->fixtureInfo->home->players[2]->id = 8;
             r.record->fixtureInfo->home->players[3]->id = 8;
         }},
        {"missing away team", [](EngineMatchRecord& r) { r.record->fixtureInfo->away = nullptr; }},
        {"missing fixture data", [](EngineMatchRecord& r) { r.record->fixtureInfo = nullptr; }},
        {"no instructions", [](EngineMatchRecord& r) { r.record->fixtureInfo->home->inst = nullptr; }},
        {"values shorter than keys", [](EngineMatchRecord& r) {
             r.Pack();
             r.serializeHelper->testAttributes_value->pop_back();
         }},
        {"values without keys", [](EngineMatchRecord& r) {
             r.Pack();
             r.serializeHelper->testAttributes_key.reset();
         }},
    };
    for (const Case& c : cases) {
        EngineMatchRecord record;
        record.Pack();
        c.spoil(record);
        EXPECT_THROW(received(bytesOf(record)), MalformedMatchRecord) << c.what;
    }
    EngineMatchRecord good;
    EXPECT_NO_THROW(received(sentBytes(good)));
}

TEST(EngineMatchRecord, BrokenBytesAreMalformedNotACrash) {
    EngineMatchRecord record;
    const std::vector<std::uint8_t> good = sentBytes(record);
    // Cut anywhere: an end-of-stream error, never a record.
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{15}, good.size() / 2, good.size() - 1}) {
        std::vector<std::uint8_t> part(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_THROW(received(part), MalformedMatchRecord) << cut;
    }
    // An absent record.
    EXPECT_THROW(received({0}), MalformedMatchRecord);
    // An array count beyond the bytes left is refused before anything is made.
    RecordByteWriter w;
    w.writeInt(0x7fffffff);
    w.writeInt(0);
    RecordByteReader r(w.bytes);
    EXPECT_THROW(RecordWire::readArrayCount(r), std::invalid_argument);
}
