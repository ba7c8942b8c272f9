/*
 * Turns a match record into bytes and back, and refuses a received one the engine cannot play.
 * Writers and readers come in pairs that go through the same fields in the same order, with no
 * field names in the bytes, so a change to one side needs the same change in the other. A sender
 * calls Pack before WriteEngineMatchRecord; a receiver calls ReceiveEngineMatchRecord, which
 * reads, unpacks and then validates. The rest builds the default test attribute set and works on
 * the two teams of a record.
 */
#include "match/record/EngineMatchRecord.h"

#include "me/setup/FormationData.h"
#include "me/setup/RecordWire.h"
#include "me/setup/cInstructions.h"
#include "me/setup/cMatchStats.h"

#include <cmath>
#include <set>
#include <string>

namespace ME {

namespace {

using Player = SeFixtureInfo::SePlayerInfo;
using Team = SeFixtureInfo::SeFixtureInfoTeamData;
using Data = SeFixtureInfo::SeFixtureInfoData;
using Attribute = SeFixtureInfo::PlayerAttribute;

// The 34 attributes in their order on the wire.
template <class P, class F>
void eachAttribute(P& p, F&& f) {
    // writePlayer and readPlayer both walk this list, so its order is part of the byte form;
    // DefaultTestAttributes also derives values from an entry's position in it. Moving an entry
    // changes both. workRate and workrate are two separate fields.
    for (auto* a : {&p.aerialAbility, &p.pace, &p.strength, &p.aggression, &p.composure, &p.concentration,
                    &p.creativity, &p.leadership, &p.movement, &p.positioning, &p.workRate, &p.commandOfArea,
                    &p.distribution, &p.handling, &p.oneOnOnes, &p.shotStopping, &p.flair, &p.marking, &p.tackling,
                    &p.finishing, &p.dribbling, &p.longshots, &p.crossing, &p.control, &p.longPassing, &p.passing,
                    &p.corners, &p.freekicks, &p.penalties, &p.stamina, &p.volleying, &p.workrate, &p.fitness,
                    &p.savingPenalties})
        f(*a);
}

// A null player is a single false byte, so an empty entry keeps its place in the players array.
void writePlayer(RecordByteWriter& w, const Player* p) {
    w.writeBool(p != nullptr);
    if (!p) return;
    w.writeString(p->foreName);
    w.writeString(p->surName);
    w.writeString(p->kitName);
    w.writeInt(p->pos);
    w.writeInt(p->id);
    w.writeInt(p->injType);
    w.writeString(p->foot);
    w.writeInt(p->rating);
    w.writeInt(p->number);
    w.writeFloat(p->height);
    w.writeFloat(p->weight);
    w.writeInt(p->preferredPosition);
    // Nine bytes for each attribute (float, bool, float), 306 for the 34.
    eachAttribute(*p, [&](const Attribute& a) {
        w.writeFloat(a.value);
        w.writeBool(a.modded);
        w.writeFloat(a.unmoddedValue);
    });
    w.writeInt(p->skinColour);
    w.writeInt(p->hairStyle);
    w.writeInt(p->hairColour);
    w.writeInt(p->facialHair);
    w.writeBool(p->longSleeves);
}

// Each assignment takes the next bytes off the reader, so the statements must stay in
// writePlayer's order. If the bytes run out, the reader throws and the half-filled player is not
// returned.
Ref<Player> readPlayer(RecordByteReader& r) {
    if (!r.readBool()) return nullptr;
    Ref<Player> p = makeRef<Player>();
    p->foreName = r.readString();
    p->surName = r.readString();
    p->kitName = r.readString();
    p->pos = r.readInt();
    p->id = r.readInt();
    p->injType = r.readInt();
    p->foot = r.readString();
    p->rating = r.readInt();
    p->number = r.readInt();
    p->height = r.readFloat();
    p->weight = r.readFloat();
    p->preferredPosition = r.readInt();
    eachAttribute(*p, [&](Attribute& a) {
        a.value = r.readFloat();
        a.modded = r.readBool();
        a.unmoddedValue = r.readFloat();
    });
    p->skinColour = r.readInt();
    p->hairStyle = r.readInt();
    p->hairColour = r.readInt();
    p->facialHair = r.readInt();
    p->longSleeves = r.readBool();
    return p;
}

void writePlayers(RecordByteWriter& w, const std::vector<Ref<Player>>& players) {
    w.writeInt(static_cast<std::int32_t>(players.size()));
    for (const Ref<Player>& p : players) writePlayer(w, p.get());
}

std::vector<Ref<Player>> readPlayers(RecordByteReader& r) {
    std::vector<Ref<Player>> players;
    // A count below zero runs the loop not at all, so an absent array comes out as an empty
    // vector. The vector grows with the entries read instead of being sized from the announced
    // count.
    const std::int32_t count = RecordWire::readArrayCount(r);
    for (std::int32_t i = 0; i < count; ++i) players.push_back(readPlayer(r));
    return players;
}

void writeTeam(RecordByteWriter& w, const Team* t) {
    w.writeBool(t != nullptr);
    if (!t) return;
    w.writeString(t->uid);
    // The one integer of a team written in two bytes; readTeam has to use readShort for it, or
    // every later field shifts.
    w.writeShort(t->clubDataID);
    w.writeString(t->name);
    w.writeString(t->nameShort);
    w.writeString(t->manager);
    w.writeBool(t->isAI);
    w.writeString(t->kitID);
    w.writeString(t->kitIDAway);
    w.writeString(t->colour);
    w.writeString(t->colourAway);
    w.writeString(t->numberColour);
    w.writeString(t->numberColourAway);
    // The pointer may be null at this point. Whether a team may lack instructions is decided by
    // validateTeam on the receiving side.
    cInstructions::write(w, t->inst.get());
    w.writeInt(t->sponsorID);
    w.writeString(t->sponsorLogoFile);
    w.writeString(t->logoFilename);
    w.writeString(t->formations);
    w.writeInt(t->formationID);
    w.writeInt(t->direction);
    writePlayers(w, t->players);
}

Ref<Team> readTeam(RecordByteReader& r) {
    if (!r.readBool()) return nullptr;
    Ref<Team> t = makeRef<Team>();
    t->uid = r.readString();
    t->clubDataID = r.readShort();
    t->name = r.readString();
    t->nameShort = r.readString();
    t->manager = r.readString();
    t->isAI = r.readBool();
    t->kitID = r.readString();
    t->kitIDAway = r.readString();
    t->colour = r.readString();
    t->colourAway = r.readString();
    t->numberColour = r.readString();
    t->numberColourAway = r.readString();
    t->inst = cInstructions::read(r);
    t->sponsorID = r.readInt();
    t->sponsorLogoFile = r.readString();
    t->logoFilename = r.readString();
    t->formations = r.readString();
    t->formationID = r.readInt();
    t->direction = r.readInt();
    t->players = readPlayers(r);
    return t;
}

void writeData(RecordByteWriter& w, const Data* d) {
    w.writeBool(d != nullptr);
    if (!d) return;
    w.writeInt(d->seed);
    w.writeBool(d->extraTime);
    w.writeInt(d->historyLength);
    w.writeString(d->tournName);
    w.writeString(d->referee);
    w.writeString(d->stadium);
    w.writeString(d->date);
    w.writeInt(d->capacity);
    w.writeInt(d->attendance);
    // These parts are held by value and so are always present; the flags are still written because
    // readData expects one before each of them.
    w.writeBool(true);  // pitch
    w.writeBool(true);  // pitch size
    w.writeFloat(d->pitch.size.x);
    w.writeFloat(d->pitch.size.y);
    w.writeFloat(d->pitch.friction);
    w.writeBool(true);  // pitch entrance
    w.writeFloat(d->pitchEntrance.x);
    w.writeFloat(d->pitchEntrance.y);
    writeTeam(w, d->home.get());
    writeTeam(w, d->away.get());
    w.writeBool(d->isLeg2);
    w.writeInt(d->leg1HomeScore);
    w.writeInt(d->leg1AwayScore);
    w.writeBool(d->penalties);
}

Ref<Data> readData(RecordByteReader& r) {
    if (!r.readBool()) return nullptr;
    Ref<Data> d = makeRef<Data>();
    d->seed = r.readInt();
    d->extraTime = r.readBool();
    d->historyLength = r.readInt();
    d->tournName = r.readString();
    d->referee = r.readString();
    d->stadium = r.readString();
    d->date = r.readString();
    d->capacity = r.readInt();
    d->attendance = r.readInt();
    // The pitch records are values here; one sent as absent keeps its defaults.
    if (r.readBool()) {
        // The size's flag is nested in the pitch's: without a size the friction still follows,
        // without a pitch neither does.
        if (r.readBool()) {
            d->pitch.size.x = r.readFloat();
            d->pitch.size.y = r.readFloat();
        }
        d->pitch.friction = r.readFloat();
    }
    if (r.readBool()) {
        d->pitchEntrance.x = r.readFloat();
        d->pitchEntrance.y = r.readFloat();
    }
    d->home = readTeam(r);
    d->away = readTeam(r);
    d->isLeg2 = r.readBool();
    d->leg1HomeScore = r.readInt();
    d->leg1AwayScore = r.readInt();
    d->penalties = r.readBool();
    return d;
}

// (g / 20)^1.5, the attribute value of a grade from 1 to 20.
float grade(int g) { return static_cast<float>(std::pow(static_cast<double>(g) / 20.0, 1.5)); }

// At least the line-up slots the engine plays with (entries 1 to 16), at most
// the slots its statistics keep per side.
constexpr std::size_t MIN_PLAYER_ENTRIES = 17;
constexpr std::size_t MAX_PLAYER_ENTRIES = static_cast<std::size_t>(cTeamStats::NUMBER_SLOTS);

// The checks build on each other: the instructions are known to exist before their formation id is
// read, and the array's length before its entries are walked. The first failure throws, with the
// side named in the message.
void validateTeam(const Team* t, const char* side) {
    const std::string where = std::string("the ") + side + " team";
    if (!t) throw MalformedMatchRecord(where + " is missing");
    if (!t->inst) throw MalformedMatchRecord(where + " has no instructions");
    const int formations = static_cast<int>(FormationData::g_formations().size());
    if (t->formationID < 0 || t->formationID >= formations)
        throw MalformedMatchRecord(where + " has formation id " + std::to_string(t->formationID) +
                                   ", outside 0 to " + std::to_string(formations - 1));
    // A negative id passes here, unlike the team's own id, which must lie within the table.
    if (t->inst->formationid >= formations)
        throw MalformedMatchRecord(where + "'s instructions have formation id " +
                                   std::to_string(t->inst->formationid));
    // Entry 0 counts towards the length although the line-up starts at 1, so the minimum of 17
    // covers entry 0 and numbers 1 to 16.
    if (t->players.size() < MIN_PLAYER_ENTRIES || t->players.size() > MAX_PLAYER_ENTRIES)
        throw MalformedMatchRecord(where + " has " + std::to_string(t->players.size()) +
                                   " player entries, not " + std::to_string(MIN_PLAYER_ENTRIES) + " to " +
                                   std::to_string(MAX_PLAYER_ENTRIES));
    std::set<std::int32_t> ids;
    // Entry 0 is skipped and may be empty.
    for (std::size_t i = 1; i < t->players.size(); ++i) {
        const Player* p = t->players[i].get();
        if (!p) throw MalformedMatchRecord(where + " has no player at line-up number " + std::to_string(i));
        if (p->id < 0) throw MalformedMatchRecord(where + " has a player with id " + std::to_string(p->id));
        // Id 0 may repeat, any other id may appear once in a team: of the ids 5, 0, 0, 5 the last
        // one throws. The set is new for each call, so the two teams are not compared with each
        // other.
        if (p->id != 0 && !ids.insert(p->id).second)
            throw MalformedMatchRecord(where + " lists player id " + std::to_string(p->id) + " twice");
    }
}

}  // namespace

// The transfer record starts present but with both arrays absent, a state Unpack refuses; Pack
// fills them.
EngineMatchRecord::EngineMatchRecord()
    : record(std::make_shared<SeFixtureInfo>()), testAttributes(DefaultTestAttributes()), serializeHelper(SerializeHelper{}) {}

// Builds three groups of 11 players under the keys 1 to 11, 101 to 111 and 201 to 211. The values
// come from arithmetic on group and number alone, so each call gives equal values in new player
// objects.
EngineMatchRecord::PlayerDictionary EngineMatchRecord::DefaultTestAttributes() {
    PlayerDictionary set;
    for (int group = 0; group < 3; ++group) {
        for (int n = 1; n <= 11; ++n) {
            const int key = group * 100 + n;
            Ref<Player> p = makeRef<Player>();
            // Group 0, number 5: 15 % 12 = 3 gives a height of 1.76, and 25 % 18 = 7 a weight of
            // 77.
            p->height = 1.70f + 0.02f * static_cast<float>((n * 3 + group) % 12);
            p->weight = 70.0f + static_cast<float>((n * 5 + group * 3) % 18);
            // Groups 0 and 1 get ratings from 82 to 99. In group 2 the first three get 72 to 74
            // and the others keep the field's default.
            if (group < 2) p->rating = 82 + (n * 5 + group * 7) % 18;
            else if (n <= 3) p->rating = 70 + n + 1;
            int index = 0;
            eachAttribute(*p, [&](Attribute& a) {
                // The walk passes no names, so fitness is told by its address; it gets 95 to 100
                // instead of a grade. Of the others every third keeps its default (for number 1
                // those at index 2, 5, 8 and on), and the rest get grades 8 to 20: key 1, index 0
                // is grade(8 + 7), about 0.65.
                if (&a == &p->fitness) a.value = 95.0f + static_cast<float>((key + index) % 6);
                else if ((index + n) % 3 != 0) a.value = grade(8 + (key * 7 + index * 3) % 13);
                ++index;
            });
            // Must follow the walk above, which can write the same attributes. Each grade rises by
            // one with the group, so shotStopping goes from 16 to 18.
            if (n == 1) {  // the goalkeepers
                p->pos = 1;
                p->shotStopping.value = grade(16 + group);
                p->handling.value = grade(15 + group);
                p->oneOnOnes.value = grade(14 + group);
                p->commandOfArea.value = grade(13 + group);
            }
            // Numbers 1, 5 and 9 get "r", numbers 2, 6 and 10 "l"; the others keep the default.
            if (n % 4 == 1) p->foot = "r";
            if (n % 4 == 2) p->foot = "l";
            set.emplace_back(key, p);
        }
    }
    // The examples the test set is known by.
    Player& keeper = *set[0].second;
    // Positions run one behind the keys in group 0: set[0] is key 1 and set[8] below is key 9.
    // These values replace the computed ones, so they have to come after the loops.
    keeper.rating = 89;
    keeper.height = 1.91f;
    keeper.weight = 84.0f;
    keeper.foot = "r";
    keeper.shotStopping.value = grade(18);
    keeper.pace.value = grade(12);
    set[8].second->rating = 99;
    return set;
}

// Replaces whatever an earlier call packed, so a map changed later needs packing again. Without a
// map both arrays are present but empty, and Unpack makes an empty map of them.
void EngineMatchRecord::Pack() {
    if (!serializeHelper) serializeHelper.emplace();
    std::vector<std::int32_t> keys;
    std::vector<PlayerRef> values;
    if (testAttributes)
        for (const auto& [key, value] : *testAttributes) {
            keys.push_back(key);
            values.push_back(value);
        }
    serializeHelper->testAttributes_key = std::move(keys);
    serializeHelper->testAttributes_value = std::move(values);
}

// Without a transfer record the map stays as it is. The new map is built aside and moved in last,
// so a throw leaves the old one in place.
void EngineMatchRecord::Unpack() {
    if (!serializeHelper) return;
    const SerializeHelper& h = *serializeHelper;
    if (!h.testAttributes_key) throw MalformedMatchRecord("the test attribute keys are missing");
    const std::size_t n = h.testAttributes_key->size();
    // Surplus values are ignored; too few would make the loop below index past the end.
    if (!h.testAttributes_value || h.testAttributes_value->size() < n)
        throw MalformedMatchRecord("fewer test attribute values than keys");
    PlayerDictionary map;
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t key = (*h.testAttributes_key)[i];
        const PlayerRef& value = (*h.testAttributes_value)[i];
        // A repeated key takes the later value but keeps its first position: keys 7, 3, 7 give 7
        // with the third value, then 3.
        auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == key; });
        if (it != map.end()) it->second = value;
        else map.emplace_back(key, value);
    }
    testAttributes = std::move(map);
}

