/*
 * Writes and reads the team snapshot: the team's own fields, then its badge, kit, banner, stadium,
 * tactics and players. The codecs nest, with the team calling those of its parts, and the stadium
 * and tactics calling those of their array elements. Any part can be absent, which costs only its
 * presence flag. As the bytes carry no field names, each read must follow its write step for step.
 * Card and player records, drills and attributes leave the field layout to the record types
 * themselves.
 */
#include "net/wire/TeamWire.h"

namespace QuillonSpace {

namespace {

// Shared by the badge and the kit, which have the same colour fields but are different types,
// hence the template. It writes no presence flag: the calling codec has done that, and has checked
// the pointer.
template <class T>
void writeColours(WireWriter& w, const T& c) {
    w.writeInt(c.id);
    w.writeString(c.PrimaryColour);
    w.writeString(c.SecondaryColour);
    w.writeString(c.TertiaryColour);
}
// Fills a record the caller has already created, after the caller has read the flag. The order
// must stay that of writeColours: three of the four values are strings, so two swapped colours
// would go unnoticed.
template <class T>
void readColours(WireReader& r, T& c) {
    c.id = r.readInt();
    c.PrimaryColour = r.readString();
    c.SecondaryColour = r.readString();
    c.TertiaryColour = r.readString();
}

}  // namespace

void WireCodec<GVX::TeamData>::write(WireWriter& w, const GVX::TeamData* t) {
    w.writeBool(t != nullptr);
    if (!t) return;
    w.writeString(t->uid);
    w.writeString(t->Name);
    w.writeBool(t->isBot);
    // From here on each part stands or falls alone. A team with no Banner still sends its Stadium,
    // Tactics and players, and the reader finds them in their places.
    WriteRecord(w, t->Badge);
    WriteRecord(w, t->Kit);
    WriteRecord(w, t->Banner);
    WriteRecord(w, t->Stadium);
    WriteRecord(w, t->Tactics);
    WriteRecordArray(w, t->PlayerData);
}
std::optional<GVX::TeamData> WireCodec<GVX::TeamData>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::TeamData t;
    t.uid = r.readString();
    t.Name = r.readString();
    t.isBot = r.readBool();
    t.Badge = ReadRecord<GVX::TeamBadgeData>(r);
    t.Kit = ReadRecord<GVX::TeamKitData>(r);
    t.Banner = ReadRecord<GVX::TeamBannerData>(r);
    t.Stadium = ReadRecord<GVX::TeamStadiumData>(r);
    t.Tactics = ReadRecord<GVX::TeamTacticsData>(r);
    // The players come last, and each element is read by the PlayerData codec below.
    t.PlayerData = ReadRecordArray<GVX::PlayerData>(r);
    return t;
}

void WireCodec<GVX::TeamBadgeData>::write(WireWriter& w, const GVX::TeamBadgeData* b) {
    w.writeBool(b != nullptr);
    if (!b) return;
    // ID and the id inside the colours are two separate fields, and both are sent: the badge's ID,
    // then the colours' id, then the three strings.
    w.writeInt(b->ID);
    writeColours(w, *b);
}
std::optional<GVX::TeamBadgeData> WireCodec<GVX::TeamBadgeData>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::TeamBadgeData b;
    b.ID = r.readInt();
    readColours(r, b);
    return b;
}

void WireCodec<GVX::TeamKitData>::write(WireWriter& w, const GVX::TeamKitData* k) {
    w.writeBool(k != nullptr);
    // The colours are the whole of a kit, so there is nothing between the flag and them.
    if (k) writeColours(w, *k);
}
std::optional<GVX::TeamKitData> WireCodec<GVX::TeamKitData>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::TeamKitData k;
    readColours(r, k);
    return k;
}

void WireCodec<GVX::TeamBannerData>::write(WireWriter& w, const GVX::TeamBannerData* b) {
    w.writeBool(b != nullptr);
    if (b) w.writeInt(b->ID);
}
std::optional<GVX::TeamBannerData> WireCodec<GVX::TeamBannerData>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::TeamBannerData b;
    b.ID = r.readInt();
    return b;
}

