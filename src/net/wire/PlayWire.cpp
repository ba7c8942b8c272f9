/*
 * Each codec here turns one record into a presence flag followed by its fields, and back. A null
 * pointer is written as a lone false, which the reader returns as nullopt. The fields carry no
 * tags or lengths of their own, so a write and its read must name the same fields, with the same
 * types, in the same order; a change to one side needs the same change to the other.
 */
#include "net/wire/PlayWire.h"

#include "me/interaction/MatchInputWire.h"

namespace QuillonSpace {

using Interactions = ME::MatchInteractions;

void WireCodec<Interactions::InteractionUnpause>::write(WireWriter& w, const Interactions::InteractionUnpause* u) {
    w.writeBool(u != nullptr);
    if (!u) return;
    w.writeInt(u->pauseID);
    w.writeInt(static_cast<std::int32_t>(u->type));
}
std::optional<Interactions::InteractionUnpause> WireCodec<Interactions::InteractionUnpause>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    // The fields are filled one statement at a time because each read advances the reader. As
    // arguments of one function call, the reads would have no fixed order.
    Interactions::InteractionUnpause u;
    u.pauseID = r.readInt();
    u.type = static_cast<Interactions::eType>(r.readInt());
    return u;
}

// The layout of flag, int, float is the same as for MatchPauseReady, so nothing in the bytes tells
// the two apart. The reader has to know from the call which one to expect.
void WireCodec<Interactions::InteractionPauseActivation>::write(WireWriter& w,
                                                                const Interactions::InteractionPauseActivation* a) {
    w.writeBool(a != nullptr);
    if (!a) return;
    w.writeInt(a->pauseID);
    w.writeFloat(a->unpauseEpochTime);
}
std::optional<Interactions::InteractionPauseActivation> WireCodec<Interactions::InteractionPauseActivation>::read(
    WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    Interactions::InteractionPauseActivation a;
    a.pauseID = r.readInt();
    a.unpauseEpochTime = r.readFloat();
    return a;
}

void WireCodec<Interactions::MatchPauseReady>::write(WireWriter& w, const Interactions::MatchPauseReady* p) {
    w.writeBool(p != nullptr);
    if (!p) return;
    w.writeInt(p->pauseID);
    w.writeFloat(p->networkTime);
}
std::optional<Interactions::MatchPauseReady> WireCodec<Interactions::MatchPauseReady>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    Interactions::MatchPauseReady p;
    p.pauseID = r.readInt();
    p.networkTime = r.readFloat();
    return p;
}

void WireCodec<TZLSkipEvent>::write(WireWriter& w, const TZLSkipEvent* e) {
    w.writeBool(e != nullptr);
    if (!e) return;
    w.writeFloat(e->StartTime);
    w.writeFloat(e->EndTime);
    // The ID goes last here, whereas the other records with an id in this file start with it.
    w.writeInt(e->ID);
}
std::optional<TZLSkipEvent> WireCodec<TZLSkipEvent>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    TZLSkipEvent e;
    e.StartTime = r.readFloat();
    e.EndTime = r.readFloat();
    e.ID = r.readInt();
    return e;
}

void WireCodec<TZLSkipUpdateEvent>::write(WireWriter& w, const TZLSkipUpdateEvent* e) {
    w.writeBool(e != nullptr);
    if (!e) return;
    w.writeInt(e->skipID);
    // The player has a presence of its own: an update can be there while its playerID is not, and
    // the reader keeps the two cases apart.
    w.writeOptionalString(e->playerID);
}
std::optional<TZLSkipUpdateEvent> WireCodec<TZLSkipUpdateEvent>::read(WireReader& r) {
    if (!r.readBool()) return std::nullopt;
    TZLSkipUpdateEvent e;
    e.skipID = r.readInt();
    e.playerID = r.readOptionalString();
    return e;
}

void WireCodec<ME::v3d::SerialisableV3D>::write(WireWriter& w, const ME::v3d::SerialisableV3D* v) {
    if (v)
        ME::MatchInputWire::writeVector(w, *v);
    else
        w.writeBool(false);
}
std::optional<ME::v3d::SerialisableV3D> WireCodec<ME::v3d::SerialisableV3D>::read(WireReader& r) {
    // The engine's reader gives zero for an absent vector; peek first.
    const bool present = r.readBool();
    if (!present) return std::nullopt;
    ME::v3d::SerialisableV3D v;
    // The flag is already consumed, so the three components are read directly, in the order x, y,
    // z.
    v.vx = r.readFloat();
    v.vy = r.readFloat();
    v.vz = r.readFloat();
    return v;
}

}  // namespace QuillonSpace