// record.fixtureInfo must be present before the call. The ready flag tells that the side was set,
// whatever the pointer holds.
void SetTeam(SeFixtureInfo& record, Ref<SeFixtureInfo::SeFixtureInfoTeamData> team, TeamID side) {
    if (side == TeamID::HOME) {
        record.fixtureInfo->home = std::move(team);
        record.homeReady = true;
    } else {
        record.fixtureInfo->away = std::move(team);
        record.awayReady = true;
    }
}

bool IsReady(const SeFixtureInfo& record) { return record.homeReady && record.awayReady; }

// The pointer is borrowed: it holds only as long as the record keeps that team.
SeFixtureInfo::SeFixtureInfoTeamData* GetTeamData(const SeFixtureInfo& record, int homeaway) {
    return (homeaway == 0 ? record.fixtureInfo->home : record.fixtureInfo->away).get();
}

// The id at position k belongs to player entry k + 1. An array with nothing but entry 0 gives an
// empty list.
std::vector<std::int32_t> GetLineup(const SeFixtureInfo& record, int homeaway) {
    const Team* team = GetTeamData(record, homeaway);
    if (!team || team->players.empty()) throw std::invalid_argument("GetLineup: the team has no players array");
    std::vector<std::int32_t> ids;
    for (std::size_t i = 1; i < team->players.size(); ++i) {
        if (!team->players[i]) throw std::invalid_argument("GetLineup: no player at entry " + std::to_string(i));
        ids.push_back(team->players[i]->id);
    }
    return ids;
}

