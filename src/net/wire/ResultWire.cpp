/*
 * Writes and reads the match result as a tree: the result holds the reward, division, player and
 * battle pass records, and some of those hold further ones. Every codec here starts with a
 * presence flag and stops after it when the record is absent, so a missing branch does not disturb
 * what follows. Nothing marks where a field begins, so both directions must walk the tree in the
 * same order.
 */
#include "net/wire/ResultWire.h"

#include "net/wire/TeamWire.h"

namespace QuillonSpace {

void WireCodec<GVX::ResultData>::write(WireWriter& w, const GVX::ResultData* d) {
    w.writeBool(d != nullptr);
    if (!d) return;
    WriteRecord(w, d->matchReward);
    WriteRecord(w, d->divisionUpdate);
    // These two ints sit between nested records of varying length, so their position is known only
    // once everything before them has been read in full.
    w.writeInt(d->momPlayerID);
    w.writeInt(d->cashAmount);
    WriteRecord(w, d->momPlayerData);
    WriteRecord(w, d->battlePassData);
}
std::optional<GVX::ResultData> WireCodec<GVX::ResultData>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::ResultData d;
    d.matchReward = ReadRecord<GVX::MatchReward>(r);
    d.divisionUpdate = ReadRecord<GVX::DivisionUpdate>(r);
    d.momPlayerID = r.readInt();
    d.cashAmount = r.readInt();
    // The codec for this record is in TeamWire, which is why its header is included above.
    d.momPlayerData = ReadRecord<GVX::PlayerData>(r);
    d.battlePassData = ReadRecord<GVX::BattlePassData>(r);
    return d;
}

void WireCodec<GVX::MatchReward>::write(WireWriter& w, const GVX::MatchReward* m) {
    w.writeBool(m != nullptr);
    if (!m) return;
    WriteRecord(w, m->packData);
    // Sent whether or not there is a pack: a reward without packData still carries this flag, and
    // the reader must still take it.
    w.writeBool(m->slotAvailable);
}
std::optional<GVX::MatchReward> WireCodec<GVX::MatchReward>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::MatchReward m;
    m.packData = ReadRecord<BaseTimePack>(r);
    m.slotAvailable = r.readBool();
    return m;
}

void WireCodec<BaseTimePack>::write(WireWriter& w, const BaseTimePack* p) {
    w.writeBool(p != nullptr);
    if (!p) return;
    // The id may be absent on its own, unlike the division's reward string, which is written in
    // the plain form. The two forms need their matching reads, readOptionalString and readString.
    w.writeOptionalString(p->PackID);
    w.writeLong(p->PackOpenTime);
    w.writeLong(p->ExpirationTime);
}
std::optional<BaseTimePack> WireCodec<BaseTimePack>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    BaseTimePack p;
    p.PackID = r.readOptionalString();
    // Both times were written with writeLong. Reading either as an int would leave the reader in
    // the wrong place for everything after it.
    p.PackOpenTime = r.readLong();
    p.ExpirationTime = r.readLong();
    return p;
}

void WireCodec<GVX::DivisionUpdate>::write(WireWriter& w, const GVX::DivisionUpdate* d) {
    w.writeBool(d != nullptr);
    if (!d) return;
    w.writeString(d->reward);
    // The enum travels as an int32, so renumbering its members changes the meaning of the message
    // and both ends must agree on it.
    w.writeInt(static_cast<std::int32_t>(d->promoType));
}
std::optional<GVX::DivisionUpdate> WireCodec<GVX::DivisionUpdate>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::DivisionUpdate d;
    d.reward = r.readString();
    d.promoType = static_cast<GVX::DivisionUpdate::PromotionType>(r.readInt());
    return d;
}

void WireCodec<GVX::BattlePassData>::write(WireWriter& w, const GVX::BattlePassData* b) {
    w.writeBool(b != nullptr);
    if (!b) return;
    w.writeInt(b->BPXPAdded);
    w.writeInt(b->BPLevelUpAmt);
    // The breakdown is a record of its own and may be missing while the two totals before it are
    // present.
    WriteRecord(w, b->BPXPDetailed);
}
std::optional<GVX::BattlePassData> WireCodec<GVX::BattlePassData>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::BattlePassData b;
    b.BPXPAdded = r.readInt();
    b.BPLevelUpAmt = r.readInt();
    b.BPXPDetailed = ReadRecord<GVX::BPXPDetailed>(r);
    return b;
}

void WireCodec<GVX::BPXPDetailed>::write(WireWriter& w, const GVX::BPXPDetailed* x) {
    w.writeBool(x != nullptr);
    if (!x) return;
    w.writeInt(x->playGameXP);
    w.writeInt(x->matchResultXP);
    w.writeInt(x->cleanSheetXP);
    w.writeInt(x->goalXP);
}
std::optional<GVX::BPXPDetailed> WireCodec<GVX::BPXPDetailed>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    GVX::BPXPDetailed x;
    // Four ints in a row look alike on the wire. If goalXP were read first, it would silently
    // receive the value of playGameXP, and no read would fail.
    x.playGameXP = r.readInt();
    x.matchResultXP = r.readInt();
    x.cleanSheetXP = r.readInt();
    x.goalXP = r.readInt();
    return x;
}

}  // namespace QuillonSpace