void WireCodec<GVX::TeamStadiumData>::write(WireWriter& w, const GVX::TeamStadiumData* s) {
    w.writeBool(s != nullptr);
    if (!s) return;
    w.writeString(s->Name);
    w.writeString(s->Color);
    w.writeInt(s->Pitch);
    // The pieces follow the pitch as an array of records, each written by the TeamStadiumPieces
    // codec.
    WriteRecordArray(w, s->StadiumPieces);
}
std::optional<GVX::TeamStadiumData> WireCodec<GVX::TeamStadiumData>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::TeamStadiumData s;
    s.Name = r.readString();
    s.Color = r.readString();
    s.Pitch = r.readInt();
    s.StadiumPieces = ReadRecordArray<GVX::TeamStadiumPieces>(r);
    return s;
}

void WireCodec<GVX::TeamStadiumPieces>::write(WireWriter& w, const GVX::TeamStadiumPieces* p) {
    w.writeBool(p != nullptr);
    if (!p) return;
    // Four ints with nothing to tell them apart: the order Capacity, Part, PieceLevel,
    // PieceLocation is the only thing that gives each its meaning, so a new field has to be added
    // at the same place in the read.
    w.writeInt(p->Capacity);
    w.writeInt(p->Part);
    w.writeInt(p->PieceLevel);
    w.writeInt(p->PieceLocation);
}
std::optional<GVX::TeamStadiumPieces> WireCodec<GVX::TeamStadiumPieces>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::TeamStadiumPieces p;
    p.Capacity = r.readInt();
    p.Part = r.readInt();
    p.PieceLevel = r.readInt();
    p.PieceLocation = r.readInt();
    return p;
}

void WireCodec<GVX::TeamTacticsData>::write(WireWriter& w, const GVX::TeamTacticsData* t) {
    w.writeBool(t != nullptr);
    if (!t) return;
    w.writeInt(t->FormationID);
    WriteRecordArray(w, t->Lineup);
}
std::optional<GVX::TeamTacticsData> WireCodec<GVX::TeamTacticsData>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::TeamTacticsData t;
    t.FormationID = r.readInt();
    // The lineup holds Player records, not the PlayerData of the team's own list; the two have
    // different codecs.
    t.Lineup = ReadRecordArray<GVX::Player>(r);
    return t;
}

// The card and static player records carry their own connection form.
void WireCodec<GVX::Player>::write(WireWriter& w, const GVX::Player* p) { GVX::Player::write(w, p); }
std::optional<GVX::Player> WireCodec<GVX::Player>::read(WireReader& r) {
    GVX::Player p;
    // No flag is read here, because the record's own read takes care of absence and reports it by
    // returning false. Reading one here as well would consume a byte that belongs to the record.
    if (!GVX::Player::read(r, p)) return std::nullopt;
    return p;
}

// The pointer is passed on unchecked, null included, since the record's static write handles the
// absent case.
void WireCodec<GVX::PlayerData>::write(WireWriter& w, const GVX::PlayerData* p) { GVX::PlayerData::write(w, p); }
std::optional<GVX::PlayerData> WireCodec<GVX::PlayerData>::read(WireReader& r) {
    GVX::PlayerData p;
    if (!GVX::PlayerData::read(r, p)) return std::nullopt;
    return p;
}

// Unlike Player and PlayerData, a drill writes itself through a member function, which needs an
// object. The flag therefore has to be written here, and the call is skipped for null.
void WireCodec<GVX::TrainingDrill>::write(WireWriter& w, const GVX::TrainingDrill* d) {
    w.writeBool(d != nullptr);
    if (d) d->write(w);
}
std::optional<GVX::TrainingDrill> WireCodec<GVX::TrainingDrill>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::TrainingDrill d;
    // Fills d in place and gives no result to test; presence was settled by the flag above.
    d.read(r);
    return d;
}

// Same split as for the drill: presence is handled here, the fields by the record.
void WireCodec<GVX::PlayerAttributes>::write(WireWriter& w, const GVX::PlayerAttributes* a) {
    w.writeBool(a != nullptr);
    if (a) a->write(w);
}
std::optional<GVX::PlayerAttributes> WireCodec<GVX::PlayerAttributes>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::PlayerAttributes a;
    a.read(r);
    return a;
}

}  // namespace QuillonSpace