void WriteEngineMatchRecord(RecordByteWriter& w, const EngineMatchRecord* record) {
    // An object without an inner record is sent as absent too, and reads back as none.
    const bool present = record && record->record;
    w.writeBool(present);
    if (!present) return;
    writeData(w, record->record->fixtureInfo.get());
    // Only a flag tells of the map; its entries travel in the transfer record's arrays.
    w.writeBool(record->testAttributes.has_value());
    w.writeBool(record->serializeHelper.has_value());
    if (!record->serializeHelper) return;
    const EngineMatchRecord::SerializeHelper& h = *record->serializeHelper;
    RecordWire::writeIntArray(w, h.testAttributes_key ? &*h.testAttributes_key : nullptr);
    if (!h.testAttributes_value) {
        // -1 stands for an absent array and 0 for an empty one; Unpack refuses the first and
        // accepts the second if there are no keys either.
        w.writeInt(-1);
    } else {
        writePlayers(w, *h.testAttributes_value);
    }
}

std::optional<EngineMatchRecord> ReadEngineMatchRecord(RecordByteReader& r) {
    if (!r.readBool()) return std::nullopt;
    // The Empty form leaves out the 33 test players, so no default content can pass for received
    // data.
    EngineMatchRecord out{EngineMatchRecord::Empty{}};
    out.record = std::make_shared<SeFixtureInfo>();
    out.record->fixtureInfo = readData(r);
    if (r.readBool()) out.testAttributes.emplace();  // the content never travels here
    if (r.readBool()) {
        EngineMatchRecord::SerializeHelper h;
        std::vector<std::int32_t> keys;
        if (RecordWire::readIntArray(r, keys)) h.testAttributes_key = std::move(keys);
        const std::int32_t count = RecordWire::readArrayCount(r);
        // Keeps absent and empty apart, which readPlayers does not, so the loop is written out
        // here.
        if (count >= 0) {
            h.testAttributes_value.emplace();
            for (std::int32_t i = 0; i < count; ++i) h.testAttributes_value->push_back(readPlayer(r));
        }
        out.serializeHelper = std::move(h);
    }
    return out;
}

// Covers the fixture data only; the test attribute arrays are checked by Unpack.
void ValidateReceivedRecord(const SeFixtureInfo& record) {
    const Data* d = record.fixtureInfo.get();
    if (!d) throw MalformedMatchRecord("the fixture data is missing");
    validateTeam(d->home.get(), "home");
    validateTeam(d->away.get(), "away");
}

EngineMatchRecord ReceiveEngineMatchRecord(std::span<const std::uint8_t> bytes) {
    std::optional<EngineMatchRecord> record;
    try {
        RecordByteReader reader(bytes);
        record = ReadEngineMatchRecord(reader);
    } catch (const MalformedMatchRecord&) {
        // MalformedMatchRecord is itself a std::exception, so its handler has to come first; the
        // one below would put the message's prefix on twice.
        throw;
    } catch (const std::exception& e) {
        throw MalformedMatchRecord(e.what());
    }
    // An absent record is a valid result of the read, but not of a reception.
    if (!record) throw MalformedMatchRecord("the record is absent");
    // Needs no handler, as Unpack and the validation report their findings as MalformedMatchRecord
    // themselves.
    record->Unpack();
    ValidateReceivedRecord(*record->record);
    // Moves the record out of the optional; returning *record alone would copy it.
    return std::move(*record);
}

}  // namespace ME
